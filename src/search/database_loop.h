// The loop that turns a search of one database into a search of several.
#pragma once

#include <functional>

#include "engine/db_npa_n.h"
#include "engine/engine.h"
#include "engine/lists.h"
#include "engine/result.h"

namespace vrk {

/// Searches one database, within the given record numbers unless those are null.
using DatabaseSearch = std::function<Result<NumberList>(Db_NPA&, const NumberList* restriction)>;

/// What becomes of a database of which the restriction names no document.
enum class IfExcluded { kSearch, kSkip };

/// Makes each listed database that is open current in turn, searches it within its share of
/// `restriction`, if there is one, and joins the hits. A failure does not end the loop: the code is
/// that of the last database searched, and the value holds the hits of all. That database's hits
/// also stay in the host's buffer of numbers.
Result<DocumentList> SearchDatabases(Engine& engine, const NumberList& databases,
                                     const DocumentList* restriction, const DatabaseSearch& search,
                                     IfExcluded if_excluded = IfExcluded::kSearch);

}  // namespace vrk
