/*
 * Narrows found documents to those with a given validity status by running date searches over
 * them. The overload for one database builds a query with a single date condition and passes the
 * records along as candidates. The overload for a mixed list runs it for each database and gathers
 * what is kept.
 */
#include "search/status_filter.h"

#include "engine/conditions.h"
#include "search/combsps.h"
#include "search/database_loop.h"
#include "search/execution.h"

namespace vrk {
namespace {

constexpr bool IsValidity(uint16_t status) {
  return status == VRK_LOST_FORCE || status == VRK_IN_FORCE || status == VRK_NOT_YET_IN_FORCE;
}

}  // namespace

Result<NumberList> FilterByStatus(Search& search, Db_NPA& database, NumberList records,
                                  uint16_t status, PackedDate today) {
  // An unknown status returns the records untouched, so deleted ones are not removed in that case.
  if (records.empty() || !IsValidity(status)) return {VRK_OK, std::move(records)};
  // The member pointer chooses which date block of an otherwise empty query gets the condition.
  const auto dated = [&](VrkDateBlock ZAPROS1::*block, uint16_t comparison, std::string_view date) {
    ZAPROS1 query{};
    query.*block = {VRK_AND, {DateEntry(VRK_AND, comparison, date)}};
    return SearchBd_One(search, database, query, &records);
  };
  const std::string day = PackedDateToText(today);

  // The comparisons decide the boundary days: a document that enters into force today is no longer
  // "not yet", and one that ends today has already lost force, while one that ends tomorrow has
  // not.
  if (status == VRK_NOT_YET_IN_FORCE) return dated(&ZAPROS1::D_vvod, VRK_GREATER, day);
  // The search itself leaves the documents without an end date out of an "ended by".
  if (status == VRK_LOST_FORCE) return dated(&ZAPROS1::D_end, VRK_LESS_OR_EQUAL, day);

  // Two searches, because the date test keeps an "or" from reaching outside the first range.
  Result<NumberList> ending_later = dated(&ZAPROS1::D_end, VRK_GREATER, day);
  if (!ending_later.ok()) return ending_later;
  Result<NumberList> endless = dated(&ZAPROS1::D_end, VRK_EQUAL, kNoEndDate);
  if (!endless.ok()) return endless;
  return {VRK_OK, CombSps_One(database, VRK_OR, endless.value, std::move(ending_later.value))};
}

Result<DocumentList> FilterByStatus(Search& search, DocumentList hits, uint16_t status,
                                    PackedDate today) {
  if (hits.empty() || !IsValidity(status)) return {VRK_OK, std::move(hits)};
  NumberList databases = GetNumBdFromSch(hits);
  Code last_failure = VRK_OK;
  const auto filter = [&](Db_NPA& database, const NumberList* records) {
    // One failing database does not stop the others; a later failure overwrites an earlier code.
    Result<NumberList> kept = FilterByStatus(search, database, *records, status, today);
    if (!kept.ok()) last_failure = kept.code;
    return kept;
  };
  DocumentList kept = SearchDatabases(search.engine, databases, &hits, filter).value;
  // Stored after the searches, from the copy taken before `hits` was filtered, so databases that
  // lost all their documents are still named.
  search.engine.results.numbers = std::move(databases);
  return {last_failure, std::move(kept)};
}

}  // namespace vrk
