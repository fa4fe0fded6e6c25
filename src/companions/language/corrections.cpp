#include "companions/language/corrections.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "companions/language/company_forms.h"
#include "companions/language/glossary.h"
#include "companions/language/held_words.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/third_person.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Up to so many adjectives or determiners may stand between a word and its company.
constexpr size_t kMaxAdjectivesBetween = 2;

/// Up to so many nouns of a list may follow or precede a noun before its company: "содержанием и
/// использованием пчел" keeps bees.
constexpr size_t kMaxListedNouns = 2;

/// Adjectives and determiners, and the personal pronoun of an owner: "на их содержание".
bool MayComeBetween(std::string_view reading) {
  return Contains(reading, "<adj>") || Contains(reading, "<det>") ||
         (Contains(reading, "<prn><pers>") && Contains(reading, "<gen>"));
}

/// The case tag of a noun's reading, "<dat>"; empty for another word.
std::string_view CaseOf(std::string_view reading) {
  const size_t inflection = NounInflection(reading);
  if (inflection == reading.npos) return {};
  const std::string_view tags = reading.substr(inflection + 4);
  return tags.substr(0, tags.find('>') + 1);
}

/// What a glossary's row is asked of a word of the company: its dictionary forms.
using Ask = std::optional<std::string> (*)(std::string_view headword,
                                           std::span<const std::string> company, Language from);

std::optional<std::string> AskBefore(std::string_view headword, std::span<const std::string> next,
                                     Language from) {
  return Glossary::Shipped().TranslateBefore(headword, next, from);
}

std::optional<std::string> AskAfter(std::string_view headword,
                                    std::span<const std::string> previous, Language from) {
  return Glossary::Shipped().TranslateAfter(headword, previous, from);
}

/// The company that a word that the stages do not see keeps: its dictionary forms and its written
/// one, which is all there is of a word that the analyser lacks: "чрезвычайного положения".
std::vector<std::string> FormsOfHeld(const std::string& word, Language from) {
  std::vector<std::string> forms = CompanyForms(word, from);
  forms.push_back(PlainSpelling(word));
  return forms;
}

/// The same asked of a word that the stages do not see; nothing for none.
std::optional<std::string> AskOfHeld(Ask ask, std::string_view headword, const std::string& word,
                                     Language from) {
  if (word.empty()) return std::nullopt;
  return ask(headword, FormsOfHeld(word, from), from);
}

/// Walks from a word towards its company, one word of the stream after another in one direction,
/// over adjectives and determiners, and from a noun over the nouns of its list in its case, which
/// share its company: "воспитанию, обучению и содержанию", "содержанием и использованием пчел".
class WalkToCompany {
 public:
  WalkToCompany(std::string_view stream, std::span<const Unit> units, size_t at)
      : stream_(stream), units_(units), case_(CaseOf(SourceOf(at))) {}

  std::string_view SourceOf(size_t at) const { return Before(units_[at].Inside(stream_), "/"); }

  /// Whether `units[first]` and `units[first + 1]` stand next to each other: one blank apart, or a
  /// word and the comma after it.
  bool Touch(size_t first) const { return Touch(first, first + 1); }

  /// Whether the walk goes on past `units[at]`, a word that is no company, towards
  /// `units[towards]`, which may be past the end.
  bool GoesOnPast(size_t at, size_t towards) {
    const std::string_view reading = SourceOf(at);
    // The parts of a compound adjective count as one.
    if (Hyphen(reading)) return hyphenated_ = true;
    if (MayComeBetween(reading)) {
      return std::exchange(hyphenated_, false) || ++adjectives_ <= kMaxAdjectivesBetween;
    }
    // Past one preposition, "алименты на содержание", and forward past a noun's genitive before
    // it: "помещение лица в".
    if (preposition_.empty() && Contains(reading, "<pr>")) {
      preposition_ = HeadwordOf(reading);
      adjectives_ = 0;
      return true;
    }
    if (towards > at && !case_.empty() && !attribute_ && preposition_.empty() &&
        Contains(reading, "<gen>") && towards < units_.size() && Touch(at) &&
        Contains(SourceOf(towards), "<pr>")) {
      attribute_ = true;
      return true;
    }
    if (listed_ && CaseOf(reading) == case_) {
      listed_ = false;
      adjectives_ = 0;
      return ++nouns_ <= kMaxListedNouns;
    }
    // A comma or a conjunction goes on only to a noun of the list.
    listed_ = Joins(reading) && !case_.empty() && !listed_ && towards < units_.size() &&
              Touch(std::min(at, towards), std::max(at, towards)) &&
              std::ranges::any_of(ReadingsOf(stream_, units_[towards]),
                                  [&](std::string_view r) { return CaseOf(r) == case_; });
    return listed_;
  }

