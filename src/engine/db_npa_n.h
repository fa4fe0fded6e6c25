// One database: its folders and its record store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/card_buffer.h"
#include "engine/configuration.h"
#include "engine/field_table.h"
#include "engine/result.h"
#include "engine/store_format.h"
#include "platform/file.h"

namespace vrk {

/// The most records that a store may hold: an index keeps a record number in kRecordBits bits, so a
/// later record would be taken for an earlier one.
inline constexpr uint32_t kMaxRecordCount = (1u << kRecordBits) - 1;

/// Reads cards into the shared card buffer, which must outlive it. Nothing here writes a store.
/// Every operation that answers a code also keeps it as the last error.
class Db_NPA {
 public:
  enum class Fields {
    kAll,
    kLeading,  ///< Reg_num, Vid_akt and Org_pr only
  };

  explicit Db_NPA(CardBuffer& cards) : cards_(cards) {}

  /// Reads the folders from the database's ini file; VRK_FILE_MISSING when there is none.
  Code ReadPaths(std::string_view ini_path);

  /// Reads the folders and opens the store; VRK_FILE_MISSING or VRK_BAD_STORE leave it closed. A
  /// store of more than kMaxRecordCount records is refused as damaged.
  Code OpenBd(std::string_view ini_path);
  void CloseBd();

  /// Reads the folders only, and takes the number and the fixed size of the base database.
  Code OpenAsBase(std::string_view ini_path);

  /// Reads a record, counted from 1, into the card. VRK_BAD_RECORD leaves the card as it was when
  /// there is no such record, and cleared when the record is damaged.
  Code GetRec(uint32_t record, Fields fields = Fields::kAll);

  /// The number of records that the pointer file holds now; 0 and an error when it is closed.
  uint32_t RecCount();

  /// The path of the library or archive that holds the texts of a record.
  std::string GetTextName(uint32_t record) const;

  /// The card last read, from whichever database.
  const VrkCard& card() const { return cards_.card(); }

  const DatabasePaths& paths() const { return paths_; }
  const BdHeader& header() const { return head_.header; }
  const BdBankBlock& bank() const { return head_.bank; }
  uint16_t number() const { return head_.bank.database_number; }

  /// As it was when the store opened; every bitset over the database has this size.
  uint32_t record_count() const { return record_count_; }

  /// The record that the card last received in full from this database; 0 for none.
  uint32_t current_record() const { return current_record_; }

  /// An index belongs to the store when it bears this date.
  DosTime pointer_file_time() const { return pointer_file_time_; }

  Code last_error() const { return last_error_; }
  Code SetLastError(Code code) { return last_error_ = code; }

  /// How many documents are deleted, once somebody has counted them.
  std::optional<uint32_t> deleted_count;

 private:
  Code OpenStore(std::string_view ini_path);
  bool ReadCard(RecordPointer pointer, size_t field_count);

  CardBuffer& cards_;
  DatabasePaths paths_;
  StoreHead head_{};
  std::optional<File> pointers_;
  std::optional<File> records_;
  DosTime pointer_file_time_ = DosTime::kUnknown;
  uint32_t record_count_ = 0;
  uint32_t current_record_ = 0;
  Code last_error_ = VRK_OK;
};

inline constexpr uint32_t kTextVolumes = 999;

/// The number, from 1 to kTextVolumes, of the library or archive that holds the texts of a record.
uint32_t TextVolumeOf(uint32_t record);

/// The registration number on a card.
std::string CopyRegNum(const VrkCard& card);

}  // namespace vrk
