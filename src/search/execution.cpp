#include "search/execution.h"

#include "fulltext/text_search.h"
#include "platform/file_watch.h"
#include "search/database_loop.h"
#include "search/evaluation.h"
#include "search/fields/field_search.h"
#include "search/hit_list.h"

namespace vrk {
namespace {

bool IsAlone(const NumberList& databases, uint32_t number) {
  return databases.size() == 1 && databases[0] == number;
}

bool HasPracticeFilter(const ZAPROS1& query) {
  return query.practice == '0' || query.practice == '1';
}

Result<DocumentList> SearchEach(Search& search, ZAPROS1& query, const NumberList& databases,
                                const DocumentList* restriction, bool filter_practice) {
  search.international_alone = IsAlone(databases, VRK_DB_INTERNATIONAL);
  const auto search_one = [&](Db_NPA& database, const NumberList* records) {
    Result<NumberList> hits = SearchBd_One(search, database, query, records);
    if (!filter_practice || hits.value.empty()) return hits;
    return SearchBd_Actual_PPrakt(search.engine, database, query, &hits.value);
  };
  // Repeating a search must not change its answer, and a later one must not lean on this one.
  StartTxtSearch(search.full_text);
  Result<DocumentList> found =
      SearchDatabases(search.engine, databases, restriction, search_one, IfExcluded::kSkip);
  StartTxtSearch(search.full_text);
  return found;
}

}  // namespace

Result<NumberList> SearchBd_One(Search& search, Db_NPA& database, ZAPROS1& query,
                                const NumberList* restriction) {
  search.engine.cancel.Clear();
  // The files that the search reads, such as the list of deleted documents, are taken as they
  // stood when it began, at the cost of one read of the kernel's change notices.
  const WatchRound round;
  Result<Bitset> found = EvaluateQuery(search, database, query);
  ReleaseTitleIndex(search.full_text, database);
  return ListHits(search.engine, database, std::move(found), restriction);
}

Result<DocumentList> SearchBd(Search& search, ZAPROS1& query, const NumberList& databases,
                              const DocumentList* restriction) {
  return SearchEach(search, query, databases, restriction,
                    IsAlone(databases, VRK_DB_PRACTICE) && HasPracticeFilter(query));
}

Result<DocumentList> SearchBd_Classic(Search& search, ZAPROS1& query, const NumberList& databases,
                                      const DocumentList* restriction) {
  ResetLastTxtQuery(search.full_text);
  return SearchEach(search, query, databases, restriction, false);
}

Result<NumberList> SearchBd_Actual_PPrakt(Engine& engine, const Db_NPA& database,
                                          const ZAPROS1& query, const NumberList* restriction) {
  if (!HasPracticeFilter(query)) return {VRK_NO_PRACTICE_FILTER};
  return ListHits(engine, database, SearchCodeIdx_PPrakt(engine, database, query.practice - '0'),
                  restriction);
}

}  // namespace vrk
