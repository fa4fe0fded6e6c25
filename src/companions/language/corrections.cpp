#include "companions/language/corrections.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "companions/language/glossary.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/third_person.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Up to so many adjectives or determiners may stand between a word and its company.
constexpr size_t kMaxAdjectivesBetween = 2;

bool MayComeBetween(std::string_view reading) {
  return Contains(reading, "<adj>") || Contains(reading, "<det>");
}

/// The glossary's translation of `headword`, the word of `units[at]`, before a word of its company
/// that follows it, perhaps over adjectives: "настоящего Федерального закона".
std::optional<std::string> TermBeforeItsCompany(std::string_view stream,
                                                std::span<const Unit> units, size_t at,
                                                const std::string& headword, Language from) {
  for (size_t next = at + 1; next < units.size() && next <= at + 1 + kMaxAdjectivesBetween &&
                             NextToEachOther(stream, units[next - 1], units[next]);
       ++next) {
    const std::string_view follower = Before(units[next].Inside(stream), "/");
    auto term =
        Glossary::Shipped().TranslateBefore(headword, std::array{HeadwordOf(follower)}, from);
    if (term || !MayComeBetween(follower)) return term;
  }
  return std::nullopt;
}

/// The same after a word of its company, which looks back over adjectives and over a preposition
/// of the word's own: "в отношении", "опасность для общества".
std::optional<std::string> TermAfterItsCompany(std::string_view stream, std::span<const Unit> units,
                                               size_t at, const std::string& headword,
                                               Language from) {
  for (size_t back = at; back > 0 && at - back <= kMaxAdjectivesBetween &&
                         NextToEachOther(stream, units[back - 1], units[back]);
       --back) {
    const std::string_view before = Before(units[back - 1].Inside(stream), "/");
    auto term = Glossary::Shipped().TranslateAfter(headword, std::array{HeadwordOf(before)}, from);
    if (term) return term;
    const bool preposition = back == at && Contains(before, "<pr>");
    if (!MayComeBetween(before) && !preposition) break;
  }
  return std::nullopt;
}

/// The dictionary forms of the words of one sentence, and of each noun after a preposition, over
/// adjectives, that preposition's and the noun's joined by "_": "в надлежащем состоянии" gives "в",
/// "надлежащий", "состояние" and "в_состояние". They are counted once for the sentence, so that a
/// sentence of many words that look for their company anywhere in it costs no more than one walk.
class SentenceCompany {
 public:
  SentenceCompany(std::string_view stream, std::span<const Unit> units)
      : stream_(stream), units_(units) {}

  /// Whether `form` stands in the sentence of `units[at]` for a word other than that one.
  bool HoldsApartFrom(size_t at, const std::string& form) {
    if (at < first_ || at >= end_) Walk(at);
    const auto found = counts_.find(form);
    if (found == counts_.end()) return false;
    const std::vector<std::string>& own = own_[at - first_];
    return found->second > static_cast<size_t>(std::ranges::count(own, form));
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
/// "выманне" where a donor is named.
std::string WithTheirCompany(std::string_view stream, Language from) {
  const Glossary& glossary = Glossary::Shipped();
  if (!glossary.HasCompanies(from)) return std::string(stream);
  const std::vector<Unit> units = UnitsOf(stream);
  SentenceCompany sentence(stream, units);
  RewrittenStream result(stream);
  for (size_t i = 0; i < units.size(); ++i) {
    const std::string_view unit = units[i].Inside(stream);
    const std::string headword = HeadwordOf(Before(unit, "/"));
    if (!glossary.HasCompany(headword, from)) continue;
    std::optional<std::string> term = TermBeforeItsCompany(stream, units, i, headword, from);
    if (!term) term = TermAfterItsCompany(stream, units, i, headword, from);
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
    }
    std::string ranked =
        WithConjunctsAlike(WithSubjectFirst(WithTheCaseTheirHeadsGovern(WithoutLocativesAlone(
            WithSingularBeforeANumber(WithObjectsOfVerbs(WithDativesOfVerbs(WithAgreeingParticiples(
                WithAgreeingAdjectives(WithoutNominativesAfterPrepositions(read))))))))));
    return from == Language::kBelarusian
               ? WithCountedPlurals(WithNounsAfterNumerals(WithGenitivesOfTheirNouns(ranked)))
               : ranked;
  };
}

Filter Correction(Language from) {
  return [from, words = WordFilter(from, CorrectedWord)](std::string_view stream) mutable {
    std::string corrected = words(stream);
    if (from == Language::kBelarusian) {
      corrected = WithPersonalPronounsAfterPrepositions(WithDemonstrativesAlone(corrected));
    }
    corrected = WithCountedNouns(WithTheirCompany(corrected, from), from);
    corrected = WithDeterminersInTheGenderOfTheirNouns(corrected);
    if (from == Language::kBelarusian) corrected = WithCountedGenitives(corrected);
    if (from == Language::kRussian) {
      corrected = WithConjunctsOfAPluralAlike(WithFemininesAfterTheCommaInTheirCase(corrected));
    }
    corrected = WithGovernment(corrected, from);
    return from == Language::kRussian ? WithTheGenitiveOfFemininesAsWritten(corrected) : corrected;
  };
}

}  // namespace vrk::language
