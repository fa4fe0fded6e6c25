#include "companions/language/participle_order.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/participles.h"
#include "companions/language/phrases.h"
#include "companions/language/russian_agreement.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A participle's phrase and its noun: the words from `first`, a "не" or the participle, to the
/// noun at `noun`, which goes before the others with its adjectives from `group` and its genitives
/// up to `tail`. A participle that would read as a genitive's there is written as the clause
/// `relative` of "который" and its verb.
struct Phrase {
  size_t first, participle, group, noun, tail;
  std::optional<std::string> relative;
};

/// The Russian relative pronoun of a clause, by `Agreement`.
constexpr std::string_view kRussianRelatives[] = {"который"_cp, "которая"_cp, "которое"_cp,
                                                  "которые"_cp};

std::string_view Between(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return std::string_view(end, second.data() - end);
}

bool AnyReading(std::string_view word, std::string_view tag) {
  return Lexicon::Of(Language::kRussian).HasReadingWith(word, tag);
}

bool IsActiveParticiple(std::string_view word) { return ReadsAsActiveParticiple(word); }

/// Whether some reading of a participle holds `tag`, as the analyser reads it or as its ending
/// reads where the analyser lacks it.
bool ParticipleReadsWith(std::string_view word, std::string_view tag) {
  if (AnyReading(word, tag)) return true;
  const auto with_tag = [&](const Reading& reading) { return Contains(reading.output, tag); };
  return std::ranges::any_of(ActiveParticipleReadings(word), with_tag) ||
         std::ranges::any_of(PresentPassiveParticipleReadings(word), with_tag);
}

/// Whether every reading of a Russian word is a passive participle of the present, as the
/// analyser reads it or as its ending reads where the analyser lacks it: "уплачиваемым".
bool IsPresentPassiveParticiple(std::string_view word) {
  std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(word));
  if (readings.empty()) readings = PresentPassiveParticipleReadings(word);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<pprs><pasv>");
  });
}

/// Whether a word is written in capitals throughout, which a move would break.
bool InCapitals(std::string_view word) { return word.size() > 1 && ToUpper(word) == word; }

/// Whether a word before a participle makes it part of something else: an adjective,
/// "Государственный служащий", or an adverb or a conjunction, which a clause after a comma may
/// begin with, "лица, несвоевременно внесшие". A conjunction that opens a clause, "если", opens the
/// participle's phrase as well.
bool JoinsWhatComesBefore(std::string_view word) {
  // Nor do those that open a clause of their own: "а вышедший член хозяйства имеет право".
  constexpr std::string_view kOpeningAClause[] = {"а"_cp, "но"_cp};
  if (IsJoiningConjunction(word) || std::ranges::count(kOpeningAClause, ToLower(word)) > 0) {
    return false;
  }
  constexpr std::string_view kTags[] = {"<adj>", "<adv>", "<cnjcoo>"};
  return std::ranges::any_of(kTags, [&](std::string_view tag) { return AnyReading(word, tag); });
}

/// Whether a word is a verb that no participle's phrase holds: one of a tense, or an infinitive.
bool IsVerbOfItsOwn(std::string_view word) {
  constexpr std::string_view kTags[] = {"<inf>", "<pres>", "<past>", "<fut>", "<imp>"};
  return std::ranges::any_of(kTags, [&](std::string_view tag) { return AnyReading(word, tag); });
}

/// Whether every reading of a word is an active participle or the noun made of it, "пострадавший"
/// and "пострадавшему", with at least one of the participle.
bool ReadsAsParticipleOrItsNoun(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(word));
  const auto participle = [](const Reading& reading) {
    const std::string_view tags = reading.output;
    return Contains(tags, "<actv>") && (Contains(tags, "<pprs>") || Contains(tags, "<pp>"));
  };
  return std::ranges::any_of(readings, participle) &&
         std::ranges::all_of(readings, [&](const Reading& reading) {
           return participle(reading) || Contains(reading.output, "<n>");
         });
}

