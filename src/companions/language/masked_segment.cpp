// One segment of a text as the stages of a translator read it, and what it holds back from them.
#include "companions/language/masked_segment.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <utility>

#include "companions/language/agreement.h"
#include "companions/language/clauses.h"
#include "companions/language/corrections.h"
#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/mask_words.h"
#include "companions/language/participle_order.h"
#include "companions/language/participles.h"
#include "companions/language/phrases.h"
#include "companions/language/possessive_verbs.h"
#include "companions/language/reflexive_present.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "companions/language/stress_variants.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

class MaskedSegment::Masker {
 public:
  explicit Masker(MaskedSegment& segment) : stream_(segment.stream_), held_(segment.held_) {}

  /// Walks over the words of `text`, which the stages read from `from`.
  void Mask(std::string_view text, KnownWords& known, Language from) {
    const std::vector<std::string_view> words = WordsOf(text);
    Walk walk{.words = words,
              .sentences = TextWords(words),
              .known = known,
              .from = from,
              .done = text.data(),
              .seen_end = text.data()};
    for (walk.at = 0; walk.at < words.size(); ++walk.at) Step(walk);
    walk.gap.append(walk.done, text.data() + text.size());
    AddGap(walk.gap, SourceSince(walk.seen_end, text.data() + text.size()));
    // The stage of the bilingual dictionary reads a character past the end of a word before it
    // hands on a segment, so a segment that ended in a word would wait there for the next one.
    stream_ += "[]";
    held_.push_back({});
    // The filters between the stages read the words held back beside those that they see.
    std::vector<HeldEnds> ends;
    for (const Held& held : held_) ends.push_back(held.ends);
    stream_ += HeldWordsMark(ends);
    held_.push_back({});
  }

 private:
  /// Where the walk over the words of a segment stands.
  struct Walk {
    std::span<const std::string_view> words;
    TextWords sentences;
    KnownWords& known;
    Language from;
    const char* done;      ///< the end of the text taken so far
    const char* seen_end;  ///< the end of the last word that the stages see
    size_t at = 0;         ///< the place of the word at hand
    std::string gap;       ///< the text held back since the last word that the stages see
    std::optional<SplitClause> split;
    std::optional<ClauseMatch> back;  ///< a clause that reads back as a participle
    std::optional<OpenClause> open;
    size_t verb_end = std::string::npos;  ///< in `gap`, after a verb held back that takes an object
    size_t genitive_end = std::string::npos;     ///< after an adjective held back in the genitive
    size_t unknown_end = std::string::npos;      ///< after a word alone that the analyser lacks
    size_t dative_end = std::string::npos;       ///< after a Belarusian verb that takes a dative
    size_t comparative_end = std::string::npos;  ///< after a Belarusian comparative
    size_t measured_end = std::string::npos;     ///< after a number that a comparative measures
    size_t plural_end = std::string::npos;       ///< after a Russian plural verb, its subject next
    std::optional<std::string> noun_genitive;    ///< of the noun after a "к" held back
    /// How many words of the sentence that begins at `first` have each dictionary form, taken once
    /// a sentence, however long.
    struct SentenceForms {
      size_t first = std::string::npos;
      std::map<std::string, size_t> words;
    };
    mutable SentenceForms sentence_forms;

    std::string_view written() const { return words[at]; }
    bool AfterACommaAt() const { return at > 0 && AfterComma(words[at - 1], words[at]); }
  };

  /// Takes the word at hand, the first way that fits.
  void Step(Walk& walk) {
    walk.gap.append(walk.done, walk.written().data());
    walk.done = walk.written().data() + walk.written().size();
    if (TakeSplitClause(walk) || TakeClauseBack(walk) || TakeNot(walk) ||
        TakeNotBeforeParticiple(walk) || TakeDemonstrativeBeforeShortForm(walk) ||
        TakePhrase(walk) || TakeVerbReadAsPossessive(walk) || TakeSubjectBeforeHeldVerb(walk)) {
      return;
    }
    const std::string word = walk.from == Language::kBelarusian
                                 ? InAnalysersSpelling(walk.written())
                                 : std::string(walk.written());
    if (TakeActiveParticiple(walk, word) || TakeContinuedClause(walk, word) ||
        TakeKBeforeNoun(walk, word)) {
      return;
    }
    TakeWord(walk, word);
  }

