/*
 * Compares the archive, text and record counts that each listed database states in its headers
 * with what is counted from its files. Texts are counted as ZIP archives first and, if that
 * disagrees and the header allows it, again as component libraries; records are counted by a
 * database opened on the shared card buffer. A fault does not end the run, and a later fault's
 * code replaces an earlier one.
 */
#include "documents/installation_check.h"

#include <algorithm>

#include "documents/archives/vrk_zip.h"
#include "documents/libraries/component_library.h"
#include "engine/db_npa_n.h"
#include "platform/bytes.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// A header that states one of these does not know its record count.
constexpr uint32_t kUnknownRecordCounts[] = {0, 999};

/// What the file lacks reads as zero.
BdBankBlock ReadBankBlock(std::string_view header_path) {
  StoreHead head{};
  if (const auto file = File::Open(header_path)) file->ReadSomeAt(0, WritableBytesOf(head));
  return head.bank;
}

std::vector<std::string> ComponentNames(std::string_view path) {
  const auto library = ComponentLibrary::Open(path, kTextLibraryTag);
  return library.ok() ? library.value->ComponentNames() : std::vector<std::string>();
}

// The archive count is compared first, so its code hides a text count that is wrong too.
Code Compare(const BdBankBlock& stated, const VolumeSeries& found) {
  if (stated.archive_count != found.volume_count) return VRK_CHECK_ARCHIVE_COUNT;
  return stated.text_count == found.text_count ? VRK_OK : VRK_CHECK_TEXT_COUNT;
}

Code CheckTexts(std::string_view base) {
  const BdBankBlock stated = ReadBankBlock(Concat(base, ".hdr"));
  const Code as_archives = Compare(stated, GetZipEntryList(base));
  if (as_archives == VRK_OK || stated.texts_in_zip == 1) return as_archives;

  // A component library is no broken archive. A header may count libraries or leave them out.
  const VolumeSeries libraries = CountVolumes(base, ComponentNames);
  // A header that states 0 archives and 0 texts accepts any number of libraries as long as none is
  // faulty; with a faulty one, the counts are compared against those zeros.
  const bool left_out = stated.archive_count == 0 && stated.text_count == 0;
  return left_out && libraries.faulty == 0 ? VRK_OK : Compare(stated, libraries);
}

Code CheckRecords(std::string_view ini_path, CardBuffer& cards) {
  Db_NPA database(cards);
  if (database.OpenBd(ini_path) != VRK_OK) return VRK_CHECK_BAD_STORE;
  const uint32_t stated = database.header().record_count;
  const bool unknown = std::ranges::count(kUnknownRecordCounts, stated) > 0;
  return unknown || stated == database.record_count() ? VRK_OK : VRK_CHECK_RECORD_COUNT;
}

}  // namespace

Code CheckInstallation(const TIniFile& main_ini, CardBuffer& cards) {
  const std::vector<ListedDatabase> databases = ReadDatabaseList(main_ini);
  Code last_fault = databases.empty() ? VRK_CHECK_BAD_LIST : VRK_OK;
  for (const ListedDatabase& listed : databases) {
    const std::string name = TIniFile::Read(listed.ini_path).ReadString("PATHS", "DataBaseName");
    if (name.empty()) continue;
    const std::string base = Concat(FolderOf(listed.ini_path), "DB\\dann\\", name);
    // Both checks run before the loop body starts, the text check first, so when both fail the
    // record check's code is the one kept.
    for (const Code code : {CheckTexts(base), CheckRecords(listed.ini_path, cards)}) {
      if (code != VRK_OK) last_fault = code;
    }
  }
  return last_fault;
}

}  // namespace vrk
