/*
 * Reads and writes selection files: a packed header of 414 bytes, then records of one fixed size
 * without separators. VibOpenRead loads the records into one string, operator[] and Append
 * translate between its bytes and VibRecord by way of kRecordFields, and Bytes puts the header
 * back in front for saving. Content goes whole into a temporary file first, which then replaces
 * the old file under its write lock or gets a name that is still free. Whoever changes a file must
 * hold the lock from before the read, or changes saved in between are lost.
 */
#include "search/selections/selection_file.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <vector>

#include "platform/bytes.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kSignature = "VORSK 3.00 =VIB=DALT 1997 \xFE \r\n";
// The signature has 30 characters. The two left out are the closing line break, so a file that
// differs only there is still accepted.
constexpr size_t kComparedSignatureBytes = 28;

/// The largest file whose records a read takes. A new title is written into a copy of the whole
/// file, and a larger one is refused rather than copied.
constexpr uint64_t kLargestSelection =
    sizeof(VibHeader) + kSelectionRecordLimit * static_cast<size_t>(VibFormat::kExtended);

struct RecordField {
  std::string_view VibRecord::*text;
  size_t size;
  VibFormat smallest_format;  ///< that has the field
};

// The order here is the order in the file, and the sizes of a format's fields must add up to its
// value: 4 + 13 = 17 for kPlain, 4 + 10 + 5 + 13 = 32 for kExtended. Fields are chosen by
// comparing formats as numbers, so a new format must fit into that order.
constexpr RecordField kRecordFields[] = {
    {&VibRecord::database, VibRecord::kDatabaseSize, VibFormat::kPlain},
    {&VibRecord::date, VibRecord::kDateSize, VibFormat::kExtended},
    {&VibRecord::update, VibRecord::kUpdateSize, VibFormat::kExtended},
    {&VibRecord::reg_num, VibRecord::kRegNumSize, VibFormat::kShort},
};

// Takes the optional as File::Open returns it, so that callers need no check of their own for a
// file that does not open.
std::optional<VibHeader> ReadHeader(const std::optional<File>& file) {
  VibHeader header{};
  if (!file || !file->ReadSomeAt(0, WritableBytesOf(header)) ||
      !BytesOf(header).starts_with(kSignature.substr(0, kComparedSignatureBytes))) {
    return std::nullopt;
  }
  return header;
}

/// Random names first, then numbered ones.
std::vector<std::string> CandidateNames(uint32_t update_number) {
  constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr uint32_t kRandomNames = 10, kNumberedNames = 100;
  std::minstd_rand random(std::random_device{}());
  std::vector<std::string> names(kRandomNames, "vibXXXXXX");
  for (std::string& name : names) {
    for (char& c : name) c = c == 'X' ? kCharacters[random() % kCharacters.size()] : c;
  }
  // Update number 123 gives "vib00123.000" to "vib00123.099". Random and numbered names alike
  // begin with "vib", without which ScanSelections would pass the file over.
  for (uint32_t k = 0; k < kNumberedNames; ++k) {
    names.push_back(Concat("vib", ZeroPadded(update_number, 5), ".", ZeroPadded(k, 3)));
  }
  return names;
}

/// Puts a complete copy in the file's place, so that a failure leaves the file as it was.
Code ReplaceWith(WriteLock& lock, std::string_view bytes) {
  std::optional<TemporaryFile> beside = TemporaryFile::CreateBeside(lock.path());
  if (!beside) return VRK_FILE_MISSING;
  if (!beside->file().WriteAt(0, bytes)) return VRK_WRITE_FAILED;
  return beside->Replace(lock) ? VRK_OK : VRK_WRITE_FAILED;
}

}  // namespace

std::optional<VibHeader> ReadVibHeader(std::string_view path) {
  return ReadHeader(File::Open(path));
}

Code CodeOf(const WriteLock& lock) {
  switch (lock.status()) {
    case WriteLock::Status::kHeld:
    // Nothing stands in the way of a file that does not exist yet: Save creates it.
    case WriteLock::Status::kAbsent:
      return VRK_OK;
    case WriteLock::Status::kBusy:
      return VRK_FILE_BUSY;
    case WriteLock::Status::kRefused:
      return VRK_FILE_MISSING;
  }
  return VRK_FILE_MISSING;
}

Code VibSetTitle(std::string_view path, std::string_view title) {
  WriteLock lock = WriteLock::Take(path);
  if (!lock.permits_writing()) return CodeOf(lock);
  const std::optional<File> file = File::Open(path);
  std::optional<VibHeader> header = ReadHeader(file);
  if (!header) return VRK_FILE_MISSING;
  if (file->Size() > kLargestSelection) return VRK_NO_MEMORY;
  std::string bytes(file->Size(), '\0');
  if (!file->ReadAt(0, bytes)) return VRK_WRITE_FAILED;
  SetFieldText(header->title, title);
  // Only the header changes. The bytes after it are carried over as they are, so the format of the
  // records need not be known.
  return ReplaceWith(lock, bytes.replace(0, sizeof(VibHeader), BytesOf(*header)));
}