  /// A Russian clause whose participle follows its noun and comma over a "не" or an adverb: the
  /// pronoun goes before those words, and the verb in place of the participle.
  static bool TakeSplitClause(Walk& walk) {
    if (walk.split && walk.split->participle == walk.at) {
      walk.gap += walk.split->verb;
      walk.split.reset();
      return true;
    }
    if (walk.from == Language::kRussian && !walk.split) {
      walk.split = ClauseOverModifiers(walk.words, walk.at, walk.known);
      if (walk.split) {
        walk.gap += Concat(walk.split->pronoun, " ");
        walk.open = OpenClause{walk.at - 1, walk.at};
      }
    }
    return false;
  }

  /// A Belarusian clause that Russian writes as a participle is held back but for its adverbs.
  static bool TakeClauseBack(Walk& walk) {
    if (walk.back && walk.back->verb == walk.at) {
      walk.gap += walk.back->participle;
      walk.back.reset();
      return true;
    }
    if (walk.back || walk.from != Language::kBelarusian) return false;
    walk.back = ParticipleForClause(walk.words, walk.at);
    if (walk.back) {
      walk.open = OpenClause{walk.at - 1, walk.at};
      // The pronoun goes with its blank.
      walk.done = walk.words[walk.at + 1].data();
      return true;
    }
    if (walk.open && ContinuesClause(walk.words, walk.at, walk.open->start)) {
      if (const auto match = ParticipleOfVerb(walk.words, walk.open->start, walk.at)) {
        walk.gap += match->participle;
        return true;
      }
    }
    return false;
  }

  /// The "не" of a clause stays where it is, which the stages might not keep.
  static bool TakeNot(Walk& walk) {
    if (!(walk.back || walk.split) || PlainSpelling(walk.written()) != "не"_cp) return false;
    walk.gap += walk.written();
    return true;
  }

  /// A "не" before an active participle that no other step makes a clause of, where the stages
  /// would put it before their pronoun, and the pronoun in the participle's case: "и не
  /// подлежащие" is "і якія не падлягаюць", no "і не якіх падлягаюць". The clause is ours, its
  /// pronoun the subject, and its "не" inside it. A clause after "и" that goes on from another
  /// speaks of that one's noun; after a comma, of the noun before it.
  static bool TakeNotBeforeParticiple(Walk& walk) {
    const size_t next = walk.at + 1;
    if (walk.from != Language::kRussian || PlainSpelling(walk.written()) != "не"_cp ||
        next >= walk.words.size() || !BlankBetween(walk.written(), walk.words[next])) {
      return false;
    }
    const std::string participle(walk.words[next]);
    const bool continued = walk.open && ContinuesClause(walk.words, next, walk.open->start) &&
                           EndsAsTheClausesParticiple(walk.words, walk.open->start, next);
    // One that the analyser lacks is read by its ending where a clause may stand: after a comma,
    // or going on from a clause. After a verb it is a predicate, "считается не подвергавшимся".
    const bool by_ending =
        (continued || walk.AfterACommaAt()) && ReadsAsActiveParticiple(participle);
    if (!(Lexicon::Of(Language::kRussian).HasReadingWith(participle, "<actv>") || by_ending) ||
        IsSubjectOfWhatFollows(walk.words, next)) {
      return false;
    }
    const size_t noun = continued ? walk.open->noun
                        : walk.AfterACommaAt()
                            ? NounOfParticipleAt(walk.words, walk.at - 1, participle)
                            : next;
    // The glossary may give the clause whole: "подлежащие" is "якія падлягаюць". A participle
    // that the analyser lacks is held back as the one that the rules make, "валодаючым".
    const auto& rendering = walk.known.HeldBack(participle);
    const std::optional<std::string> clause =
        rendering && !(by_ending && RendersAsParticiple(participle, *rendering))
            ? OpensAClause(Shown(participle, ToLower(*rendering)))
            : RelativeClause(participle, walk.words[noun]);
    if (!clause) return false;
    // A clause that goes on has its pronoun already: "якія ўдзельнічаюць у справе і не валодаюць".
    const size_t blank = clause->find(' ');
    const std::string pronoun = continued ? "" : Concat(clause->substr(0, blank), " ");
    walk.gap += Concat(pronoun, walk.written(), clause->substr(blank));
    walk.open = OpenClause{noun, walk.at};
    walk.at = next;
    walk.done = walk.written().data() + walk.written().size();
    // The object of one read by its ending is left to the stages, as it is after a comma.
    if (!by_ending && TakesAnObjectAsParticiple(participle)) walk.verb_end = walk.gap.size();
    return true;
  }