  /// Whether the walk goes on past one word held back before `units[next]`, which it takes for the
  /// genitive of the word's own before a preposition: "помещение обвиняемого под стражу".
  bool GoesOnPastHeld(size_t next) {
    if (case_.empty() || attribute_ || !preposition_.empty() || next >= units_.size() ||
        !Contains(SourceOf(next), "<pr>")) {
      return false;
    }
    return attribute_ = true;
  }

  /// Whether the walk has passed a noun of the list.
  bool InList() const { return nouns_ > 0; }

  /// The preposition that the walk has passed, which joins a noun after it, "в_стационар"; empty
  /// before one. Past it the glossary is asked of that joined form alone.
  const std::string& Preposition() const { return preposition_; }

  /// Whether a walk back goes on to ask `units[at]`. Past a noun of its list it asks only the
  /// others, since a word before a list governs it and is no company of its nouns: "ограничения
  /// прав и свобод" restricts rights and freedoms, where "ограничения свободы" restrains one.
  bool AsksBack(size_t at) const {
    const std::string_view reading = SourceOf(at);
    return !InList() || (listed_ && CaseOf(reading) == case_) || Joins(reading);
  }

 private:
  static bool Joins(std::string_view reading) {
    return Contains(reading, "<cnjcoo>") || Contains(reading, "<cm>");
  }

  bool Touch(size_t first, size_t second) const {
    const bool joined = units_[second].begin == units_[first].end + 1;
    return NextToEachOther(stream_, units_[first], units_[second]) ||
           (joined && Contains(SourceOf(second), "<cm>")) ||
           (joined && (Hyphen(SourceOf(first)) || Hyphen(SourceOf(second))));
  }

  /// The hyphen of a compound adjective, "учебно-воспитательное".
  static bool Hyphen(std::string_view reading) { return Contains(reading, "<guio>"); }

  std::string_view stream_;
  std::span<const Unit> units_;
  std::string_view case_;  ///< of the word that looks for its company, if a noun
  size_t adjectives_ = 0;
  size_t nouns_ = 0;
  bool listed_ = false;      ///< after a comma or a conjunction of a list
  bool attribute_ = false;   ///< past a genitive of the word's own
  bool hyphenated_ = false;  ///< right after the hyphen of a compound
  std::string preposition_;
};

/// The company of a word that a walk forward asks of `reading`: its dictionary form, or past a
/// preposition the noun's form joined to it, "с_отход", "в_стационар"; none else. A noun in the
/// locative tells where a thing is, not where it is put: "помещение в учреждении" is premises.
std::vector<std::string> CompanyAhead(const WalkToCompany& walk, std::string_view reading) {
  if (walk.Preposition().empty()) return {HeadwordOf(reading)};
  const std::string_view noun_case = CaseOf(reading);
  if (noun_case.empty() || noun_case == "<prp>" || noun_case == "<loc>") return {};
  return {Concat(walk.Preposition(), "_", HeadwordOf(reading))};
}

/// The same of a word that the stages do not see: its dictionary forms and its written one,
/// joined to the preposition passed.
std::optional<std::string> AskAheadOfHeld(const WalkToCompany& walk, std::string_view headword,
                                          const std::string& word, Language from) {
  if (word.empty() || walk.Preposition().empty()) {
    return AskOfHeld(AskBefore, headword, word, from);
  }
  std::vector<std::string> forms = FormsOfHeld(word, from);
  for (std::string& form : forms) form = Concat(walk.Preposition(), "_", form);
  return AskBefore(headword, forms, from);
}

/// The glossary's translation of `headword`, the word of `units[at]`, before a word of its company
/// that follows it, perhaps over adjectives, "настоящего Федерального закона", and the nouns of
/// its list; a word held back next to it counts too.
std::optional<std::string> TermBeforeItsCompany(std::string_view stream,
                                                std::span<const Unit> units, const HeldWords& held,
                                                size_t at, const std::string& headword,
                                                Language from) {
  WalkToCompany walk(stream, units, at);
  for (size_t next = at + 1;; ++next) {
    if (next == units.size() || !walk.Touch(next - 1)) {
      auto term = AskAheadOfHeld(walk, headword, held.After(units[next - 1]), from);
      if (term || !held.OneWordAfter(units[next - 1]) || !walk.GoesOnPastHeld(next)) return term;
    }
    const std::string_view follower = walk.SourceOf(next);
    if (auto term = AskBefore(headword, CompanyAhead(walk, follower), from)) return term;
    if (!walk.Preposition().empty() && IsNounReading(follower)) return std::nullopt;
    if (!walk.GoesOnPast(next, next + 1)) return std::nullopt;
  }
}