/// Whether the word at `at` is a participle that the analyser also reads as its noun and that
/// agrees with the noun right after it, which it then speaks of: "пострадавшему работнику". A
/// noun in the instrumental after it may be its object, "заведующим отделом", and stays.
bool IsParticipleOfTheNextNoun(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || Between(words[at], words[at + 1]) != " " ||
      !ReadsAsParticipleOrItsNoun(words[at])) {
    return false;
  }
  const std::string_view next = words[at + 1];
  return AnyReading(next, "<n>") && !AnyReading(next, "<ins>") && !IsVerbOfItsOwn(next) &&
         AgreesInRussian(words[at], next);
}

/// Whether a conjunction at `at` joins another noun or adjective to the one before it, "земли и
/// леса", where it may join a verb instead, "лицами и могут быть обжалованы".
bool JoinsANoun(std::span<const std::string_view> words, size_t at) {
  if (!AnyReading(words[at], "<cnjcoo>") || at + 1 == words.size() ||
      Between(words[at], words[at + 1]) != " ") {
    return false;
  }
  const std::string_view next = words[at + 1];
  return !IsVerbOfItsOwn(next) && (AnyReading(next, "<n>") || AnyReading(next, "<adj>"));
}

/// Whether a word is a predicate that a subject may precede: a verb of its own, a short form,
/// "должен", or a word that the analyser lacks, as it lacks most short forms of legislation,
/// "обязан".
bool IsPredicate(std::string_view word) {
  return IsVerbOfItsOwn(word) || AnyReading(word, "<short>") || AnyReading(word, "<pred>") ||
         Lexicon::Of(Language::kRussian).Readings(ToLower(word)).empty();
}

/// Whether the word at `at` is one that the analyser lacks right after a preposition, which it
/// then governs as its noun, "без вести", where it ends as no adjective or participle, "в
/// установленный срок", does.
bool IsPrepositionsUnknownNoun(std::span<const std::string_view> words, size_t at) {
  constexpr std::string_view kAdjectiveEndings[] = {
      "ый"_cp, "ий"_cp, "ой"_cp, "ая"_cp, "яя"_cp, "ое"_cp,  "ее"_cp,  "ые"_cp,  "ие"_cp,  "ую"_cp,
      "юю"_cp, "ых"_cp, "их"_cp, "ым"_cp, "им"_cp, "ого"_cp, "его"_cp, "ому"_cp, "ему"_cp, "ся"_cp};
  const std::string lower = ToLower(words[at]);
  return at > 0 && Between(words[at - 1], words[at]) == " " && AnyReading(words[at - 1], "<pr>") &&
         Lexicon::Of(Language::kRussian).Readings(lower).empty() &&
         std::ranges::none_of(kAdjectiveEndings,
                              [&](std::string_view end) { return lower.ends_with(end); });
}

/// The noun after the participle at `at` that it agrees with, within `most` words joined by
/// blanks: the first that is neither its object, the first noun after a transitive participle in
/// the accusative, a preposition's, "вступивший в законную силу приговор", nor a genitive of the
/// noun before it, "согласившиеся с решением комиссии работники". A conjunction ends the search:
/// the participle may speak of several nouns, "оставшиеся имущество и средства".
std::optional<size_t> NounAfter(std::span<const std::string_view> words, size_t at, size_t most) {
  const bool transitive = ParticipleReadsWith(words[at], "<tv>");
  // A passive one's first noun in the instrumental is its agent: "уплачиваемым членом
  // товарищества взносам".
  const bool passive = ParticipleReadsWith(words[at], "<pasv>");
  bool first_noun = true;
  bool governed = false;  // by a preposition whose noun is still to come
  bool after_noun = false;
  // A participle in the genitive may have a genitive noun after another: "подлежащей взысканию
  // суммы".
  const bool genitive = ParticipleReadsWith(words[at], "<gen>");
  // A genitive of the noun before it that agrees is the participle's noun where no other one
  // follows before a verb or a sign: "содержащиеся в заявлении сведения проверяются".
  std::optional<size_t> genitive_noun;
  size_t next = at + 1;
  for (; next < words.size() && next - at <= most && Between(words[next - 1], words[next]) == " ";
       ++next) {
    if (AnyReading(words[next], "<cnjcoo>")) return std::nullopt;
    // A word that the analyser lacks right after a preposition is its noun: "без вести".
    if (governed && IsPrepositionsUnknownNoun(words, next)) {
      governed = false;
      continue;
    }
    if (IsVerbOfItsOwn(words[next])) return genitive_noun;
    const bool follows_noun = std::exchange(after_noun, AnyReading(words[next], "<n>"));
    if (follows_noun && after_noun && !genitive && AnyReading(words[next], "<gen>")) {
      if (!genitive_noun && !governed && AgreesInRussian(words[at], words[next])) {
        genitive_noun = next;
      }
      continue;
    }
    if (AnyReading(words[next], "<pr>")) {
      governed = true;
      continue;
    }
    // A personal pronoun is a preposition's noun too: "обратившегося к ней лица".
    if (governed && AnyReading(words[next], "<prn><pers>")) {
      governed = false;
      continue;
    }
    if (!AnyReading(words[next], "<n>")) continue;
    const bool object = first_noun && !governed &&
                        ((transitive && AnyReading(words[next], "<acc>")) ||
                         (passive && AnyReading(words[next], "<ins>")));
    if (!object && !governed && AgreesInRussian(words[at], words[next])) {
      // An adjective that the analyser also holds as a noun is the next noun's: "частные
      // нотариусы", no quotients.
      const bool adjective_of_next = AnyReading(words[next], "<adj>") && next + 1 < words.size() &&
                                     Between(words[next], words[next + 1]) == " " &&
                                     AnyReading(words[next + 1], "<n>") &&
                                     AgreesInRussian(words[next], words[next + 1]);
      if (!adjective_of_next) return next;
    }
    first_noun = first_noun && governed;
    governed = false;
  }
  const bool sign_follows = next < words.size() && next - at <= most;
  return sign_follows || next == words.size() ? genitive_noun : std::nullopt;
}