  /// A Belarusian phrase that begins with a relative pronoun and goes on after it, as it is.
  static std::optional<std::string> OpensAClause(const std::string& phrase) {
    const size_t blank = phrase.find(' ');
    if (blank == phrase.npos || !IsOn(WordList::kRelativePronouns, phrase.substr(0, blank))) {
      return std::nullopt;
    }
    return phrase;
  }

  /// A Russian demonstrative that stands alone before a short participle held back, the subject
  /// of its own, where the stages would take it for the determiner of a noun: "если это
  /// предусмотрено" is "калі гэта прадугледжана", no "гэты".
  static bool TakeDemonstrativeBeforeShortForm(Walk& walk) {
    constexpr std::pair<std::string_view, std::string_view> kAlone[] = {{"это"_cp, "гэта"_cp}};
    const size_t next = walk.at + 1;
    if (walk.from != Language::kRussian || next >= walk.words.size() ||
        !BlankBetween(walk.written(), walk.words[next])) {
      return false;
    }
    const std::string lower = ToLower(walk.written());
    const auto row = std::ranges::find(kAlone, std::string_view(lower),
                                       [](const auto& entry) { return entry.first; });
    if (row == std::end(kAlone) || ShortSingularGender(walk.words[next]) != "<nt>" ||
        !walk.known.HeldBack(std::string(walk.words[next]))) {
      return false;
    }
    walk.gap += CasedLike(walk.written(), std::string(row->second));
    return true;
  }

  /// A Russian subject that the stages would read with the object of a verb that they do not see.
  static bool TakeSubjectBeforeHeldVerb(Walk& walk) {
    if (walk.from != Language::kRussian) return false;
    const bool opens = walk.sentences.SentenceStart(walk.at) == walk.at || walk.AfterACommaAt();
    const auto subject = SubjectBeforeHeldVerb(walk.words, walk.at, opens, walk.known);
    if (!subject) return false;
    walk.gap += CasedLike(walk.written(), *subject);
    return true;
  }

  /// A phrase that the stages would read word by word is held back whole.
  static bool TakePhrase(Walk& walk) {
    const auto phrase = PhraseAt(walk.words, walk.at, walk.from);
    if (!phrase) return false;
    walk.at += phrase->words - 1;
    walk.done = walk.written().data() + walk.written().size();
    walk.gap += phrase->reading;
    return true;
  }

  /// A Belarusian verb that the stages would read as a possessive, "мае", is held back as the
  /// Russian verb where its subject or its object shows it.
  static bool TakeVerbReadAsPossessive(Walk& walk) {
    if (walk.from != Language::kBelarusian) return false;
    const std::optional<std::string> verb = VerbReadAsPossessive(walk.words, walk.at);
    if (!verb) return false;
    walk.gap += *verb;
    return true;
  }

  /// The stages make a clause of an active participle too, but of a pronoun in the noun's case
  /// and a verb without its "-ся": "асобай, якім знаходзіць". The subject is the nominative.
  static bool TakeActiveParticiple(Walk& walk, const std::string& word) {
    // After ", а также" one goes on from the clause before: "имеющим ..., а также находящимся".
    const bool also =
        walk.from == Language::kRussian && walk.open && FollowsACommaAndAlso(walk.words, walk.at) &&
        walk.sentences.SentenceStart(walk.open->start) == walk.sentences.SentenceStart(walk.at) &&
        EndsAsTheClausesParticiple(walk.words, walk.open->start, walk.at);
    if (walk.from != Language::kRussian || !(walk.AfterACommaAt() || also) ||
        !(walk.known.IsActiveParticiple(word) ||
          IsParticipleReadAsAdjective(walk.words, walk.at)) ||
        IsSubjectOfWhatFollows(walk.words, walk.at)) {
      return false;
    }
    const size_t noun = also ? walk.open->noun : NounOfParticipleAt(walk.words, walk.at - 1, word);
    const auto clause = RelativeClause(word, walk.words[noun]);
    if (!clause) return false;
    walk.gap += *clause;
    walk.open = OpenClause{noun, walk.at};
    if (TakesAnObjectAsParticiple(word)) walk.verb_end = walk.gap.size();
    return true;
  }