/// The same after a word of its company, which looks back over adjectives, the nouns of its list
/// and a preposition of the word's own: "в отношении", "опасность для общества", "расходы на их
/// содержание".
std::optional<std::string> TermAfterItsCompany(std::string_view stream, std::span<const Unit> units,
                                               const HeldWords& held, size_t at,
                                               const std::string& headword, Language from) {
  WalkToCompany walk(stream, units, at);
  for (size_t back = at;; --back) {
    if (back == 0 || !walk.Touch(back - 1)) {
      if (walk.InList()) return std::nullopt;
      return AskOfHeld(AskAfter, headword, held.Before(units[back]), from);
    }
    if (!walk.AsksBack(back - 1)) return std::nullopt;
    const std::string_view before = walk.SourceOf(back - 1);
    if (auto term = AskAfter(headword, std::array{HeadwordOf(before)}, from)) return term;
    if (!walk.GoesOnPast(back - 1, back >= 2 ? back - 2 : units.size())) return std::nullopt;
  }
}

/// The dictionary forms of the words of one sentence, and of each noun after a preposition, over
/// adjectives, that preposition's and the noun's joined by "_": "в надлежащем состоянии" gives "в",
/// "надлежащий", "состояние" and "в_состояние". They are counted once for the sentence, so that a
/// sentence of many words that look for their company anywhere in it costs no more than one walk.
class SentenceCompany {
 public:
  SentenceCompany(std::string_view stream, std::span<const Unit> units, const HeldWords& held,
                  Language from)
      : stream_(stream), units_(units), held_(held), from_(from) {}

  /// Whether `form` stands in the sentence of `units[at]` for a word other than that one.
  bool HoldsApartFrom(size_t at, const std::string& form) {
    if (at < first_ || at >= end_) Walk(at);
    const auto found = counts_.find(form);
    if (found == counts_.end()) return false;
    const std::vector<std::string>& own = own_[at - first_];
    return found->second > static_cast<size_t>(std::ranges::count(own, form));
  }

  /// Whether `form` stands before `units[at]` in its clause, back to a comma or the sentence's
  /// start: "продукции, которая производится" names no procedure of the goods.
  bool HoldsBefore(size_t at, const std::string& form) {
    if (at < first_ || at >= end_) Walk(at);
    for (size_t earlier = at; earlier > first_; --earlier) {
      if (Contains(SourceOf(earlier - 1), "<cm>")) return false;
      if (std::ranges::count(own_[earlier - 1 - first_], form) > 0) return true;
    }
    return false;
  }

 private:
  std::string_view SourceOf(size_t unit) const { return Before(units_[unit].Inside(stream_), "/"); }
  bool EndsASentence(size_t unit) const { return Contains(SourceOf(unit), "<sent>"); }

  void Walk(size_t at) {
    first_ = at;
    while (first_ > 0 && !EndsASentence(first_ - 1)) --first_;
    counts_.clear();
    own_.clear();
    std::string preposition;  // the last one, while only adjectives follow it
    for (end_ = first_; end_ < units_.size() && !EndsASentence(end_); ++end_) {
      const std::string_view reading = SourceOf(end_);
      std::vector<std::string>& own = own_.emplace_back(1, HeadwordOf(reading));
      if (!preposition.empty() && IsNounReading(reading)) {
        own.push_back(Concat(preposition, "_", own.front()));
      }
      for (const std::string& form : own) ++counts_[form];
      // A word that the stages do not see counts too: "Да інфармацыі адносяцца" names the verb.
      std::vector<std::string> held = held_.InnerAfter(units_[end_]);
      held.push_back(held_.Before(units_[end_]));
      held.push_back(held_.After(units_[end_]));
      for (const std::string& word : held) {
        if (word.empty()) continue;
        for (const std::string& form : FormsOfHeld(word, from_)) ++counts_[form];
      }
      if (Contains(reading, "<pr>")) {
        preposition = own.front();
      } else if (!MayComeBetween(reading)) {
        preposition.clear();
      }
    }
    // The unit that ends a sentence gives no form to it.
    if (end_ <= at) {
      end_ = at + 1;
      own_.resize(end_ - first_);
    }
  }

