#include "companions/language/corrections.h"

#include <array>
#include <unordered_map>

#include "companions/language/glossary.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Each word that the glossary translates otherwise before or after a word of its company, in that
/// translation: "настоящего Кодекса" is "гэтага Кодэкса", and "гэтага Кодэкса" "настоящего
/// Кодекса", whereas "настоящий" elsewhere is "сапраўдны". Up to two adjectives or determiners may
/// come between, "настоящего Федерального закона". The stages then make the word agree with its
/// noun, as they do "этой статье", "гэтым артыкуле". A verb takes its object for company:
/// "содержать своих детей" is "утрымліваць", where "содержать сведения" is "змяшчаць". A word of
/// a row that holds after its company looks back over the same: "в отношении" is "у дачыненні".
std::string WithTheirCompany(std::string_view stream, Language from) {
  constexpr size_t kMaxAdjectivesBetween = 2;
  const Glossary& glossary = Glossary::Shipped();
  if (!glossary.HasCompanies(from)) return std::string(stream);
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view unit = units[i].Inside(stream);
    const std::string_view source = Before(unit, "/");
    const std::string headword = HeadwordOf(source);
    if (!glossary.HasCompany(headword, from)) continue;
    const auto may_come_between = [](std::string_view word) {
      return Contains(word, "<adj>") || Contains(word, "<det>");
    };
    std::optional<std::string> term;
    for (size_t next = i + 1; next < units.size() && next <= i + 1 + kMaxAdjectivesBetween &&
                              NextToEachOther(stream, units[next - 1], units[next]);
         ++next) {
      const std::string_view follower = Before(units[next].Inside(stream), "/");
      term = glossary.TranslateBefore(headword, std::array{HeadwordOf(follower)}, from);
      if (term || !may_come_between(follower)) break;
    }
    for (size_t back = i; !term && back > 0 && i - back <= kMaxAdjectivesBetween &&
                          NextToEachOther(stream, units[back - 1], units[back]);
         --back) {
      const std::string_view before = Before(units[back - 1].Inside(stream), "/");
      term = glossary.TranslateAfter(headword, std::array{HeadwordOf(before)}, from);
      // A preposition of the word's own comes between too: "опасность для общества".
      const bool preposition = back == i && Contains(before, "<pr>");
      if (!may_come_between(before) && !preposition) break;
    }
    if (!term) continue;
    // The first of the dictionaries' translations has the tags that they all have.
    const std::string_view targets = unit.substr(source.size());
    const std::string_view target = targets.empty() ? targets : Before(targets.substr(1), "/");
    std::optional<std::string> rendering = NounAs(source, *term, from);
    if (!rendering && !target.empty()) rendering = AdjectiveAs(source, target, *term, from);
    if (!rendering && !target.empty()) rendering = VerbAs(source, target, *term, from);
    if (!rendering) rendering = PrepositionAs(source, *term, from);
    if (!rendering) continue;
    result.Replace(units[i], Concat(source, "/", *rendering));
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