  /// Another participle that "и" joins to a clause's continues it.
  static bool TakeContinuedClause(Walk& walk, const std::string& word) {
    if (walk.from != Language::kRussian || !walk.open ||
        !ContinuesClause(walk.words, walk.at, walk.open->start) ||
        !EndsAsTheClausesParticiple(walk.words, walk.open->start, walk.at)) {
      return false;
    }
    const auto& rendering = walk.known.HeldBack(word);
    const auto clause =
        (rendering ? RendersAsParticiple(word, *rendering) : walk.known.IsActiveParticiple(word))
            ? RelativeClause(word, walk.words[walk.open->noun])
            : std::nullopt;
    if (!clause) return false;
    walk.gap += clause->substr(clause->find(' ') + 1);
    // Its object follows it as the first one's does: "и получивший дополнительное образование" is
    // "і атрымаў дадатковую адукацыю".
    if (TakesAnObjectAsParticiple(word)) walk.verb_end = walk.gap.size();
    return true;
  }

  /// "к" before a noun that the stages do not see is "да", and the noun is the genitive's. A noun
  /// that nothing renders stays Russian, and keeps its "к": "к лицензиату".
  static bool TakeKBeforeNoun(Walk& walk, const std::string& word) {
    const size_t next = walk.at + 1;
    if (walk.from != Language::kRussian || next >= walk.words.size() || walk.known.HeldBack(word) ||
        !walk.known.HeldBack(std::string(walk.words[next]))) {
      return false;
    }
    walk.noun_genitive = NounGenitiveAfterK(walk.words, next, walk.at);
    const auto rendered = [&](const std::string& genitive) {
      const auto& rendering = walk.known.HeldBack(genitive);
      return rendering && PlainSpelling(*rendering) != PlainSpelling(genitive);
    };
    if (walk.noun_genitive && rendered(*walk.noun_genitive)) {
      const std::string_view written = walk.written();
      walk.gap += written.front() == ToUpper(written.front()) ? "Да"_cp : "да"_cp;
      return true;
    }
    walk.noun_genitive.reset();
    return false;
  }

  /// The genitive of a noun that the stages do not see after "к" and up to two adjectives in the
  /// dative that they see, where the glossary renders it: "к государственным секретам" is "да
  /// дзяржаўных сакрэтаў", and the stages put the adjectives in the genitive.
  static std::optional<std::string> GenitiveOverAdjectives(const Walk& walk) {
    constexpr size_t kMostAdjectives = 2;
    if (walk.from != Language::kRussian) return std::nullopt;
    for (size_t between = 1; between <= kMostAdjectives && between < walk.at; ++between) {
      const std::string adjective(walk.words[walk.at - between]);
      if (walk.known.HeldBack(adjective) || !EndsAsDativeAdjective(ToLower(adjective))) break;
      const size_t preposition = walk.at - between - 1;
      if (walk.known.HeldBack(std::string(walk.words[preposition]))) break;
      const auto genitive = NounGenitiveAfterK(walk.words, walk.at, preposition);
      if (!genitive) continue;
      const auto& rendering = walk.known.HeldBack(*genitive);
      if (rendering && PlainSpelling(*rendering) != PlainSpelling(*genitive)) return genitive;
      break;
    }
    return std::nullopt;
  }

