// The back references of a database, turned round from the link fields of its cards.
#include "builder/index_writer.h"
#include "builder/output.h"
#include "builder/steps/steps.h"
#include "engine/field_index.h"
#include "engine/link_types.h"
#include "engine/words.h"
#include "platform/bytes.h"
#include "platform/text.h"

namespace vrk::builder {
namespace {

constexpr const IndexedField& kBackSv = Field("Back_sv");

struct Link {
  std::string target;  ///< the key of the document linked to
  uint32_t record;     ///< of the linking document
  // The place of the link's type in kLinkTypes, not the type's code.
  uint32_t slot;
};

// The links of all acts, type by type and within a type by record. A target repeated in a field
// gives a link each time, and an empty one gives none. Records count from 1, so the act at index 0
// is record 1.
std::vector<Link> LinksOf(const std::vector<Act>& acts) {
  std::vector<Link> links;
  for (uint32_t slot = 0; slot < std::size(kLinkTypes); ++slot) {
    const FieldId field = IdOfField(kLinkTypes[slot].card_field);
    for (uint32_t i = 0; i < acts.size(); ++i) {
      for (const std::string_view target : acts[i].Values(field)) {
        if (!target.empty()) links.push_back({LowerFirstWord(target), i + 1, slot});
      }
    }
  }
  return links;
}

void WriteIndexForm(const DatabaseJob& job) {
  IndexWriter index(kBackSv.key);
  for (const Link& link : LinksOf(job.database.acts)) {
    // The shift binds tighter than the bar: the slot stands above the low kRecordBits bits and the
    // record within them. Slot 2 and record 5 give 2 * 2^kRecordBits + 5.
    index.Add(link.target, link.slot << kRecordBits | link.record);
  }
  index.Write(Concat(job.paths.base, kBackReferenceExtension));
}

// Writes a row for each link and enters the row's number in the index under the target. The index
// belongs to the caller, who writes it after this returns.
void WriteTableForm(const DatabaseJob& job, IndexWriter& back_sv) {
  const std::string path = Concat(job.paths.base, kLinkTableExtension);
  std::optional<BtFile> table = BtFile::Create(path, sizeof(LinkTableRecord));
  CheckWritten(table.has_value(), path);
  for (const Link& link : LinksOf(job.database.acts)) {
    LinkTableRecord row = {.code = kLinkTypes[link.slot].code};
    // The linking act's own number; its record less 1 is its index again.
    SetFieldText(row.reg_num, job.database.acts[link.record - 1].Value("Reg_num"));
    const std::optional<uint32_t> row_number = table->BtAddRecord(BytesOf(row));
    CheckWritten(row_number.has_value(), path);
    back_sv.Add(link.target, *row_number);
  }
  CheckWritten(table->Close(), path);
}

}  // namespace

// No database opens without Back_sv, so beside an .obr it is written empty.
void WriteBackReferences(DatabaseJob& job) {
  IndexWriter back_sv(kBackSv.key);
  if (job.database.options.back_references == BackReferences::kIndex) {
    WriteIndexForm(job);
  } else {
    WriteTableForm(job, back_sv);
  }
  back_sv.Write(FieldIndexPath(job.paths.base, kBackSv));
}

}  // namespace vrk::builder
