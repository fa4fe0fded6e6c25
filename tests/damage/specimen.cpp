#include "damage/specimen.h"

#include <fnmatch.h>

#include <filesystem>
#include <stdexcept>

#include "documents/libraries/library_format.h"
#include "engine/link_types.h"
#include "fulltext/canonical_index.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"

namespace vrk::damage {
namespace {

namespace fs = std::filesystem;

/// More than a page has room for, so that every index gets an inner page.
constexpr uint32_t kManyActs = 70;

constexpr std::string_view kText =
    " || # Статья 1. Оплата труда | Труд смотрителя маяка оплачивается в двойном размере."
    " {{Прежний размер был меньше.}} | # Статья 2 | Трудовой кодекс и форма 1-т о труде "
    "паромщиков.";

constexpr std::string_view kXml =
    "<?xml version=\"1.0\"?><document><title>Закон</title><p>Труд смотрителя</p></document>";

constexpr std::string_view kBook =
    "[Book]\nTitle=Справочники\n[Org_pr]\n1=Парламент\n2=Министерство труда|Минтруда\n"
    "[Idx_ryb]\n2=Труд\n2.1=Оплата труда\n2.2=Отдых\n3=Транспорт\n";

builder::Act MakeAct(uint32_t record) {
  const std::string number = std::to_string(record);
  builder::Act act = test::Act(Concat("Reg_num: a", number, " | Code_akt: Закон о труде ", number,
                                      record <= kActsWithText ? kText : ""));
  const uint32_t code = 1 + record % 3;
  for (const char* field : {"Vid_akt", "Org_pr", "Ist_publ", "Term", "Pr_norm", "Country",
                            "Mesto_podpis", "Status", "Razdel", "Sl_priz", "Num_publ"}) {
    act.Add(field, code);
  }
  for (const char* field :
       {"D_pr", "D_publ_full", "D_vvod", "D_reg", "D_gos_reg", "D_Podpis", "D_Ratif"}) {
    act.Add(field, "01.02." + std::to_string(1950 + record));
  }
  for (const char* field : {"Idx_ryb", "Idx_ryb_EPK"}) act.Add(field, "2." + std::to_string(code));
  for (const auto& link : kLinkTypes) act.Add(link.card_field, "a1");
  act.Add("Num_pr", number).Add("Num_gos_reg", "8-12/34" + number).Add("Deleted", record == 5);
  act.Add("Form", 1).Add("Ist_form", code == 1);
  if (record == 4) act.Add("D_end", "01.01.2000");
  if (record <= kActsWithText) act.additional_text = "примечание о труде"_cp;
  return act;
}

builder::Database MakeDatabase(uint16_t number, uint32_t size, builder::DatabaseOptions options) {
  builder::Database database = {.number = number, .options = options};
  for (uint32_t record = 1; record <= size; ++record) database.acts.push_back(MakeAct(record));
  const std::string xml(kXml);
  database.acts[kXmlAct - 1].attachments = {
      {".xml", xml}, {".ks", xml}, {".sdt", "2003-03-01 a1\n"}};
  database.acts[kActWithForms - 1].attachments = {{".bi", "a binary form"},
                                                  {".bc", "a calculation form"}};
  return database;
}

builder::Installation MakeModel(int32_t index_type) {
  builder::Installation model = {
      .databases =
          {MakeDatabase(
               VRK_DB_ACTS, kManyActs,
               {.additional_text_index = true, .text_store = builder::TextStore::kZipArchives}),
           MakeDatabase(VRK_DB_INTERNATIONAL, kActsWithText, {}),
           MakeDatabase(VRK_DB_COURT, kActsWithText,
                        {.packed = false, .back_references = builder::BackReferences::kTable}),
           MakeDatabase(VRK_DB_BASE, kActsWithText, {.text_store = builder::TextStore::kNone}),
           MakeDatabase(VRK_DB_ON_BASE, kActsWithText, {.packed = false, .field_count = 53})},
      .settings = {{"KEYS", {{"ArchivePassword", "specimen"}}},
                   {"VIEW", {{"TypeSprav", std::to_string(index_type)}}},
                   {"WINDOW_INCREMENTS", {{std::string("маяк"_cp), "3"}}}},
      .reference_book = builder::ParseReferenceBook(kBook, "book")};
  for (builder::Database& database : model.databases) database.options.index_type = index_type;
  return model;
}

void Require(bool done, std::string_view what) {
  if (!done) throw std::runtime_error(Concat("cannot ", what));
}

void PutFirstEntryIntoArj(std::string& library) {
  constexpr size_t kData = sizeof(LibraryHeader) + sizeof(LibraryEntryHeader);
  auto entry = Load<LibraryEntryHeader>(&library[sizeof(LibraryHeader)]);
  const test::ScratchFolder folder;
  const std::string name(FieldText(entry.file_name));
  test::PutFile(name, library.substr(kData, entry.size));
  Require(RunProgram({"arj", "a", "-y", "made.arj", name}).has_value(), "run arj");
  const std::string archive = test::GetFile("made.arj");
  library.replace(kData, entry.size, archive);
  entry.size = archive.size();
  entry.in_arj = 1;
  Store(&library[sizeof(LibraryHeader)], entry);
}

void WriteSelections(const test::Installation& site) {
  Require(site.Open() == VRK_OK && MakeFolders(kSelectionFolder), "open the specimen");
  auto documents = test::Documents({{0, 1}, {0, 2}, {0, 40}, {2, 1}, {7, 3}, {80, 2}});
  for (const auto& [path, put] :
       {std::pair{+kSelection, &Vrk_VibPut}, std::pair{+kDkList, &Vrk_DKPut},
        std::pair{+kWorkingList, &Vrk_RabPut}}) {
    vib_name name = SelectionAt(path);
    Require(put(&name, documents, VRK_PUT_CREATE) == VRK_OK, "write a selection");
  }
  VrkCloseBd();
}

void WriteEncryptedStylesheet() {
  test::PutFile(kEncryptedStylesheet, test::GetFile(kStylesheet));
  Require(GetDecryptXslt(VRK_XSLT_ENCRYPT, kEncryptedStylesheet, nullptr) == VRK_OK, "encrypt");
  RemoveFile(kEncryptedStylesheet);
}

/// The first row that fits a file's name takes it.
constexpr struct {
  std::string_view name;
  size_t share;
  const char* pattern;
  bool speeds_only = false;
} kKinds[] = {
    {"main ini file", 1, "main.ini"},
    {"database ini file", 1, "*.ini"},
    {"store header", 2, "*.hdr"},
    {"record pointers", 1, "*.ptr"},
    {"records", 2, "*.dat"},
    {"back references", 3, "*.@(obr|kog|tbl)"},
    {"full-text index", 2, "*.ti[012]"},
    {"word forms of the full-text index", 1, "*.ti3", /*speeds_only=*/true},
    {"shared places of the full-text index", 1, "*.ti4", /*speeds_only=*/true},
    {"word volume", 2, "*.t01"},
    {"text archive", 2, "b000.1"},
    {"text library", 3, "*.1"},
    {"selection", 2, "vib*"},
    {"stylesheet", 1, "*.xslt"},
    {"encrypted stylesheet", 1, "*.crx"},
    {"reference book", 2, "*.db"},
    {"canonical index", 1, "*.icw"},
    {"query words", 1, "*.qwf", /*speeds_only=*/true},
    {"abbreviations", 1, "*_abr_sps.txt"},
    {"record list", 1, "@(del_c2|frm|ist_frm).id1"},
    {"sort index", 1, "*.vod"},
    {"index of registration numbers", 2, "*.id1"},
    {"field index", 8, "*.i??"},
};

/// The base database is searched through the one that draws on it.
uint16_t DatabaseOf(const test::Installation& site, std::string_view path) {
  for (const builder::Database& database : site.model().databases) {
    if (!Contains(path, builder::NameOf(database) + "/")) continue;
    return database.number == VRK_DB_BASE ? uint16_t{VRK_DB_ON_BASE} : database.number;
  }
  return VRK_DB_ACTS;
}

std::vector<FileKind> SortFilesByKind(const test::Installation& site) {
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);