/// Whether the clause of the word at `at` has a verb before it that takes an object and no
/// accusative yet, which a noun after the phrase at `at` may be: "выполнить в отношении любого
/// обратившегося к ней лица мероприятия" are measures that are taken, no measures of the person.
bool ObjectToCome(std::span<const std::string_view> words, size_t at) {
  for (size_t back = at; back > 0 && Between(words[back - 1], words[back]) == " "; --back) {
    const std::string_view word = words[back - 1];
    if (AnyReading(word, "<n>") && AnyReading(word, "<acc>")) return false;
    if (IsVerbOfItsOwn(word) && AnyReading(word, "<tv>")) return true;
  }
  return false;
}

/// Whether a word that the analyser lacks ends as a Russian noun's genitive singular may, and as
/// no short form, "обязана", nor a reflexive verb, "привлекается": "истца", "инстанции".
bool MayBeAGenitiveNoun(std::string_view word) {
  constexpr std::string_view kEndings[] = {"а"_cp, "я"_cp, "и"_cp, "ы"_cp};
  constexpr std::string_view kShortForms[] = {"на"_cp, "ны"_cp, "та"_cp, "ты"_cp, "ся"_cp};
  const std::string lower = ToLower(word);
  const auto ends_in = [&](std::span<const std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view end) { return lower.ends_with(end); });
  };
  return Lexicon::Of(Language::kRussian).Readings(lower).empty() && ends_in(kEndings) &&
         !ends_in(kShortForms);
}

/// The last word of the genitive phrase that follows the noun at `noun` and depends on it, over
/// adjectives, ordinals and nouns joined by blanks: "суда" of "решения суда", "инстанции" of
/// "решения суда первой инстанции", also where the analyser lacks the noun, "представителю истца".
/// A noun that may be the accusative of an object still to come
/// ends it. The noun itself where no genitive follows.
size_t LastGenitiveOf(std::span<const std::string_view> words, size_t noun, bool object_to_come) {
  constexpr size_t kMostWords = 3;
  size_t last = noun;
  for (size_t next = noun + 1; next < words.size() && next - noun <= kMostWords &&
                               Between(words[next - 1], words[next]) == " ";
       ++next) {
    const std::string_view word = words[next];
    if (MayBeAGenitiveNoun(word)) {
      last = next;
      continue;
    }
    if (!AnyReading(word, "<gen>") || IsVerbOfItsOwn(word) || AnyReading(word, "<pr>") ||
        AnyReading(word, "<cnjcoo>")) {
      break;
    }
    if (AnyReading(word, "<n>")) {
      if (object_to_come && AnyReading(word, "<acc>")) break;
      last = next;
    } else if (!AnyReading(word, "<adj>") && !AnyReading(word, "<ord>")) {
      break;
    }
  }
  return last;
}