Db_Viborka Db_Viborka::VibCreate(std::string_view title, std::string_view database_path,
                                 VibFormat format) {
  VibHeader header{};
  SetFieldText(header.signature, kSignature);
  SetFieldText(header.database_path, database_path);
  SetFieldText(header.title, title);
  return Db_Viborka(header, format);
}

Result<std::optional<Db_Viborka>> Db_Viborka::VibOpenRead(std::string_view path, VibFormat format) {
  const std::optional<File> file = File::Open(path);
  const std::optional<VibHeader> header = ReadHeader(file);
  if (!header) return {VRK_FILE_MISSING};

  Db_Viborka selection(*header, format);
  const uint64_t count = header->count;
  // A file shorter than the header has no body; without the maximum the unsigned subtraction would
  // wrap to a huge size.
  const uint64_t body = std::max(file->Size(), sizeof(VibHeader)) - sizeof(VibHeader);
  for (const VibFormat other : {VibFormat::kShort, VibFormat::kPlain, VibFormat::kExtended}) {
    // Only an exact fit counts. With a count of 10, a body of 320 bytes opened as kPlain is
    // marked, being ten records of 32 bytes, and one of 170 is not.
    selection.holds_other_format_ |=
        other != format && count > 0 && body == count * static_cast<size_t>(other);
  }
  const size_t record_size = selection.RecordSize();
  // With a count of 10, a body of 100 bytes gives 5 plain records, and the 15 bytes left over are
  // dropped. The limit is checked before the resize, so that a damaged count cannot ask for the
  // memory.
  const uint64_t records = std::min(count, body / record_size);
  if (records > kSelectionRecordLimit) return {VRK_NO_MEMORY};
  selection.records_.resize(records * record_size);
  if (!file->ReadAt(sizeof(VibHeader), selection.records_)) return {VRK_FILE_MISSING};
  return {VRK_OK, std::move(selection)};
}

VibRecord Db_Viborka::operator[](size_t i) const {
  VibRecord record;
  size_t at = i * RecordSize();
  for (const RecordField& field : kRecordFields) {
    if (format_ < field.smallest_format) continue;
    record.*field.text = FieldText({&records_[at], field.size});
    at += field.size;
  }
  return record;
}

void Db_Viborka::Append(const VibRecord& record) {
  for (const RecordField& field : kRecordFields) {
    if (format_ < field.smallest_format) continue;
    // A longer text loses its end and a shorter one is filled up with zero bytes. Each record thus
    // takes exactly RecordSize() bytes, on which size(), operator[] and RemoveIf rely.
    const std::string_view text = (record.*field.text).substr(0, field.size);
    records_.append(text).append(field.size - text.size(), '\0');
  }
}

std::string Db_Viborka::Bytes() const {
  VibHeader header = header_;
  // The count in header_ is still the one from the file, or zero for a new selection, so it is
  // taken from the records in memory.
  header.count = size();
  return Concat(BytesOf(header), records_);
}

Code Db_Viborka::Save(WriteLock& lock) const {
  // A rename asks only the folder; the lock has asked the file's own write protection.
  const Code code = CodeOf(lock);
  return code == VRK_OK ? ReplaceWith(lock, Bytes()) : code;
}

Result<std::string> Db_Viborka::SaveUnderNewName(std::string_view folder,
                                                 uint32_t update_number) const {
  // The content is written whole beside the names first, so that a crash leaves no part of it
  // under one of them.
  const std::vector<std::string> names = CandidateNames(update_number);
  // The first name serves only to point at the folder; the file may end up under any of them.
  std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(JoinPath(folder, names[0]));
  if (!staged) return {VRK_FILE_MISSING};
  if (!staged->file().WriteAt(0, Bytes())) return {VRK_WRITE_FAILED};
  for (const std::string& name : names) {
    std::string path = JoinPath(folder, name);
    // No later name is shorter than this one, so none of them would fit either.
    if (path.size() >= sizeof(vib_name::path)) break;  // The host could not be told the name.
    if (staged->PutUnderNewName(path)) return {VRK_OK, std::move(path)};
    // Only a name already taken leads on to the next one. errno has to be read before another call
    // can change it.
    if (errno != EEXIST) return {VRK_WRITE_FAILED};
  }
  return {VRK_FILE_MISSING};
}

}  // namespace vrk
