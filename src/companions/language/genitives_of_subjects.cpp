// The genitive that follows the noun opening a Belarusian sentence.

#include <algorithm>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {

std::string WithGenitivesOfOpeningNouns(std::string_view stream) {
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto common_noun = [](std::string_view reading) {
    return IsNounReading(reading) && !Contains(reading, "<np>");
  };
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    const bool opens = at == 1 || Contains(units[at - 2].Inside(stream), "<sent>");
    if (!opens || !NextToEachOther(stream, units[at - 1], units[at])) continue;
    const std::vector<std::string_view> head = ReadingsOf(stream, units[at - 1]);
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const size_t genitives = std::ranges::count_if(own, genitive);
    if (head.empty() || !std::ranges::all_of(head, common_noun) ||
        std::ranges::none_of(head, nominative) || own.empty() ||
        !std::ranges::all_of(own, common_noun) || genitives == 0 || genitives == own.size()) {
      continue;
    }
    result.Replace(units[at], WithReadings(units[at].Inside(stream), own, genitive));
  }
  return result.Whole();
}

}  // namespace vrk::language
