// Reading the three kinds of stored list over all open databases.
//
// Each read makes every database current in turn. Its code is that of the last database, and its
// value holds the documents of all that succeeded. A file that does not open, or is no selection,
// gives VRK_FILE_MISSING.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace vrk {

/// The documents of one database that are not deleted, in file order.
Result<NumberList> GetSelectionOf(Engine& engine, const Db_NPA& database, std::string_view path);

/// The same for every open database in slot order, and then for the paired base database.
Result<DocumentList> GetSelection(Engine& engine, std::string_view path);

/// A list with text updates. `side_table` receives what the VrkSideTable asks for, and stays empty
/// when the file has no records of that kind.
Result<DocumentList> GetUpdateList(Engine& engine, std::string_view path, uint16_t mode,
                                   std::string& side_table);

/// A working list: the reverse of the file's order, across all databases.
Result<DocumentList> GetWorkingList(Engine& engine, std::string_view path);

}  // namespace vrk