  /// A word held back in its rendering, or else one that the stages see.
  void TakeWord(Walk& walk, const std::string& word) {
    std::optional<std::string> genitive =
        walk.from == Language::kRussian && walk.known.HeldBack(word)
            ? InCounterpartCaseAfterPreposition(walk.words, walk.at)
            : std::nullopt;
    if (genitive && !walk.known.HeldBack(*genitive)) genitive.reset();
    const bool of_noun = walk.noun_genitive.has_value();
    if (of_noun) genitive = std::exchange(walk.noun_genitive, std::nullopt);
    const bool ends_a_phrase = !genitive && walk.known.HeldBack(word) &&
                               (genitive = GenitiveOverAdjectives(walk)).has_value();
    if (const auto& rendering = walk.known.HeldBack(genitive ? *genitive : word)) {
      const bool alone = walk.gap == " " && walk.known.Lacks(word);
      std::string chosen = InCompanyBefore(walk, word).value_or(*rendering);
      const auto measured = walk.from == Language::kBelarusian && alone
                                ? GenitiveAfterComparative(walk.words, walk.at, chosen)
                                : std::nullopt;
      if (walk.from == Language::kBelarusian) {
        chosen = measured.value_or(
            LocativeAfterPreposition(walk.words, walk.at, chosen).value_or(chosen));
      }
      HoldBack(walk, word, chosen, genitive && !of_noun && !ends_a_phrase);
      if (alone) walk.unknown_end = walk.gap.size();
      if (measured) walk.measured_end = walk.gap.size();
      // The stages see where the noun ends the phrase of the adjectives before it.
      if (ends_a_phrase) {
        AddGap(walk.gap, SourceSince(walk.seen_end, walk.done), kGenitiveNoun);
        walk.seen_end = walk.done;
        walk.gap.clear();
        walk.verb_end = walk.genitive_end = walk.unknown_end = walk.dative_end =
            walk.comparative_end = walk.measured_end = walk.plural_end = std::string::npos;
      }
    } else {
      StreamWord(walk, word);
    }
  }

  /// Whether a word may be an adjective or a determiner before its noun: one that the analyser
  /// reads so, or one whose dictionary form ends as an adjective's, "працоўны", which it lacks.
  static bool MayStandBeforeItsNoun(std::string_view word, Language language) {
    Lexicon& lexicon = Lexicon::Of(language);
    if (lexicon.HasReadingWith(word, "<adj>") || lexicon.HasReadingWith(word, "<det>")) return true;
    constexpr std::string_view kAdjectiveEndings[] = {"ы"_cp, "і"_cp, "ый"_cp, "ий"_cp, "ой"_cp};
    return lexicon.Readings(ToLower(word)).empty() &&
           std::ranges::any_of(DictionaryForms(word, language), [&](const std::string& form) {
             return std::ranges::any_of(kAdjectiveEndings,
                                        [&](std::string_view end) { return form.ends_with(end); });
           });
  }

  /// The glossary's rendering of a word that the analyser lacks, in the company of a word a few
  /// before it in its clause: "дагавор куплі-продажу скасоўваецца" is "расторгается", where
  /// "рашэнне скасоўваецца" is "отменяется", and "продукция, производимая" "прадукцыя, якая
  /// вырабляецца", where a search is carried out.
  static std::optional<std::string> InCompanyBefore(const Walk& walk, const std::string& word) {
    constexpr size_t kMostWordsBack = 3;
    const Glossary& glossary = Glossary::Shipped();
    const std::string plain = PlainSpelling(word);
    if (!glossary.HasCompany(plain, walk.from)) return std::nullopt;
    if (std::optional<std::string> term = NamedEarlier(walk, plain)) {
      return Shown(word, std::move(*term));
    }
    for (size_t back = walk.at; back > 0 && walk.at - back < kMostWordsBack; --back) {
      const std::string_view earlier = walk.words[back - 1], later = walk.words[back];
      const std::string_view between(earlier.data() + earlier.size(), later.data());
      // A word that opens a clause looks back over its comma at a written form, whose number
      // tells a moment from a period: "з дня, калі" is "со дня, когда", where "на працягу
      // дзесяці дзён, калі" sets a condition, "если".
      const bool comma = back == walk.at && between == ", ";
      if (between != " " && between != "-" && !comma) break;
      const std::vector<std::string> forms = comma ? std::vector{PlainSpelling(ToLower(earlier))}
                                                   : DictionaryForms(earlier, walk.from);
      if (std::optional<std::string> term = glossary.TranslateAfter(plain, forms, walk.from)) {
        return Shown(word, std::move(*term));
      }
      // Over a comma only the word before it counts: "з дня яго абвяшчэння, калі" sets a
      // condition.
      if (comma) break;
    }
    // Or of the word that follows it, a verb's object, perhaps over its adjectives: "производит
    // вино" is "вырабляе віно", and "скасаваць працоўны дагавор" "расторгнуть трудовой договор".
    constexpr size_t kMostAdjectivesAhead = 2;
    for (size_t ahead = walk.at + 1;
         ahead < walk.words.size() && ahead - walk.at <= kMostAdjectivesAhead + 1; ++ahead) {
      const std::string_view here = walk.words[ahead - 1], later = walk.words[ahead];
      const std::string_view between(here.data() + here.size(), later.data());
      if (between != " ") break;
      if (std::optional<std::string> term =
              glossary.TranslateBefore(plain, DictionaryForms(later, walk.from), walk.from)) {
        return Shown(word, std::move(*term));
      }
      if (!MayStandBeforeItsNoun(later, walk.from)) break;
    }
    // Or of a word anywhere in its sentence: what "утрымліваецца" from wages is withheld.
    const std::map<std::string, size_t>& sentence = FormsOfTheSentence(walk);
    const std::vector<std::string> own = DictionaryForms(walk.written(), walk.from);
    const auto in_sentence = [&](const std::string& form) {
      const auto found = sentence.find(form);
      const size_t mine = std::ranges::count(own, form) > 0 ? 1 : 0;
      return found != sentence.end() && found->second > mine;
    };
    std::optional<std::string> term = glossary.TranslateInSentence(plain, in_sentence, walk.from);
    return term ? std::optional(Shown(word, std::move(*term))) : std::nullopt;
  }

