// Running a ZAPROS1 on one database or on several.
//
// A run normalises the query, and the changes stay: see VrkSearchBd_One in vrk_bd.h.
#pragma once

#include "engine/db_npa_n.h"
#include "engine/lists.h"
#include "engine/result.h"
#include "search/search.h"

namespace vrk {

/// The records that meet the query and are not deleted, ascending; only those of `restriction`,
/// unless that is null. Clears the cancel flag first.
Result<NumberList> SearchBd_One(Search& search, Db_NPA& database, ZAPROS1& query,
                                const NumberList* restriction);

/// The hits of each listed database that is open and that the restriction, if any, names. The code
/// is that of the last one searched, and the value holds the hits of all that succeeded. A search
/// of VRK_DB_PRACTICE alone also takes the practice filter.
Result<DocumentList> SearchBd(Search& search, ZAPROS1& query, const NumberList& databases,
                              const DocumentList* restriction = nullptr);

/// As SearchBd, without the practice filter and with every text condition prepared afresh.
Result<DocumentList> SearchBd_Classic(Search& search, ZAPROS1& query, const NumberList& databases,
                                      const DocumentList* restriction = nullptr);

/// The records whose practice code is the query's; VRK_NO_PRACTICE_FILTER when it names none.
Result<NumberList> SearchBd_Actual_PPrakt(Engine& engine, const Db_NPA& database,
                                          const ZAPROS1& query, const NumberList* restriction);

}  // namespace vrk