  std::string_view stream_;
  std::span<const Unit> units_;
  const HeldWords& held_;
  Language from_;
  size_t first_ = 0;
  size_t end_ = 0;  ///< past the last unit of the sentence walked, none yet
  std::unordered_map<std::string, size_t> counts_;
  std::vector<std::vector<std::string>> own_;  ///< the forms that each unit of it gives
};

/// What a unit holds with `term` for its translation, in the tags of its part of speech; nothing
/// where the term takes none of them. The first of the dictionaries' translations has the tags
/// that they all have.
std::optional<std::string> InTermsOf(std::string_view unit, const std::string& term,
                                     Language from) {
  const std::string_view source = Before(unit, "/");
  const std::string_view targets = unit.substr(source.size());
  const std::string_view target = targets.empty() ? targets : Before(targets.substr(1), "/");
  std::optional<std::string> rendering = NounAs(source, term, from);
  if (!rendering && !target.empty()) rendering = NounOfTheClassOf(source, target, term, from);
  if (!rendering && !target.empty()) rendering = AdjectiveAs(source, target, term, from);
  if (!rendering && !target.empty()) rendering = VerbAs(source, target, term, from);
  if (!rendering) rendering = PrepositionAs(source, term, from);
  if (!rendering) return std::nullopt;
  return Concat(source, "/", *rendering);
}

/// Each word that the glossary translates otherwise before or after a word of its company, in that
/// translation: "настоящего Кодекса" is "гэтага Кодэкса", and "гэтага Кодэкса" "настоящего
/// Кодекса", whereas "настоящий" elsewhere is "сапраўдны". Up to two adjectives or determiners may
/// come between, "настоящего Федерального закона". The stages then make the word agree with its
/// noun, as they do "этой статье", "гэтым артыкуле". A verb takes its object for company:
/// "содержать своих детей" is "утрымліваць", where "содержать сведения" is "змяшчаць". A word of
/// a row that holds after its company looks back over the same: "в отношении" is "у дачыненні".
/// A row of the sentence takes its company anywhere in the word's sentence: removal is
/// "выманне" where a donor is named. A row of what the sentence named earlier leads them all: the
/// development of a consumer society that the sentence has named is that company's.
std::string WithTheirCompany(std::string_view stream, Language from) {
  const Glossary& glossary = Glossary::Shipped();
  if (!glossary.HasCompanies(from)) return std::string(stream);
  const std::vector<Unit> units = UnitsOf(stream);
  const HeldWords held(stream);
  SentenceCompany sentence(stream, units, held, from);
  RewrittenStream result(stream);
  for (size_t i = 0; i < units.size(); ++i) {
    const std::string_view unit = units[i].Inside(stream);
    const std::string headword = HeadwordOf(Before(unit, "/"));
    if (!glossary.HasCompany(headword, from)) continue;
    std::optional<std::string> term = glossary.TranslateNamedEarlier(
        headword, [&](const std::string& form) { return sentence.HoldsBefore(i, form); }, from);
    if (!term) term = TermBeforeItsCompany(stream, units, held, i, headword, from);
    if (!term) term = TermAfterItsCompany(stream, units, held, i, headword, from);
    if (!term) {
      const auto in_sentence = [&](const std::string& form) {
        return sentence.HoldsApartFrom(i, form);
      };
      term = glossary.TranslateInSentence(headword, in_sentence, from);
    }
    const std::optional<std::string> rendering = term ? InTermsOf(unit, *term, from) : std::nullopt;
    if (rendering) result.Replace(units[i], *rendering);
  }
  return result.Whole();
}

/// A short adjective right after its subject in the gender of the subject's translation, which the
/// other language may give another: "Согласие действительно" is "Згода сапраўдная", as "згода" is a
/// feminine. The rules take the gender of a short form from its source, which takes it too.
std::string WithPredicatesOfTheirSubjectsGender(std::string_view stream) {
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  const auto gender_in = [&](std::string_view tags) -> std::string_view {
    for (const std::string_view gender : kGenders) {
      if (Contains(tags, gender)) return gender;
    }
    return {};
  };
  const auto nominative = [](std::string_view r) {
    return Contains(r, "<n>") && Contains(r, "<nom>");
  };
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    const std::string_view unit = units[at].Inside(stream);
    const size_t target = unit.find('/');
    const size_t short_form = unit.find("<short>", target);
    const std::optional<size_t> noun =
        target == unit.npos || short_form == unit.npos || !Contains(unit, "<adj>")
            ? std::nullopt
            : SubjectBefore(stream, units, at, nominative);
    if (!noun) continue;
    const std::string_view subject = units[*noun].Inside(stream);
    const std::string_view source = Before(subject, "/");
    if (!Contains(subject, '/')) continue;
    // A predicate agrees with its subject in the source: "Капитан судна" has none.
    const std::string_view own = gender_in(unit.substr(short_form + 7, 4));
    const std::string_view wanted = gender_in(Before(subject.substr(source.size() + 1), "/"));
    if (own.empty() || wanted.empty() || own == wanted || gender_in(source) != own) continue;
    std::string rewritten(unit);
    ReplaceAll(rewritten, Concat("<short>", own), Concat("<short>", wanted));
    result.Replace(units[at], rewritten);
  }
  return result.Whole();
}