  /// The glossary's rendering of a word in the company of one that its clause names earlier, which
  /// leads over its neighbours: "оформление товаров производится" is carried out, not made.
  static std::optional<std::string> NamedEarlier(const Walk& walk, const std::string& plain) {
    // Back over the word's clause alone, "продукции, которая производится" is made, and over no
    // more words than a clause of legislation holds, so that a text without commas costs no more
    // than one with them.
    constexpr size_t kMostWordsOfAClause = 24;
    const size_t start = std::max(walk.sentences.SentenceStart(walk.at),
                                  walk.at - std::min(walk.at, kMostWordsOfAClause));
    const auto named = [&](const std::string& form) {
      for (size_t at = walk.at; at > start; --at) {
        const std::string_view earlier = walk.words[at - 1], later = walk.words[at];
        if (Contains(std::string_view(earlier.data() + earlier.size(), later.data()), ',')) break;
        if (std::ranges::count(DictionaryForms(earlier, walk.from), form) > 0) return true;
      }
      return false;
    };
    return Glossary::Shipped().TranslateNamedEarlier(plain, named, walk.from);
  }

  /// How many words of the sentence of the word at `walk.at` have each dictionary form.
  static const std::map<std::string, size_t>& FormsOfTheSentence(const Walk& walk) {
    const size_t start = walk.sentences.SentenceStart(walk.at);
    Walk::SentenceForms& kept = walk.sentence_forms;
    if (kept.first == start) return kept.words;
    kept = {.first = start, .words = {}};
    for (size_t at = start; at < walk.words.size() && walk.sentences.SentenceStart(at) == start;
         ++at) {
      // Each form of a word once: the dictionaries give no form twice.
      for (std::string& form : DictionaryForms(walk.words[at], walk.from)) {
        ++kept.words[std::move(form)];
      }
    }
    return kept.words;
  }

  /// A glossary's term in place of `word`: capitalised as it is, its words apart.
  static std::string Shown(const std::string& word, std::string term) {
    ReplaceAll(term, "_", " ");
    return CasedLike(word, std::move(term));
  }

