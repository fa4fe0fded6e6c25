// Searches of one database by a single list of entries, without a query record. SearchDatabases
// makes each a search of several.
//
// A list is read up to its first empty entry, however long it is; unlike a block of a query, it has
// no size that could end it. Each search clears the cancel flag first and answers the records that
// are not deleted, ascending; only those of `restriction`, unless that is null.
#pragma once

#include <cstdint>

#include "engine/db_npa_n.h"
#include "engine/lists.h"
#include "engine/result.h"
#include "search/search.h"

namespace vrk {

/// The first entry's operator becomes an "and"; the comparisons count as given.
Result<NumberList> SearchTerm_One(Engine& engine, const Db_NPA& database, MASKA_Code* codes,
                                  const NumberList* restriction);

/// Likewise. Finds nothing in a database that lacks that VrkClassification.
Result<NumberList> SearchIdxRub_One(Engine& engine, const Db_NPA& database, MASKA_IdxRub* rubrics,
                                    const NumberList* restriction, uint16_t classification);

/// Words of the texts, with their operators as given.
Result<NumberList> SearchTextBd_One(Search& search, Db_NPA& database, MASKA* words,
                                    const NumberList* restriction);

}  // namespace vrk
