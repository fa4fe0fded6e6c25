#include "companions/language/corrections.h"

#include <array>
#include <span>
#include <unordered_map>

#include "companions/language/glossary.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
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

/// The dictionary forms of the words of the sentence of `units[at]` but its own, and of each noun
/// after a preposition, over adjectives, that preposition's and the noun's joined by "_": "в
/// надлежащем состоянии" gives "в", "надлежащий", "состояние" and "в_состояние".
std::vector<std::string> CompanyInTheSentence(std::string_view stream, std::span<const Unit> units,
                                              size_t at) {
  const auto source = [&](size_t of) { return Before(units[of].Inside(stream), "/"); };
  const auto ends_a_sentence = [&](size_t of) { return Contains(source(of), "<sent>"); };
  size_t first = at;
  while (first > 0 && !ends_a_sentence(first - 1)) --first;
  std::vector<std::string> forms;
  std::string preposition;  // the last one, while only adjectives follow it
  for (size_t word = first; word < units.size() && !ends_a_sentence(word); ++word) {
    const std::string_view reading = source(word);
    const std::string headword = HeadwordOf(reading);
    if (word != at) forms.push_back(headword);
    if (!preposition.empty() && word != at && IsNounReading(reading)) {
      forms.push_back(Concat(preposition, "_", headword));
    }
    if (Contains(reading, "<pr>")) {
      preposition = headword;
    } else if (!MayComeBetween(reading)) {
      preposition.clear();
    }
  }
  return forms;
}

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
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view unit = units[i].Inside(stream);
    const std::string headword = HeadwordOf(Before(unit, "/"));
    if (!glossary.HasCompany(headword, from)) continue;
    std::optional<std::string> term = TermBeforeItsCompany(stream, units, i, headword, from);
    if (!term) term = TermAfterItsCompany(stream, units, i, headword, from);
    if (!term) {
      term = glossary.TranslateInSentence(headword, CompanyInTheSentence(stream, units, i), from);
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
    std::string ranked = WithSubjectFirst(WithGenitiveAfterItsPrepositions(
        WithoutLocativesAlone(WithSingularBeforeANumber(WithObjectsOfVerbs(
            WithDativesOfVerbs(WithAgreeingParticiples(WithAgreeingAdjectives(words(stream)))))))));
    return from == Language::kBelarusian ? WithCountedPlurals(ranked) : ranked;
  };
}

Filter Correction(Language from) {
  return [from, words = WordFilter(from, CorrectedWord)](std::string_view stream) mutable {
    std::string corrected = WithCountedNouns(WithTheirCompany(words(stream), from), from);
    return WithGovernment(corrected, from);
  };
}

}  // namespace vrk::language
