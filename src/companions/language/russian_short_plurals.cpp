// Belarusian passive participles in "-ны" and "-ты" that are the predicate of a plural subject
// after them, in the Russian short plural.
#include <algorithm>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Up to so many adjectives may stand between the participle and its subject.
constexpr size_t kMostAdjectives = 2;

/// The Russian tags of a passive participle from which its number and case begin, and those of the
/// short plural that take their place.
constexpr std::string_view kPassive = "<pp><pasv>";
constexpr std::string_view kShortPlural = "<pp><pasv><short><mfn><pl>";

/// Whether a unit is a Belarusian passive participle in the masculine nominative singular, which
/// is written as the plural's short form: "даведзены".
bool IsMasculineParticiple(std::string_view source) {
  return Contains(source, "<vblex>") && Contains(source, kPassive) && Contains(source, "<m>") &&
         Contains(source, "<sg><nom>");
}

/// Whether the word after the participle at `at`, over up to two adjectives in the nominative
/// plural, is a noun in the nominative plural: the subject of which the participle is said.
bool PluralSubjectFollows(std::string_view stream, std::span<const Unit> units, size_t at) {
  const auto plural_nominative = [](std::string_view source) {
    return Contains(source, "<pl><nom>");
  };
  return SourceNounAfter(stream, units, at, kMostAdjectives, plural_nominative).has_value();
}

}  // namespace

std::string WithShortPluralsBeforeTheirSubjects(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 0; at < units.size(); ++at) {
    const std::string_view inside = units[at].Inside(stream);
    const std::string_view source = Before(inside, "/");
    const size_t slash = source.size();
    if (slash >= inside.size() || !IsMasculineParticiple(source) ||
        !PluralSubjectFollows(stream, units, at)) {
      continue;
    }
    const std::string_view target = inside.substr(slash + 1);
    const size_t passive = target.find(kPassive);
    if (passive == target.npos) continue;
    result.Replace(units[at], Concat(source, "/", target.substr(0, passive), kShortPlural));
  }
  return result.Whole();
}

}  // namespace vrk::language