  std::vector<FileKind> kinds;
  for (const auto& row : kKinds) {
    FileKind kind = {row.name, row.share, {}, row.speeds_only};
    std::erase_if(paths, [&](const std::string& path) {
      if (fnmatch(row.pattern, fs::path(path).filename().c_str(), FNM_EXTMATCH) != 0) return false;
      kind.files.push_back({path, DatabaseOf(site, path)});
      return true;
    });
    if (!kind.files.empty()) kinds.push_back(std::move(kind));
  }
  if (!paths.empty()) throw std::runtime_error(paths.front() + " is of no known kind");
  return kinds;
}

}  // namespace

vib_name SelectionAt(std::string_view path) {
  vib_name name = {.title = "title"};
  SetFieldText(name.path, path);
  return name;
}

Specimen::Specimen(int32_t index_type) : site_(MakeModel(index_type)) {
  test::EditFile(site_.Paths(VRK_DB_INTERNATIONAL).text_folder + "b002.1", PutFirstEntryIntoArj);
  test::PutFile("smal_abr_sps.txt", "МРОТ==1;\r\nНДС==0;\r\n"_cp);
  test::PutFile("big_abr_sps.txt", "налог на добавленную стоимость\r\nоплата труда\r\n"_cp);
  if (index_type != IndexConfig::kFullText)
    RemoveFile(CanonicalIndexPath(site_.root()));  // never read
  WriteSelections(site_);
  WriteEncryptedStylesheet();
  kinds_ = SortFilesByKind(site_);
}

size_t OpenFileCount() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

}  // namespace vrk::damage
