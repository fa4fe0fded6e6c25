#include "search/database_loop.h"

#include <algorithm>

#include "search/combsps.h"

namespace vrk {
namespace {

void Append(DocumentList& list, uint16_t database, const NumberList& records) {
  list.resize(list.size() + records.size());
  std::ranges::transform(records, list.end() - records.size(), [&](uint32_t record) {
    return ENRec{database, record};
  });
}

}  // namespace

Result<DocumentList> SearchDatabases(Engine& engine, const NumberList& databases,
                                     const DocumentList* restriction, const DatabaseSearch& search,
                                     IfExcluded if_excluded) {
  Result<DocumentList> all;
  for (const uint32_t number : databases) {
    Db_NPA* const database = engine.databases.Select(number);
    if (database == nullptr) continue;
    const NumberList share = restriction ? RecordsOf(*restriction, number) : NumberList();
    if (restriction && share.empty() && if_excluded == IfExcluded::kSkip) continue;

    Result<NumberList> hits = search(*database, restriction ? &share : nullptr);
    all.code = hits.code;
    Append(all.value, number, hits.value);
    engine.results.numbers = std::move(hits.value);
  }
  return all;
}

}  // namespace vrk