  /// A participle that follows its noun and comma reads as a clause where nothing else renders
  /// it, and where the glossary renders it as a noun: "Обучающиеся" are "Навучэнцы", but "лица,
  /// обучающиеся" are "асобы, якія навучаюцца".
  static void HoldBack(Walk& walk, const std::string& word, const std::string& rendering,
                       bool adjective_in_genitive) {
    const bool russian = walk.from == Language::kRussian;
    // An adjective held back right after a verb that takes an object opens that object: "превышает
    // установленный предел" is "перавышае ўстаноўленую мяжу", no limit that exceeds.
    const bool after_verb = walk.verb_end != std::string::npos &&
                            walk.verb_end + 1 == walk.gap.size() && walk.gap.back() == ' ';
    const bool as_noun = Glossary::Shipped().FormOf(word, walk.from).has_value();
    const bool as_clause = russian && walk.AfterACommaAt() &&
                           (RendersAsParticiple(word, rendering) || as_noun) &&
                           !IsSubjectOfWhatFollows(walk.words, walk.at);
    const size_t noun = as_clause ? NounOfParticipleAt(walk.words, walk.at - 1, word) : 0;
    const auto clause = as_clause ? RelativeClause(word, walk.words[noun]) : std::nullopt;
    const std::string in_tense =
        russian ? rendering : InTheTenseOfItsPlace(walk.sentences, walk.at, rendering);
    const auto predicate =
        russian ? std::nullopt : PredicativeForm(walk.sentences, walk.at, in_tense);
    if (clause) walk.open = OpenClause{noun, walk.at};
    walk.gap += clause      ? *clause
                : predicate ? *predicate
                            : AgreeingWithSubject(walk.sentences, walk.at, in_tense);
    // A Belarusian verb takes its object where its Russian rendering does: "прымаць меры". A
    // past one is left to the grammar, which reads "калі той парушыў" with its subject before it.
    const bool past =
        std::ranges::any_of(std::array{"л"_cp, "ла"_cp, "ло"_cp, "ли"_cp},
                            [&](std::string_view end) { return in_tense.ends_with(end); });
    const bool takes_an_object =
        russian ? TakesAnObject(word) : !past && !GovernsTheDative(word) && TakesAnObject(in_tense);
    if (!clause && (takes_an_object || (russian && after_verb && EndsAsAnAdjective(word)))) {
      walk.verb_end = walk.gap.size();
    }
    if (!clause && russian && IsPluralPredicate(word)) walk.plural_end = walk.gap.size();
    if (clause && TakesAnObjectAsParticiple(word)) walk.verb_end = walk.gap.size();
    if (!clause && !russian && GovernsTheDative(word)) walk.dative_end = walk.gap.size();
    if (adjective_in_genitive && !clause) walk.genitive_end = walk.gap.size();
    if (!russian && IsBelarusianComparative(word)) walk.comparative_end = walk.gap.size();
  }

  /// The stages see where a verb that they do not know stands before a word: its object is an
  /// accusative, "суд рассматривает дело" is "разглядае справу".
  void StreamWord(Walk& walk, const std::string& word) {
    const auto ends_at = [&](size_t end) {
      return end != std::string::npos && end + 1 == walk.gap.size() && walk.gap.back() == ' ';
    };
    const std::string_view mark = ends_at(walk.measured_end)      ? kMeasuredNumber
                                  : ends_at(walk.verb_end)        ? kBeforeObject
                                  : ends_at(walk.plural_end)      ? kPluralVerb
                                  : ends_at(walk.dative_end)      ? kBeforeDative
                                  : ends_at(walk.genitive_end)    ? kGenitiveBeforeNoun
                                  : ends_at(walk.unknown_end)     ? kUnknownWord
                                  : ends_at(walk.comparative_end) ? kAfterComparative
                                                                  : std::string_view("[]");
    // The blank before a number measured against stays in sight, so that the stages leave it
    // where they leave out the "за" before it.
    if (mark == kMeasuredNumber && walk.gap.starts_with(' ')) {
      stream_ += ' ';
      walk.gap.erase(0, 1);
    }
    // A sentence that ends in words held back ends in sight of the stages, which read each sentence
    // apart from the next: "Производство прекращается. Эксперт назначается." The held words then
    // mark nothing for a word of the next sentence.
    const std::string_view source = SourceSince(walk.seen_end, walk.written().data());
    constexpr std::string_view kSentenceEnd = ". ";
    const bool ends_a_sentence = walk.gap.size() > kSentenceEnd.size() &&
                                 walk.gap.ends_with(kSentenceEnd) && IsCapital(walk.written());
    if (ends_a_sentence) {
      AddGap(std::string_view(walk.gap).substr(0, walk.gap.size() - kSentenceEnd.size()), source);
      stream_ += kSentenceEnd;
    } else {
      AddGap(walk.gap, source, mark);
    }
    walk.seen_end = walk.done;
    walk.gap.clear();
    walk.verb_end = walk.genitive_end = walk.unknown_end = walk.dative_end = walk.comparative_end =
        walk.measured_end = walk.plural_end = std::string::npos;
    const std::string spelling = WithBelarusianLetters(word);
    if (OnlyForTheSentence(walk.sentences, walk.at, word, walk.from)) {
      // The stages read a word otherwise in capitals: their grammar takes "Кассационной жалобы"
      // for a dative and a plural, "Касацыйным скаргі". They see it in lower case, and a mark
      // before it gives the capital back.
      stream_ += "[]";
      held_.push_back({.text = "", .capital_after = true});
      stream_ += ToLower(spelling);
    } else {
      stream_ += spelling;
    }
  }