/// The Russian clause of "который" and the verb for a participle that speaks of `noun`:
/// "вступившего ... решения" is "которое вступило". Nothing where the speller knows no such verb
/// form.
std::optional<std::string> RussianRelative(std::string_view participle, std::string_view noun) {
  const std::optional<Agreement> agreement = AgreementInRussian(participle, noun);
  if (!agreement) return std::nullopt;
  const std::optional<std::string> verb = RussianClauseVerb(participle, *agreement);
  if (!verb) return std::nullopt;
  return Concat(kRussianRelatives[static_cast<size_t>(*agreement)], " ", *verb);
}

/// Whether the glossary renders a participle otherwise than as a clause: as an adjective,
/// "имеющийся" is "наяўны", or in a phrase, "унижающее достоинство обращение".
bool HasARenderingOfItsOwn(std::span<const std::string_view> words, size_t at) {
  const Glossary& glossary = Glossary::Shipped();
  const std::vector<std::string> forms = DictionaryForms(words[at], Language::kRussian);
  constexpr std::string_view kAdjectiveEndings[] = {"ий"_cp, "ый"_cp, "ийся"_cp};
  const bool adjective = std::ranges::any_of(forms, [&](const std::string& form) {
    return std::ranges::any_of(kAdjectiveEndings,
                               [&](std::string_view end) { return form.ends_with(end); }) &&
           glossary.Translate(form, Language::kRussian).has_value();
  });
  return adjective || PhraseAt(words, at, Language::kRussian).has_value();
}

/// Whether a participle after a conjunction at `conjunction` may go on from another participle
/// of its clause, which the conjunction joins it to: "разводящей животных и имеющей стадо".
bool FollowsAnotherParticiple(std::span<const std::string_view> words, size_t conjunction) {
  for (size_t back = conjunction; back > 0 && !Contains(Between(words[back - 1], words[back]), ',');
       --back) {
    if (ParticipleReadsWith(words[back - 1], "<pp") ||
        ParticipleReadsWith(words[back - 1], "<actv>")) {
      return true;
    }
  }
  return false;
}

/// Whether a Russian word is reflexive.
bool IsReflexive(std::string_view word) {
  const std::string lower = ToLower(word);
  return lower.ends_with("ся"_cp) || lower.ends_with("сь"_cp);
}

/// Whether Belarusian makes no participle of a Russian active one: of a reflexive, "нуждающимся
/// лицам" is "асобам, якія маюць патрэбу", nor of the past, "прибывшие лица" "асобы, якія
/// прыбылі", where the analyser knows it: of one that it lacks, the case is the ending's guess,
/// which the pronouns that follow would take.
bool HasNoBelarusianParticiple(std::string_view word) {
  return IsReflexive(word) || AnyReading(word, "<pp><actv>");
}

/// Whether the words of a passive participle at `at` up to its noun's group make a phrase that
/// moves: words of its own, "уплачиваемым членом товарищества взносам", but none that may end it
/// sooner, a "не", an adverb or a number, "к приему укрываемых в срок не более двенадцати часов",
/// and no adjective before the conjunction before it, whose predicate it shares: "признается
/// достоверной и рекомендуемой для целей сделки". One without words of its own stays a term:
/// "контролируемые иностранные компании".
bool IsPassivesPhrase(std::span<const std::string_view> words, size_t first, size_t at,
                      size_t group) {
  if (group == at + 1) return false;
  if (first >= 2 && IsJoiningConjunction(words[first - 1]) &&
      AnyReading(words[first - 2], "<adj>")) {
    return false;
  }
  constexpr std::string_view kOwnWords[] = {"<n>", "<adj>", "<pr>", "<prn>"};
  for (size_t between = at + 1; between < group; ++between) {
    const std::vector<Reading> readings =
        Lexicon::Of(Language::kRussian).Readings(ToLower(words[between]));
    const bool own = std::ranges::all_of(readings, [&](const Reading& reading) {
      return std::ranges::any_of(
          kOwnWords, [&](std::string_view tag) { return Contains(reading.output, tag); });
    });
    if (readings.empty() || !own) return false;
  }
  return true;
}

