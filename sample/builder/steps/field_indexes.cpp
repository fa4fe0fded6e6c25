// The B-tree indexes over card fields and words, and the plain lists of records.
#include <cstdio>
#include <cstdlib>

#include "builder/index_writer.h"
#include "builder/steps/steps.h"
#include "engine/field_index.h"
#include "engine/make_path.h"
#include "engine/words.h"
#include "platform/bytes.h"

namespace vrk::builder {
namespace {

using Keys = std::vector<std::string>;

constexpr struct {
  std::string_view mark;
  std::string_view file_name;
} kRecordLists[] = {
    {"Deleted", kDeletedIndexName}, {"Form", "frm.id1"}, {"Ist_form", "ist_frm.id1"}};

// The key's form follows the field's type: a date becomes the bytes of its packed number, a string
// its first word in lower case, and anything else its binary value.
std::string KeyOf(const CardField& field, std::string_view value) {
  if (field.type == CardFieldType::kDate) return std::string(BytesOf(PackDate(value)));
  return field.IsString() ? LowerFirstWord(value) : BinaryValue(field, value);
}

/// A text that sorts like Ur_s, Ur_s_org and the first D_pr.
std::string CombinedSortKey(const Act& act) {
  const auto number = [&](std::string_view field) {
    return std::strtoul(std::string(act.Value(field)).c_str(), nullptr, 10);
  };
  // Zero-padded hexadecimal of fixed width makes the order of the texts the order of the numbers.
  // Ur_s 10 and Ur_s_org 255 give "0000000a00ff", followed by eight digits for the date; an empty
  // number counts as 0.
  char key[Field("Komb_vod").key.length + 1];
  std::snprintf(key, sizeof key, "%08x%04x%08x", static_cast<uint32_t>(number("Ur_s")),
                static_cast<uint16_t>(number("Ur_s_org")), PackDate(act.Value("D_pr")));
  return key;
}

// Komb_vod is computed from other fields and Code_akt is split into words; any other field gives
// one key for each value that is not empty, so an act without values adds none.
Keys KeysOf(const Act& act, std::string_view index_name) {
  if (index_name == "Komb_vod") return {CombinedSortKey(act)};
  if (index_name == "Code_akt") return WordKeys(act.Value(index_name));
  const FieldId id = IdOfField(index_name);
  Keys keys;
  for (const std::string_view value : act.Values(id)) {
    if (!value.empty()) keys.push_back(KeyOf(DescribeField(id), value));
  }
  return keys;
}

}  // namespace

void WriteFieldIndexes(DatabaseJob& job) {
  for (const IndexedField& field : kFieldTable) {
    // Text is indexed by WriteTextWordVolumes or WriteFullTextIndexes, depending on the index
    // type.
    if (field.name == "Text" || field.name == "Back_sv") continue;
    IndexWriter index(field.key);
    uint32_t record = 0;
    for (const Act& act : job.database.acts) index.AddRecord(KeysOf(act, field.name), ++record);
    index.Write(FieldIndexPath(job.paths.base, field));
  }
}

void WriteRecordLists(DatabaseJob& job) {
  for (const auto& [mark, file_name] : kRecordLists) {
    IndexWriter list(kRecordListKey);
    uint32_t record = 0;
    for (const Act& act : job.database.acts) {
      ++record;
      // The list's key is the record number itself, so an entry tells no more than that the mark
      // is a number other than 0.
      if (AsciiToInt(act.Value(mark)) != 0) list.Add(BytesOf(record), record);
    }
    list.Write(MakePathByFlags(job.paths.base, file_name));
  }
}

void WriteTextWordVolumes(DatabaseJob& job) {
  if (IndexConfig{.type = job.database.options.index_type}.UsesFullTextLibrary()) return;
  const std::vector<Act>& acts = job.database.acts;
  // Declared outside the loop over volumes, so each volume goes on where the one before stopped:
  // volume 2 starts at kRecordsPerWordVolume + 1, and the last may hold fewer records.
  uint32_t record = 1;
  for (uint32_t volume = 1; volume <= WordVolumeCount(acts.size()); ++volume) {
    IndexWriter index(Field("Text").key);
    for (; record <= acts.size() && record <= volume * kRecordsPerWordVolume; ++record) {
      index.AddRecord(WordKeys(WithBody(acts[record - 1])->text), record);
    }
    index.Write(WordVolumePath(job.paths.base, volume));
  }
}

}  // namespace vrk::builder