/// Passes what stands between each "^" and "$" through `rewrite`, once for each distinct word. The
/// filter serves text after text, and forgets its words when it holds many, so as not to grow
/// without end.
Filter WordFilter(Language from, std::string (*rewrite)(std::string, Language)) {
  using Rewritten = std::unordered_map<std::string, std::string>;
  constexpr size_t kMostWords = 100'000;
  return [=, rewritten = Rewritten()](std::string_view stream) mutable {
    if (rewritten.size() > kMostWords) rewritten.clear();
    std::string result;
    for (size_t start; (start = stream.find('^')) != stream.npos;) {
      const std::string word(Before(stream.substr(start + 1), "$"));
      const auto [entry, is_new] = rewritten.try_emplace(word);
      if (is_new) entry->second = rewrite(word, from);
      result.append(stream.substr(0, start + 1)).append(entry->second);
      stream.remove_prefix(start + 1 + word.size());
    }
    return Concat(result, stream);
  };
}

}  // namespace

Filter Ranking(Language from) {
  return [from, words = WordFilter(from, WithLikelyReadings)](std::string_view stream) mutable {
    std::string read = words(stream);
    if (from == Language::kBelarusian) {
      read = WithLocativePronouns(WithComparativesOfTheGenitive(read));
    } else {
      read = WithShortPredicates(read);
    }
    std::string ranked = WithConjunctsAlike(WithSubjectFirst(
        WithTheCaseTheirHeadsGovern(WithoutLocativesAlone(WithSingularBeforeANumber(
            WithObjectsOfVerbs(WithDativesOfVerbs(WithAgreeingParticiples(WithAgreeingAdjectives(
                WithAgreeingPastParticiples(WithoutNominativesAfterPrepositions(read)))))))))));
    if (from == Language::kBelarusian) ranked = WithoutDativesAfterPrepositions(ranked);
    if (from == Language::kBelarusian) ranked = WithOwnersAfterPrepositions(ranked);
    return from == Language::kBelarusian
               ? WithCountedPlurals(
                     WithNounsAfterNumerals(WithGenitivesOfOwningNouns(WithGenitivesOfTheirNouns(
                         WithGenitivesOfOpeningNouns(WithDativesOfOpeningPersons(ranked))))))
               : WithListsOfSubjectsInThePlural(
                     WithPluralsOfTheirClauses(WithFeminineGenitivesAfterTheirNouns(ranked)));
  };
}

Filter Correction(Language from) {
  return [from, words = WordFilter(from, CorrectedWord)](std::string_view stream) mutable {
    std::string corrected = words(stream);
    if (from == Language::kBelarusian) {
      corrected = WithPersonalPronounsAfterPrepositions(WithDemonstrativesAlone(corrected));
    }
    corrected = WithCountedNouns(WithTheirCompany(corrected, from), from);
    if (from == Language::kRussian) corrected = WithPredicatesOfTheirSubjectsGender(corrected);
    corrected = WithDeterminersInTheGenderOfTheirNouns(corrected);
    if (from == Language::kBelarusian) {
      corrected = WithIndefinitesOfEither(
          WithShortPluralsBeforeTheirSubjects(WithCountedGenitives(corrected)));
    }
    if (from == Language::kRussian) {
      corrected = WithConjunctsOfAPluralAlike(WithFemininesAfterTheCommaInTheirCase(corrected));
    }
    if (from == Language::kRussian) corrected = WithObjectsOfDativeVerbs(corrected);
    corrected = WithGovernment(corrected, from);
    if (from == Language::kRussian) corrected = WithTheGenitiveOfFemininesAsWritten(corrected);
    return HeldWords::Unnamed(corrected);
  };
}

}  // namespace vrk::language
