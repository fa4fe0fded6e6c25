#include "search/selections/resolution.h"

#include "engine/field_index.h"
#include "engine/words.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kReportName = "Vib_err.err";
constexpr std::string_view kReportHeading = "\r\nОтсутсвующие документы\r\n\r\n"_cp;

/// Other writers may leave anything in the thirteenth byte, so a number that is not found whole is
/// tried without it.
std::optional<BtItem> FindRegNum(BtIndex& index, std::string_view reg_num) {
  if (reg_num.empty()) return std::nullopt;
  const std::optional<BtItem> item = index.BtFindKey(reg_num);
  if (item || reg_num.size() <= kRegNumLength) return item;
  return index.BtFindKey(reg_num.substr(0, kRegNumLength));
}

}  // namespace

bool NamesDatabase(const VibRecord& record, const Db_NPA& database) {
  const int32_t stored = AsciiToInt(record.database);
  return stored == database.number() || stored == database.number() - kDatabaseNumberWrap;
}

Result<std::vector<ResolvedRecord>> VibGetList(BtToolbox& btree, const Db_Viborka& selection,
                                               const Db_NPA& database) {
  const std::unique_ptr<BtIndex> index = OpenFieldIndex(btree, database, Field("Reg_num"));
  if (!index) return {VRK_INDEX_MISSING};
  if (selection.format() == VibFormat::kShort) return {};  // Its records name no database.

  std::vector<ResolvedRecord> found;
  std::string missing;
  for (size_t position = 0; position < selection.size(); ++position) {
    const VibRecord record = selection[position];
    if (!NamesDatabase(record, database)) continue;
    const std::string reg_num = LowerFirstWord(record.reg_num);
    if (const std::optional<BtItem> item = FindRegNum(*index, reg_num)) {
      found.push_back({position, RecordOf(item->reference)});
    } else {
      missing += Concat(reg_num.substr(0, kRegNumLength), "\r\n");
    }
  }
  if (index->failed()) return {VRK_INDEX_MISSING};

  // The report is a courtesy: a folder that cannot take it must not keep a user from a selection.
  if (!missing.empty())
    static_cast<void>(ReplaceWholeFile(kReportName, Concat(kReportHeading, missing)));
  return {VRK_OK, std::move(found)};
}

}  // namespace vrk
