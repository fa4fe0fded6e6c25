// The format of selection files, and a file's content in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/result.h"
#include "platform/write_lock.h"

namespace vrk {

#pragma pack(push, 1)
struct VibHeader {
  char signature[31];
  char database_path[128];  ///< for whoever looks at the file; never read
  uint32_t count;           ///< an upper bound: the file may end earlier
  char title[251];
};
#pragma pack(pop)
static_assert(sizeof(VibHeader) == 414);

/// The kinds of record, by their size. A file does not say which one it holds.
enum class VibFormat : size_t {
  kShort = 13,     ///< the registration number alone; written for other programs, never read
  kPlain = 17,     ///< database, registration number
  kExtended = 32,  ///< database, date and number of the last text update, registration number
};

/// The most records that a file may give. Record numbers take 19 bits, so this is every document
/// of 32 databases of the greatest size: more than any installation holds. A count beyond it, in
/// a file that is long enough, is damage, and reading by it would take gigabytes and minutes.
inline constexpr uint64_t kSelectionRecordLimit = uint64_t{1} << 24;

/// A record's fields as texts. Those that its format lacks are empty.
struct VibRecord {
  static constexpr size_t kDatabaseSize = 4, kDateSize = 10, kUpdateSize = 5, kRegNumSize = 13;

  std::string_view database;
  std::string_view date;
  std::string_view update;
  std::string_view reg_num;
};

/// The header of a selection file; nothing for a file that does not open or is of another kind.
std::optional<VibHeader> ReadVibHeader(std::string_view path);

/// What a put answers for a lock that does not let it write.
Code CodeOf(const WriteLock& lock);

/// Changes the title, in a complete copy that takes the file's place, so that a failure leaves the
/// file as it was. VRK_FILE_MISSING for a file that is no writable selection, VRK_FILE_BUSY when
/// other writers keep it.
Code VibSetTitle(std::string_view path, std::string_view title);

/// A selection in memory. Changes reach the disk all at once or not at all, so that no failure
/// can cost the user what a file held before.
class Db_Viborka {
 public:
  /// A new selection without records.
  static Db_Viborka VibCreate(std::string_view title, std::string_view database_path,
                              VibFormat format);

  /// The whole records that the file holds, up to its header's count. VRK_FILE_MISSING for a file
  /// that does not open or is of another kind, VRK_NO_MEMORY for one that would give more than
  /// kSelectionRecordLimit records; the value is then empty.
  static Result<std::optional<Db_Viborka>> VibOpenRead(std::string_view path, VibFormat format);

  VibFormat format() const { return format_; }
  size_t size() const { return records_.size() / RecordSize(); }

  /// The views last until the next change.
  VibRecord operator[](size_t i) const;

  /// Whether the file's size shows records of another format, which a change would destroy.
  bool holds_other_format() const { return holds_other_format_; }

  void Append(const VibRecord& record);
  void Clear() { records_.clear(); }

  template <typename Predicate>
  void RemoveIf(Predicate drop) {
    std::string kept;
    for (size_t i = 0; i < size(); ++i) {
      if (!drop(i)) kept.append(records_, i * RecordSize(), RecordSize());
    }
    records_ = std::move(kept);
  }

  /// Creates or replaces the file of the lock, which the caller holds from before it read the
  /// file. A failure (CodeOf the lock, VRK_FILE_MISSING, VRK_WRITE_FAILED) leaves it as it was.
  Code Save(WriteLock& lock) const;

  /// Creates a file in `folder` under a name that nothing bears yet, and answers its path.
  /// `update_number` goes into the name when no random one is free.
  Result<std::string> SaveUnderNewName(std::string_view folder, uint32_t update_number) const;

 private:
  Db_Viborka(const VibHeader& header, VibFormat format) : header_(header), format_(format) {}

  size_t RecordSize() const { return static_cast<size_t>(format_); }
  std::string Bytes() const;

  VibHeader header_;
  VibFormat format_;
  std::string records_;
  bool holds_other_format_ = false;
};

}  // namespace vrk
