// From registration numbers to documents and back, through the Reg_num indexes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/db_npa_n.h"
#include "engine/engine.h"
#include "engine/result.h"

namespace vrk {

/// The record with that number, in any letter case and cut at its first blank; 0 when there is
/// none. VRK_INDEX_MISSING when the index is damaged.
Result<uint32_t> GetNumZapFromRegNum(BtIndex& index, std::string_view reg_num);

/// The same through the database's own index, also VRK_INDEX_MISSING when there is none. The code
/// becomes the database's last error.
Result<uint32_t> GetNumZapFromRegNum(Engine& engine, Db_NPA& database, std::string_view reg_num);

/// The document of the first listed database that holds the number, each made current in turn. When
/// none does, the list is empty and the code is that of the last one, VRK_NOT_OPEN included.
Result<DocumentList> GetNumberFromRegNum(Engine& engine, std::string_view reg_num,
                                         const NumberList& databases);

/// For each number the document of the first open database that holds it; {0, 0} when none does or
/// the document is deleted. The last database asked for the last number becomes current, and the
/// code is VRK_INDEX_MISSING when it has no index. A damaged index gives that code and no list.
Result<DocumentList> GetNumZapFromRegNum_Sps(Engine& engine,
                                             std::span<const std::string_view> reg_nums);

/// The registration numbers of a database by record, for many lookups at the price of one walk.
class RegNumTable {
 public:
  /// Walks the database's open Reg_num index; VRK_INDEX_MISSING when it is damaged.
  static Result<RegNumTable> Read(BtIndex& index, const Db_NPA& database);

  /// The whole key; empty for a record that has none or does not exist.
  std::string_view Of(uint32_t record) const;

 private:
  size_t key_length_ = 0;
  std::string keys_;  ///< of record 1 and on, each with its padding
};

}  // namespace vrk