  /// Whether a word is an adjective capitalised only as the first of its sentence: no name, and
  /// no word in capitals. The stages read a noun there well, and sometimes better.
  static bool OnlyForTheSentence(const TextWords& sentences, size_t at, const std::string& word,
                                 Language from) {
    if (sentences.SentenceStart(at) != at || word.size() < 2 ||
        word.front() != ToUpper(word.front()) || word.substr(1) != ToLower(word.substr(1))) {
      return false;
    }
    const std::vector<Reading> readings = Lexicon::Of(from).Readings(word);
    return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<adj>") && !Contains(reading.output, "<np>");
    });
  }

  /// Whether a word begins with a capital letter.
  static bool IsCapital(std::string_view word) {
    return !word.empty() && IsLetter(word.front()) && word.front() == ToUpper(word.front()) &&
           word.front() != ToLower(word.front());
  }

  /// The source text from `begin` to `end`.
  static std::string_view SourceSince(const char* begin, const char* end) {
    return std::string_view(begin, end - begin);
  }

  /// Puts held text in the stream as `mark`, and names the ends of `source`, which it renders.
  void AddGap(std::string_view gap, std::string_view source, std::string_view mark = "[]") {
    constexpr std::string_view kPlainGaps[] = {"", " ", "-", ", ", ". ", "; ", ": ", "."};
    const size_t number = NumberAtStart(gap);
    if (number > 0 && number < gap.size()) {
      stream_ += gap.substr(0, number);
      gap.remove_prefix(number);
    }
    if (std::ranges::count(kPlainGaps, gap) > 0 || NumberAtStart(gap) == gap.size()) {
      stream_ += gap;
    } else {
      stream_ += mark;
      held_.push_back({.text = std::string(gap), .ends = EndsOf(source)});
    }
  }

  /// The length of a number after a blank at the start of a gap, with its blanks; 0 for none. The
  /// stages read it as a numeral: "статьи 284 Кодекса" is the genitive of one article. A number
  /// that a dash continues into a range, "статьи 1 - 5", stays held with it.
  static size_t NumberAtStart(std::string_view gap) {
    const auto digit = [](char sign) { return sign >= '0' && sign <= '9'; };
    if (!gap.starts_with(' ')) return 0;
    const size_t end = std::find_if_not(gap.begin() + 1, gap.end(), digit) - gap.begin();
    if (end <= 1) return 0;
    // The end of the text, a sentence, a line or a clause: "согласно статье 7.", "частью 2 статьи
    // 284". A comma may continue a list, "статьи 284, 285", which stays held with the number.
    if (end == gap.size() || std::string_view(".;:\r\n").find(gap[end]) != gap.npos) return end;
    if (gap[end] != ' ') return 0;
    const std::string_view rest = gap.substr(end + 1);
    const bool range =
        rest.starts_with('-') || rest.starts_with("\x96") || rest.starts_with("\x97");
    return range ? 0 : end + 1;
  }

  std::string& stream_;
  std::vector<Held>& held_;
};

MaskedSegment::MaskedSegment(std::string_view text, KnownWords& known, Language from) {
  Masker(*this).Mask(text, known, from);
}

std::optional<std::string> MaskedSegment::Unmask(std::string_view translation) const {
  std::string text;
  size_t restored = 0;
  bool capital = false;
  const auto add = [&](std::string_view part) {
    text += part;
    if (!capital) return;
    const auto letter = std::ranges::find_if(text.end() - part.size(), text.end(), IsLetter);
    if (letter != text.end()) *letter = ToUpper(*letter);
    capital = letter == text.end();
  };
  for (size_t open; (open = translation.find('[')) != translation.npos; ++restored) {
    const size_t close = translation.find(']', open);
    if (close == translation.npos || restored == held_.size()) return std::nullopt;
    add(translation.substr(0, open));
    add(held_[restored].text);
    capital = capital || held_[restored].capital_after;
    translation.remove_prefix(close + 1);
  }
  if (restored != held_.size()) return std::nullopt;
  add(translation);
  return text;
}

}  // namespace vrk::language
