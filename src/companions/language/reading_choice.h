// What the filters that choose among the readings of a stream share: a unit written anew with some
// of its readings, the agreement of a reading, the phrase that a preposition governs and the
// object of a verb in the dative.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {

/// A unit of the stream written anew with those of `readings` that `keep` takes, in their order.
template <typename Keep>
std::string WithReadings(std::string_view unit, std::span<const std::string_view> readings,
                         Keep keep) {
  std::string kept(Before(unit, "/"));
  for (const std::string_view reading : readings) {
    if (keep(reading)) kept += Concat("/", reading);
  }
  return kept;
}

/// The same with all of them.
std::string WithReadings(std::string_view unit, std::span<const std::string_view> readings);

/// A unit written anew with those of its readings that `keep` takes, where it has some of those and
/// some others to set aside; nothing where `keep` takes all of them or none, which leaves the
/// stages nothing to choose.
template <typename Keep>
std::optional<std::string> NarrowedTo(std::string_view unit,
                                      std::span<const std::string_view> readings, Keep keep) {
  const auto kept = std::ranges::count_if(readings, keep);
  if (kept == 0 || static_cast<size_t>(kept) == readings.size()) return std::nullopt;
  return WithReadings(unit, readings, keep);
}

/// The gender, number and case of a noun's or an adjective's reading, as its tags: "<m><sg><ins>";
/// a plural has no gender. Empty for a reading without them.
std::string AgreementOf(std::string_view reading);

/// Whether two units stand in one phrase: a blank apart, joined as the parts of a compound are,
/// "учебно-воспитательное", or over one word alone that the analyser lacks, "иную оплачиваемую
/// должность".
bool InOnePhrase(std::string_view stream, const Unit& first, const Unit& second);

/// The noun that follows `units[at]` in a stream of the stages after the bilingual dictionary, over
/// up to `most_adjectives` adjectives, each a blank after the word before it, as their source
/// analyses read; nothing where another word comes first or a source analysis does not `fit`.
template <typename Fits>
std::optional<size_t> SourceNounAfter(std::string_view stream, std::span<const Unit> units,
                                      size_t at, size_t most_adjectives, Fits fits) {
  for (size_t next = at + 1; next < units.size() && next <= at + 1 + most_adjectives; ++next) {
    if (!NextToEachOther(stream, units[next - 1], units[next])) break;
    const std::string_view source = Before(units[next].Inside(stream), "/");
    if (!fits(source)) break;
    if (IsNounReading(source)) return next;
    if (!IsAdjectiveReading(source)) break;
  }
  return std::nullopt;
}

/// Whether every reading of a unit is a preposition's.
bool IsPreposition(std::span<const std::string_view> readings);

/// The units of the phrase that the preposition `units[at]` governs, up to and with its noun:
/// adjectives, participles, numerals and the parts of a compound, "в специальное
/// учебно-воспитательное учреждение". Empty where no noun ends it within a few words.
std::vector<size_t> GovernedPhrase(std::string_view stream, std::span<const Unit> units, size_t at);

/// Whether a reading may be read as a dative.
bool IsDativeReading(std::string_view reading);

/// The noun that a verb's dative object ends in, from `first` over up to `most_adjectives`
/// adjectives that may be datives: "паведамляе падатковым органам". A pronoun may read as a noun,
/// and is left as the stages read it.
std::optional<size_t> DativeNounAfter(std::string_view stream, std::span<const Unit> units,
                                      size_t first, size_t most_adjectives);

/// The animacy tag of a noun's first reading, "<nn>" or "<aa>", which its adjectives take in the
/// accusative: "налоговые органы", but "местных жителей".
std::string AnimacyOf(std::span<const std::string_view> noun);

/// A unit with its dative readings alone, read as accusatives, which the other language's verb
/// governs. An adjective's animacy of either kind, "<an>", becomes its noun's.
std::string AsAccusative(std::string_view unit, std::span<const std::string_view> readings,
                         std::string_view animacy);

}  // namespace vrk::language
