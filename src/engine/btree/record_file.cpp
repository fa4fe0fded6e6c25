/*
 * Stores numbered fixed-size records behind an 18-byte header, which is held in memory and reaches
 * the disk only through WriteHeader, which Close calls too. Freed records form a linked list that
 * starts in the header, and BtNewRecord takes from it before it hands out a number at the end.
 * Reads of a read-only file try a window of neighbouring records first. The first failure is kept
 * in error_, but it does not stop later calls.
 */
#include "engine/btree/record_file.h"

#include <algorithm>

#include "platform/bytes.h"

namespace vrk {
namespace {

constexpr uint32_t kWindowBytes = 64 * 1024;

/// How far a read may lie from the window and still count as the same walk going on.
constexpr uint32_t kNearRecords = 3;

}  // namespace

std::optional<BtFile> BtFile::Open(std::string_view path, BtAccess access) {
  std::optional<File> file =
      File::Open(path, access == BtAccess::kReadOnly ? File::Mode::kRead : File::Mode::kReadWrite);
  if (!file) return std::nullopt;
  BtFile opened(std::move(*file), path, access);
  if (!opened.file_.ReadAt(0, WritableBytesOf(opened.header_))) {
    opened.Fail(BtError::kRead);
  } else if (opened.record_size() < sizeof(uint32_t)) {
    // A freed record must have room for the 4-byte number of the next one.
    opened.Fail(BtError::kRecordTooSmall);
  } else {
    // A partial record at the end is not counted: 1554 bytes with records of 512 give (1554 - 18)
    // / 512 = 3.
    opened.last_record_ = (opened.file_.Size() - sizeof(BtFileHeader)) / opened.record_size();
  }
  return opened;
}

std::optional<BtFile> BtFile::Create(std::string_view path, uint16_t record_size) {
  std::optional<File> file = File::Open(path, File::Mode::kCreate);
  if (!file) return std::nullopt;
  return Create(std::move(*file), path, record_size);
}

BtFile BtFile::Create(File file, std::string_view path, uint16_t record_size) {
  BtFile created(std::move(file), path, BtAccess::kReadWrite);
  created.header_.record_size = record_size;
  if (created.WriteHeader() && record_size < sizeof(uint32_t)) {
    created.Fail(BtError::kRecordTooSmall);
  }
  return created;
}

bool BtFile::BtReadRecord(uint32_t record, std::span<char> buffer) {
  if (buffer.size() != record_size()) return Fail(BtError::kRecordSizeMismatch);
  if (record == 0) return Fail(BtError::kNoRecord);
  if (record > last_record_) return Fail(BtError::kRead);
  if (access_ == BtAccess::kReadOnly && ReadAhead(record)) {
    window_.copy(buffer.data(), buffer.size(), size_t{record - window_first_} * record_size());
    return true;
  }
  return file_.ReadAt(OffsetOf(record), buffer) || Fail(BtError::kRead);
}

/// Answers whether the window holds the record, after moving it along when the reads do.
bool BtFile::ReadAhead(uint32_t record) {
  const uint32_t held = window_.size() / record_size();
  if (record >= window_first_ && record - window_first_ < held) return true;

  const auto near = [&](uint32_t other) {
    return other != 0 && std::max(record, other) - std::min(record, other) <= kNearRecords;
  };
  // Two misses at most 3 records apart, such as 10 and 12, start a window. A lone jump leaves the
  // old window in place.
  const uint32_t previous = std::exchange(last_miss_, record);
  const bool beside_window = held > 0 && (near(window_first_) || near(window_first_ + held - 1));
  if (!beside_window && !near(previous)) return false;

  const uint32_t span = std::max(kWindowBytes / record_size(), 1u);
  const bool forwards = record > (beside_window ? window_first_ : previous);
  // Backwards the window ends at the record: with a span of 128, record 200 makes it begin at 73,
  // and record 50 at 1.
  window_first_ = forwards ? record : record - std::min(record, span) + 1;
  window_.resize(size_t{std::min(span, last_record_ - window_first_ + 1)} * record_size());
  // After a failure here the caller reads the single record, and that read decides whether an
  // error is recorded.
  if (!file_.ReadAt(OffsetOf(window_first_), window_)) window_.clear();
  return !window_.empty();
}

bool BtFile::BtWriteRecord(uint32_t record, std::string_view bytes) {
  if (bytes.size() != record_size()) return Fail(BtError::kRecordSizeMismatch);
  if (record == 0) return Fail(BtError::kNoRecord);
  if (!file_.WriteAt(OffsetOf(record), bytes)) return Fail(BtError::kWrite);
  last_record_ = std::max(last_record_, record);
  return true;
}

std::optional<uint32_t> BtFile::BtAddRecord(std::string_view bytes) {
  const std::optional<uint32_t> record = BtNewRecord();
  return record && BtWriteRecord(*record, bytes) ? record : std::nullopt;
}

std::optional<uint32_t> BtFile::BtNewRecord() {
  const uint32_t freed = header_.first_free;
  if (freed == BtFileHeader::kNoRecord) {
    const uint32_t record = header_.next_record++;
    // The number counts at once, though the file does not grow until the record is written.
    last_record_ = std::max(last_record_, record);
    return record;
  }
  uint32_t next_freed = 0;
  if (freed == 0 || !file_.ReadAt(OffsetOf(freed), WritableBytesOf(next_freed))) {
    Fail(BtError::kRead);
    return std::nullopt;
  }
  // Changed only once the link has been read. With a list of 7 and then 4, record 7 begins with 4,
  // so 7 is answered and 4 becomes the first.
  header_.first_free = next_freed;
  --header_.free_count;
  return freed;
}

bool BtFile::BtFreeRecord(uint32_t record) {
  if (record == 0 || record >= header_.next_record) return Fail(BtError::kNoRecord);
  // The last record is cut off instead of listed: with next_record 9, freeing 8 leaves next_record
  // at 8 and last_record_ at 7.
  if (record == header_.next_record - 1) {
    if (!file_.Truncate(OffsetOf(record))) return Fail(BtError::kWrite);
    header_.next_record = record;
    last_record_ = record - 1;
    return true;
  }
  const uint32_t next_freed = header_.first_free;
  // Written before the header changes, so a failed write leaves the list's head and count as they
  // were.
  if (!file_.WriteAt(OffsetOf(record), BytesOf(next_freed))) return Fail(BtError::kWrite);
  header_.first_free = record;
  ++header_.free_count;
  return true;
}

bool BtFile::WriteHeader() {
  return access_ == BtAccess::kReadOnly || file_.WriteAt(0, BytesOf(header_)) ||
         Fail(BtError::kWrite);
}

bool BtFile::Sync() { return file_.Sync() || Fail(BtError::kFlush); }

bool BtFile::Close() {
  const bool written = WriteHeader();
  return (file_.Close() || Fail(BtError::kClose)) && written;
}

bool BtFile::Fail(BtError error) {
  if (error_ == BtError::kNone) error_ = error;
  return false;
}

uint64_t BtFile::OffsetOf(uint32_t record) const {
  // Widened before multiplying, since 5000000 records of 1024 bytes pass 32 bits. Record 0 would
  // wrap around, so callers rule it out first.
  return sizeof(BtFileHeader) + uint64_t{record - 1} * record_size();
}

}  // namespace vrk
