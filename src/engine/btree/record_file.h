// A file of fixed-size records: a data file, or the pages of an index.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/btree/error.h"
#include "platform/file.h"

namespace vrk {

#pragma pack(push, 1)
struct BtFileHeader {
  static constexpr uint32_t kNoRecord = 0xFFFFFFFF;

  uint32_t first_free = kNoRecord;  ///< a freed record begins with the number of the next
  uint32_t free_count = 0;
  uint32_t root = 0;  ///< of an index; 0 for an empty tree
  uint16_t record_size = 0;
  uint32_t next_record = 1;
};
#pragma pack(pop)
static_assert(sizeof(BtFileHeader) == 18);

enum class BtAccess { kReadOnly, kReadWrite };

/// Records are numbered from 1. An operation that fails answers false or nothing and leaves its
/// reason in error(), where the first reason stays. A writer must call Close or WriteHeader.
class BtFile {
 public:
  /// Nothing when the file does not open. A file whose header is cut short opens with an error.
  static std::optional<BtFile> Open(std::string_view path, BtAccess access);

  /// Creates or empties the file.
  static std::optional<BtFile> Create(std::string_view path, uint16_t record_size);

  /// The same in an empty file that is open already.
  static BtFile Create(File file, std::string_view path, uint16_t record_size);

  /// `buffer` and `bytes` have the size of a record.
  [[nodiscard]] bool BtReadRecord(uint32_t record, std::span<char> buffer);
  [[nodiscard]] bool BtWriteRecord(uint32_t record, std::string_view bytes);
  std::optional<uint32_t> BtAddRecord(std::string_view bytes);

  /// Takes a freed record, or else the next one at the end of the file.
  std::optional<uint32_t> BtNewRecord();
  [[nodiscard]] bool BtFreeRecord(uint32_t record);

  /// In a read-only file the header is never written.
  [[nodiscard]] bool WriteHeader();
  [[nodiscard]] bool Sync();
  [[nodiscard]] bool Close();

  const std::string& path() const { return path_; }
  uint16_t record_size() const { return header_.record_size; }
  uint32_t root() const { return header_.root; }
  void set_root(uint32_t page) { header_.root = page; }

  /// The highest record that is in the file or has been handed out.
  uint32_t last_record() const { return last_record_; }

  BtError error() const { return error_; }

  /// Keeps the reason of a failure and answers false.
  bool Fail(BtError error);

 private:
  BtFile(File file, std::string_view path, BtAccess access)
      : file_(std::move(file)), path_(path), access_(access) {}

  uint64_t OffsetOf(uint32_t record) const;
  bool ReadAhead(uint32_t record);

  File file_;
  std::string path_;
  BtAccess access_;
  BtFileHeader header_;
  uint32_t last_record_ = 0;
  BtError error_ = BtError::kNone;

  // A walk in key order meets the pages of most indexes nearly in file order, so a read-only file
  // fetches neighbouring records with one system call.
  std::string window_;
  uint32_t window_first_ = 0;
  uint32_t last_miss_ = 0;
};

}  // namespace vrk
