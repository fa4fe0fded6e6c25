// The record store: the records (.dat), the pointers to them (.ptr) and the header (.hdr).
#include "builder/error.h"
#include "builder/output.h"
#include "builder/steps/steps.h"
#include "engine/vrk_zlib.h"
#include "platform/bytes.h"
#include "platform/file.h"

namespace vrk::builder {
namespace {

// Fields follow one another in the order of kCardFields with no names or lengths between them, so
// a reader needs the same table and the same field_count, which WriteHeader stores.
std::string EncodeRecord(const Act& act, uint32_t field_count) {
  std::string record;
  for (uint8_t row = 0; row < field_count; ++row) {
    const CardField& field = kCardFields[row];
    const std::vector<std::string_view> values = act.Values(FieldId{row});
    for (const std::string_view value : values) {
      record += field.IsString() ? Concat(value, '\0') : BinaryValue(field, value);
    }
    // Absent values still take their places, or later fields would shift: one zero byte for a
    // string, the full length for another type. A string field of count 3 holding only "ab"
    // becomes "ab" and three zero bytes. The difference is unsigned, so an act must have no more
    // values than field.count.
    record.append((field.count - values.size()) * (field.IsString() ? 1 : field.length), '\0');
  }
  return record;
}

}  // namespace

// Records are written one after another while their pointers gather in memory, to be saved once
// the record file is closed. The field count is checked first because EncodeRecord uses it to
// index kCardFields.
void WriteRecords(DatabaseJob& job) {
  const DatabaseOptions& options = job.database.options;
  if (options.field_count > kCardFieldCount) {
    throw BuildError("a card has no more than ", std::to_string(kCardFieldCount), " fields");
  }
  const std::string path = job.paths.base + ".dat";
  std::optional<File> records = File::Open(path, File::Mode::kCreate);
  CheckWritten(records.has_value(), path);

  std::string pointers;
  uint64_t offset = 0;
  for (const Act& act : job.database.acts) {
    std::string record = EncodeRecord(act, options.field_count);
    if (options.packed) record = PackBlock(record);
    // A pointer holds 32 bits of offset, so what matters is where a record starts, not where it
    // ends.
    if (offset > UINT32_MAX) throw BuildError("the records outgrow 4 GB; pack them");
    CheckWritten(records->WriteAt(offset, record), path);
    pointers += BytesOf(RecordPointer{.offset = static_cast<uint32_t>(offset),
                                      .length = static_cast<uint16_t>(record.size())});
    offset += record.size();
  }
  CheckWritten(records->Close(), path);
  WriteFile(job.paths.base + ".ptr", pointers);
  // WriteHeader copies the bank block to disk, so this must be noted before it runs.
  job.bank.records_packed = options.packed;
}

// The update numbers of the indexes stay 0: equal to the header's, they would excuse stale indexes.
void WriteHeader(DatabaseJob& job) {
  const DatabaseOptions& options = job.database.options;
  // Starts from what the earlier steps noted in job.bank and fills in the rest from the options; a
  // note made after this step would not reach the file.
  StoreHead head = {.bank = job.bank};
  SetFieldText(head.header.signature, kStoreSignatures[0]);
  head.header.record_count = job.database.acts.size();
  head.header.field_count = options.field_count;
  head.header.update_number = options.update_number;
  head.header.date = PackDate(options.date);
  SetFieldText(head.bank.tag, kBankTags[0]);
  head.bank.version = kBankVersion;
  head.bank.database_number = job.database.number;
  head.bank.has_additional_text_index = options.additional_text_index;
  head.bank.last_update_date = PackDate(options.last_update_date);
  WriteFile(job.paths.base + ".hdr", BytesOf(head));
}

}  // namespace vrk::builder
