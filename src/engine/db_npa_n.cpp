/*
 * Opens the three files of a record store and reads single records from it into the shared card. A
 * record number leads to an entry in the pointer file, which gives the place and length of the
 * record in the data file; the bytes are inflated if the store is packed and then decoded. The
 * header read on opening decides both the packing and the number of fields, so OpenBd has to
 * succeed before GetRec can.
 */
#include "engine/db_npa_n.h"

#include <algorithm>

#include "engine/field_table.h"
#include "engine/make_path.h"
#include "engine/vrk_zlib.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// The base database has no store to count, so it gets room for every record an index can name.
constexpr uint32_t kBaseRecordCount = kMaxRecordCount;

// Relies on the first three rows of kCardFields being the fields that Fields::kLeading promises.
constexpr uint32_t kLeadingFieldCount = 3;

bool IsOneOf(std::string_view text, std::span<const std::string_view> known) {
  return std::ranges::find(known, text) != known.end();
}

bool IsStoreHead(const StoreHead& head, std::string_view ini_path) {
  if (head.bank.database_number == VRK_DB_BASE) return true;
  if (!IsOneOf(FieldText(head.header.signature), kStoreSignatures)) {
    if (HostProgramName() == "huzk.exe") {
      ShowMessage(
          Concat("БД имеет старую структуру или неверные метаданные для БД: "_cp, ini_path));
    }
    return false;
  }
  return head.bank.version == kBankVersion && IsOneOf(FieldText(head.bank.tag), kBankTags);
}

}  // namespace

Code Db_NPA::ReadPaths(std::string_view ini_path) {
  if (!FileExists(ini_path)) return SetLastError(VRK_FILE_MISSING);
  paths_ = ReadDatabasePaths(ini_path);
  return SetLastError(VRK_OK);
}

Code Db_NPA::OpenBd(std::string_view ini_path) {
  CloseBd();
  if (ReadPaths(ini_path) != VRK_OK) return last_error_;
  const Code code = OpenStore(ini_path);
  // CloseBd resets the last error to VRK_OK, so the code is stored only after it.
  if (code != VRK_OK) CloseBd();
  return SetLastError(code);
}

Code Db_NPA::OpenStore(std::string_view ini_path) {
  const std::optional<File> head_file = File::Open(MakePathByFlags(paths_.base, ".hdr"));
  pointers_ = File::Open(MakePathByFlags(paths_.base, ".ptr"));
  records_ = File::Open(MakePathByFlags(paths_.base, ".dat"));
  // The object may have held another store before, whose header must not show through when the new
  // file is too short.
  head_ = {};
  if (!head_file || !pointers_ || !records_) return VRK_BAD_STORE;
  const bool whole = head_file->ReadAt(0, WritableBytesOf(head_));
  if (!IsStoreHead(head_, ini_path) || !whole) return VRK_BAD_STORE;
  const uint64_t records = pointers_->Size() / sizeof(RecordPointer);
  // Tested on the 64-bit count, before RecCount narrows it to 32 bits.
  if (records > kMaxRecordCount) return VRK_BAD_STORE;
  pointer_file_time_ = pointers_->LastWriteTime();
  record_count_ = RecCount();
  return VRK_OK;
}

// The folders, the header and record_count_ stay as they were; the empty pointers_ is what makes
// GetRec refuse from now on.
void Db_NPA::CloseBd() {
  pointers_.reset();
  records_.reset();
  current_record_ = 0;
  last_error_ = VRK_OK;
}

Code Db_NPA::OpenAsBase(std::string_view ini_path) {
  // Number and size are set before the ini file is looked for, so they hold even if
  // VRK_FILE_MISSING is answered.
  head_.bank.database_number = VRK_DB_BASE;
  record_count_ = kBaseRecordCount;
  return ReadPaths(ini_path);
}

Code Db_NPA::GetRec(uint32_t record, Fields fields) {
  RecordPointer pointer;
  // The pointer is read before the card is cleared, which is why a missing record leaves the card
  // untouched. Zero is ruled out before record - 1 is formed.
  if (!pointers_ || record < 1 || record > record_count_ ||
      !pointers_->ReadAt(uint64_t{record - 1} * sizeof pointer, WritableBytesOf(pointer))) {
    return SetLastError(VRK_BAD_RECORD);
  }
  cards_.ClearCard();
  // Reset first, so that neither a damaged record nor a partial read passes for a full card.
  // Another database can overwrite the shared card later without changing this number.
  current_record_ = 0;
  const uint32_t stored = head_.header.field_count;
  const bool all = fields == Fields::kAll;
  if (!ReadCard(pointer, all ? stored : std::min(stored, kLeadingFieldCount))) {
    return SetLastError(VRK_BAD_RECORD);
  }
  if (all) current_record_ = record;
  return SetLastError(VRK_OK);
}

bool Db_NPA::ReadCard(RecordPointer pointer, size_t field_count) {
  const std::span<char> buffer = cards_.record_buffer();
  if (head_.bank.records_packed != 1) {
    // The length comes from the file, so it is compared with the buffer before any byte is read
    // into it.
    return pointer.length <= buffer.size() &&
           records_->ReadAt(pointer.offset, buffer.first(pointer.length)) &&
           cards_.Decode({buffer.data(), pointer.length}, field_count);
  }
  std::string packed(pointer.length, '\0');
  if (!records_->ReadAt(pointer.offset, packed)) return false;
  const std::optional<std::string_view> record = UnpackBlock(packed, buffer);
  return record && cards_.Decode(*record, field_count);
}

uint32_t Db_NPA::RecCount() {
  SetLastError(pointers_ ? VRK_OK : VRK_BAD_RECORD);
  // The division drops an incomplete pointer at the end of the file.
  return pointers_ ? pointers_->Size() / sizeof(RecordPointer) : 0;
}

std::string Db_NPA::GetTextName(uint32_t record) const {
  return Concat(paths_.text_folder, SplitPath(paths_.base).name, ".",
                std::to_string(TextVolumeOf(record)));
}

// The volumes take thirty records each. Once all are in use, they take ten more each, round and
// round.
uint32_t TextVolumeOf(uint32_t record) {
  constexpr uint32_t kFirstShare = 30, kLaterShare = 10;
  constexpr uint32_t kFirstRound = kTextVolumes * kFirstShare;
  const uint32_t index = record - 1;
  // Records 1 to 30 go to volume 1, 31 to 2 and 29970 to 999. Then record 29971 starts again at
  // volume 1 and 29981 goes to 2; after 9990 more records the round repeats, so 39961 is back in
  // volume 1.
  return 1 + (index < kFirstRound ? index / kFirstShare
                                  : (index - kFirstRound) / kLaterShare % kTextVolumes);
}

std::string CopyRegNum(const VrkCard& card) { return std::string(FieldText(card.Reg_num)); }

}  // namespace vrk
