// Writing a list of documents of several databases into a selection file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "search/selections/selection_file.h"

namespace vrk {

/// Documents of one database that are written together.
struct Batch {
  size_t source;  ///< a slot, or kBaseSource
  NumberList records;

  static constexpr size_t kBaseSource = kMaxDatabases;
};

enum class WithBase : bool { kNo, kYes };

/// A batch for each open database that the list names, in slot order, and then one for the base
/// database when it is paired.
std::vector<Batch> BatchesByDatabase(const OpenSet& databases, const DocumentList& list,
                                     WithBase with_base);

/// A batch for each document whose database is open, the last document first.
std::vector<Batch> BatchesInReverse(const OpenSet& databases, const DocumentList& list);

struct PutRequest {
  std::string_view path;    ///< empty, when creating, asks for a new name
  std::string_view folder;  ///< where a file under a new name goes
  std::string_view title;   ///< of a new file
  uint16_t mode;            ///< a VrkPutMode
  VibFormat format;
  bool keeps_on_base = false;  ///< VRK_DB_ON_BASE is stored as itself in every mode
  WriteLock* held = nullptr;   ///< the file's lock, when the caller holds it already
};

/// Applies the mode to the first batch, adds or removes the others likewise, and saves the file
/// once, holding its write lock from before the file is read. A failure of any batch ends the put
/// with its code, and no file is written: a put changes a file as a whole or not at all. The value
/// is the path of the file written, and empty when none was.
Result<std::string> PutSelection(Engine& engine, const PutRequest& request,
                                 const std::vector<Batch>& batches);

}  // namespace vrk