/// Where the phrase of the participle at `at` opens, with a "не" before it; nothing where the word
/// before shows that the participle follows its noun already or is a predicate.
std::optional<size_t> FirstOfPhrase(std::span<const std::string_view> words, size_t at) {
  size_t first = at;
  if (first > 0 && Between(words[first - 1], words[first]) == " " &&
      PlainSpelling(words[first - 1]) == "не"_cp) {
    --first;
  }
  if (first == 0) return first;
  const std::string_view before = Between(words[first - 1], words[first]);
  // After a comma the participle follows its noun already: "лицо, совершившее преступление".
  if (Contains(before, ',')) return std::nullopt;
  if (before != " ") return first;
  if (JoinsWhatComesBefore(words[first - 1])) return std::nullopt;
  // After a reflexive verb it is a predicate: "признается нуждающимся в помощи".
  if (IsVerbOfItsOwn(words[first - 1]) && IsReflexive(words[first - 1])) return std::nullopt;
  if (IsJoiningConjunction(words[first - 1]) && FollowsAnotherParticiple(words, first - 1)) {
    return std::nullopt;
  }
  return first;
}

/// The first word of the noun `noun` with its own adjectives, which go with it: "находящиеся в их
/// ведении земельные участки", and "погибших пчелиных семей" is "пчелиных семей, погибших".
size_t NounGroupStart(std::span<const std::string_view> words, size_t at, size_t noun) {
  size_t group = noun;
  while (group > at + 1 && AnyReading(words[group - 1], "<adj>") &&
         AgreesInRussian(words[group - 1], words[noun])) {
    --group;
  }
  return group;
}

/// Whether a word that the analyser lacks stands between the participle and the noun's group: it
/// may be the noun's adjective as well as the participle's own.
bool HasAnUnknownWordBetween(std::span<const std::string_view> words, size_t at, size_t group) {
  for (size_t between = at + 1; between < group; ++between) {
    if (Lexicon::Of(Language::kRussian).Readings(ToLower(words[between])).empty() &&
        !IsPrepositionsUnknownNoun(words, between)) {
      return true;
    }
  }
  return false;
}

/// The phrase of a participle at `at` that stands before its noun, if it has one.
std::optional<Phrase> PhraseAt(std::span<const std::string_view> words, size_t at) {
  // A participle's words and its noun, "не вступивший в законную силу приговор", are few.
  constexpr size_t kMostWords = 8;
  const bool read_as_noun = !IsActiveParticiple(words[at]) && IsParticipleOfTheNextNoun(words, at);
  if (!(IsActiveParticiple(words[at]) || IsPresentPassiveParticiple(words[at]) || read_as_noun) ||
      InCapitals(words[at]) || IsSubjectOfWhatFollows(words, at) ||
      HasARenderingOfItsOwn(words, at)) {
    return std::nullopt;
  }
  const std::optional<size_t> opening = FirstOfPhrase(words, at);
  if (!opening) return std::nullopt;
  const size_t first = *opening;
  const std::optional<size_t> noun = NounAfter(words, at, kMostWords);
  // A participle alone before its noun, "действующее законодательство", stays an adjective,
  // unless Belarusian has none of it. Nor does it move where a clause follows the noun already.
  if (!noun) return std::nullopt;
  // The noun's genitives go with it, "вступившим в законную силу решением суда", and the clause
  // follows them.
  const size_t tail = LastGenitiveOf(words, *noun, ObjectToCome(words, first));
  const bool clause_follows =
      tail + 1 < words.size() && Between(words[tail], words[tail + 1]) == ", ";
  if (*noun == at + 1 && (!HasNoBelarusianParticiple(words[at]) || clause_follows)) {
    return std::nullopt;
  }
  // A genitive after those carries the phrase on, and the clause cannot come between. Nor can it
  // where another noun joins this one, "находящиеся в собственности земли и леса".
  const bool ends = tail + 1 == words.size() || Between(words[tail], words[tail + 1]) != " ";
  if (!ends && (AnyReading(words[tail + 1], "<gen>") || JoinsANoun(words, tail + 1))) {
    return std::nullopt;
  }
  const size_t group = NounGroupStart(words, at, *noun);
  if ((!IsActiveParticiple(words[at]) && !read_as_noun &&
       !IsPassivesPhrase(words, first, at, group)) ||
      HasAnUnknownWordBetween(words, at, group)) {
    return std::nullopt;
  }
  // After a genitive that agrees with it as well, "вступившего в законную силу решения суда",
  // the participle would speak of that one: its clause says which noun it speaks of.
  Phrase phrase{first, at, group, *noun, tail, std::nullopt};
  // One that the analyser reads as a noun too is no participle to the later stages: its clause
  // is written out.
  if (read_as_noun || (tail != *noun && NounOfParticiple(words, tail, words[at]) != *noun)) {
    phrase.relative = RussianRelative(words[at], words[*noun]);
    if (!phrase.relative) return std::nullopt;
  }
  return phrase;
}

