// Finding the documents that link to a given one. The registration number must be normalised.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace vrk {

/// The slots that an .obr index of this database is searched for, in the order of the codes.
NumberList SlotsToSearch(const Db_NPA& database, const NumberList& codes);

/// The records that are not deleted, ascending. VRK_DB_ON_BASE with an .obr index answers with
/// records of the base database.
Result<NumberList> GetBackSv_One(Engine& engine, const Db_NPA& database, const NumberList& codes,
                                 std::string_view reg_num);

struct LinkingDocuments {
  Result<DocumentList> found;  ///< the last database's code, and the documents of all sound ones
  bool complete = true;        ///< whether all were sound
};

/// Makes each listed database that is open current in turn. A document that both VRK_DB_ACTS and
/// VRK_DB_COURT hold is listed once, from the one searched first.
LinkingDocuments FindLinkingDocuments(Engine& engine, const NumberList& codes,
                                      std::string_view reg_num, const NumberList& databases);

}  // namespace vrk