/// The text of `phrase` put after its noun: the noun, a comma, the phrase, and a comma before the
/// next word where no sign follows the noun. The first word's capital goes to the noun.
std::string Moved(std::span<const std::string_view> words, const Phrase& phrase) {
  const std::string_view first = words[phrase.first];
  const std::string_view last = words[phrase.group - 1];
  const std::string_view group = words[phrase.group];
  const std::string_view end = words[phrase.tail];
  std::string noun(group.data(), end.data() + end.size() - group.data());
  std::string moved(first.data(), last.data() + last.size() - first.data());
  if (moved.front() != ToLower(moved.front())) {
    moved.front() = ToLower(moved.front());
    noun.front() = ToUpper(noun.front());
  }
  if (phrase.relative) {
    // The pronoun opens the clause, before its "не", and the verb stands for the participle.
    const std::string_view participle = words[phrase.participle];
    const size_t at = participle.data() - first.data();
    const size_t blank = phrase.relative->find(' ');
    moved = Concat(std::string_view(*phrase.relative).substr(0, blank), " ", moved.substr(0, at),
                   std::string_view(*phrase.relative).substr(blank + 1),
                   moved.substr(at + participle.size()));
  }
  const bool sign_follows =
      phrase.tail + 1 < words.size() && Between(words[phrase.tail], words[phrase.tail + 1]) != " ";
  const bool at_end = phrase.tail + 1 == words.size();
  return Concat(noun, ", ", moved, sign_follows || at_end ? "" : ",");
}

}  // namespace

bool ReadsAsActiveParticiple(std::string_view word) {
  std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(word));
  if (readings.empty()) readings = ActiveParticipleReadings(word);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    const std::string_view tags = reading.output;
    return Contains(tags, "<actv>") && (Contains(tags, "<pprs>") || Contains(tags, "<pp>"));
  });
}

bool IsParticipleReadAsAdjective(std::span<const std::string_view> words, size_t at) {
  if (at == 0 || at + 1 >= words.size() || Between(words[at - 1], words[at]) != ", " ||
      Between(words[at], words[at + 1]) != " " || InCapitals(words[at])) {
    return false;
  }
  const std::vector<Reading> readings =
      Lexicon::Of(Language::kRussian).Readings(ToLower(words[at]));
  const bool adjective = !readings.empty() && std::ranges::all_of(readings, [](const Reading& r) {
    return Contains(r.output, "<adj>") || Contains(r.output, "<n>");
  });
  // Its own words follow it: a conjunction or a verb of its own would end it there.
  const std::string_view next = words[at + 1];
  return adjective && !IsJoiningConjunction(next) && !IsVerbOfItsOwn(next) &&
         !AnyReading(next, "<cnjcoo>") && !ActiveParticipleReadingsByEnding(words[at]).empty();
}

/// The conjunctions that join words of one kind, after which a participle's phrase begins as it
/// does at the start of a phrase: "законов и не вступивших в силу международных договоров" is
/// "законов и международных договоров, не вступивших в силу". A clause goes on after them too.
constexpr std::string_view kJoiningConjunctions[] = {"и"_cp, "или"_cp, "либо"_cp,
                                                     "і"_cp, "або"_cp, "альбо"_cp};

bool IsJoiningConjunction(std::string_view word) {
  return std::ranges::count(kJoiningConjunctions, ToLower(word)) > 0;
}

bool EndsAsTheClausesParticiple(std::span<const std::string_view> words, size_t start, size_t at) {
  const auto ending = [](std::string_view word) {
    std::string lower = ToLower(word);
    if (IsReflexive(lower)) lower.resize(lower.size() - 2);
    constexpr size_t kEnding = 2;
    if (lower.size() <= kEnding) return std::string();
    // A passive's hard ending is an active's soft one: "утверждаемым ... и содержащим".
    std::string last = lower.substr(lower.size() - kEnding);
    if (last.front() == U'ы'_cp) last.front() = U'и'_cp;
    if (last.front() == U'о'_cp) last.front() = U'е'_cp;
    return last;
  };
  // The clause's participle is among its first words, after a "не", a pronoun or an adverb; a
  // word that the analyser lacks may be one.
  const auto participle = [](std::string_view word) {
    return AnyReading(word, "<pp") || AnyReading(word, "<pprs>") ||
           !ActiveParticipleReadingsByEnding(word).empty() ||
           Lexicon::Of(Language::kRussian).Readings(ToLower(word)).empty();
  };
  constexpr size_t kMostWordsBefore = 3;
  const std::string own = ending(words[at]);
  for (size_t word = start; word < at && word - start < kMostWordsBefore; ++word) {
    if (participle(words[word])) return ending(words[word]) == own;
  }
  return false;
}

/// The conjunctions after a comma that join a clause to the one before it, word by word.
constexpr std::array<std::string_view, 2> kAlsoAfterAComma[] = {{"а"_cp, "также"_cp},
                                                                {"а"_cp, "равно"_cp}};

bool FollowsACommaAndAlso(std::span<const std::string_view> words, size_t at) {
  constexpr size_t kWords = 2;
  if (at <= kWords || !Contains(Between(words[at - kWords - 1], words[at - kWords]), ',')) {
    return false;
  }
  return std::ranges::any_of(kAlsoAfterAComma, [&](const auto& row) {
    for (size_t word = 0; word < kWords; ++word) {
      const size_t place = at - kWords + word;
      if (ToLower(words[place]) != row[word] || Between(words[place], words[place + 1]) != " ") {
        return false;
      }
    }
    return true;
  });
}

/// The pronouns in the cases of a participle's object, which Russian may put before it.
constexpr std::string_view kObjectsBeforeParticiples[] = {"им"_cp, "ему"_cp, "ей"_cp, "ими"_cp,
                                                          "их"_cp, "его"_cp, "ее"_cp, "её"_cp};

bool IsAdverb(std::string_view word) {
  const std::string lower = ToLower(word);
  for (const Language language : {Language::kRussian, Language::kBelarusian}) {
    const std::vector<Reading> readings = Lexicon::Of(language).Readings(lower);
    if (readings.empty()) continue;
    // The analyser knows an adjective's adverb also as its comparative and its short neuter.
    const auto adverb = [](const Reading& reading) { return Contains(reading.output, "<adv>"); };
    return std::ranges::any_of(readings, adverb) &&
           std::ranges::all_of(readings, [&](const Reading& reading) {
             return adverb(reading) || Contains(reading.output, "<cmp>") ||
                    Contains(reading.output, "<short><nt>");
           });
  }
  return false;
}

bool IsObjectBeforeParticiple(std::string_view word) {
  return std::ranges::count(kObjectsBeforeParticiples, ToLower(word)) > 0;
}

bool IsSubjectOfWhatFollows(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || Between(words[at], words[at + 1]) != " ") return false;
  const std::string written = ToLower(words[at]);
  return Glossary::Shipped().FormOf(written, Language::kRussian) && IsPredicate(words[at + 1]);
}

std::string WithParticiplesAfterTheirNouns(std::string_view text) {
  const std::vector<std::string_view> words = WordsOf(text);
  std::string result;
  size_t done = 0;  // in `text`
  for (size_t at = 0; at < words.size(); ++at) {
    const std::optional<Phrase> phrase = PhraseAt(words, at);
    if (!phrase) continue;
    const size_t begin = words[phrase->first].data() - text.data();
    if (begin < done) continue;
    result += Concat(text.substr(done, begin - done), Moved(words, *phrase));
    done = words[phrase->tail].data() + words[phrase->tail].size() - text.data();
    at = phrase->tail;
  }
  return Concat(result, text.substr(done));
}

}  // namespace vrk::language
