/*
 * Turns short act sources into a model of databases, writes the model as files under a scratch
 * folder, and runs the engine on them. The constructor does the writing, Open starts the engine,
 * and the destructor ends it and renews its global state for the next test. The path methods find
 * the files of a database in the model, and the free functions at the end change the bytes, size
 * or date of such files.
 */
#include "support/installation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "api/library.h"
#include "builder/parse_act.h"
#include "engine/field_table.h"
#include "engine/make_path.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk::test {

namespace fs = std::filesystem;

builder::Act Act(std::string_view source) {
  std::string lines(source);
  // The blanks go first, while the bars still mark them: "2 | D_pr: 5" becomes "2|D_pr: 5" and
  // then two lines, and "||" gives an empty line.
  ReplaceAll(lines, " |", "|");
  ReplaceAll(lines, "| ", "|");
  ReplaceAll(lines, "|", "\n");
  return builder::ParseAct(lines, "act");
}

builder::Database Db(uint16_t number, const std::vector<std::string>& acts,
                     builder::DatabaseOptions options) {
  builder::Database database = {.number = number, .options = std::move(options)};
  for (const std::string& source : acts) database.acts.push_back(Act(source));
  return database;
}

Installation::Installation(std::initializer_list<builder::Database> databases)
    : Installation(builder::Installation{.databases = databases}) {}

Installation::Installation(builder::Installation model)
    : model_(std::move(model)), root_(JoinPath(folder_.path(), "root")) {
  for (builder::Database& database : model_.databases) {
    const std::string prefix = Concat("d", std::to_string(database.number), "r");
    uint32_t record = 0;
    for (builder::Act& act : database.acts) {
      // The count also goes up for acts with a Reg_num of their own, so the third act of database
      // 0 gets "d0r3" whatever the first two have.
      act.AddDefault("Reg_num", prefix + std::to_string(++record));
    }
  }
  builder::WriteInstallation(model_, root_);
}

Installation::~Installation() {
  // The engine ends while its object and the scratch folder still exist; the members are destroyed
  // after this body.
  VrkEnd();
  std::destroy_at(&TheLibrary());
  std::construct_at(&TheLibrary());
}

Code Installation::Open() const {
  VrkInit(main_ini().c_str());
  return VrkOpenBd(main_ini().c_str());
}

std::string Installation::IniPath(uint16_t database) const {
  const auto found = std::ranges::find(model_.databases, database, &builder::Database::number);
  if (found == model_.databases.end()) throw std::out_of_range("no such database");
  return builder::IniPathOf(root_, *found);
}

DatabasePaths Installation::Paths(uint16_t database) const {
  return ReadDatabasePaths(IniPath(database));
}

std::string Installation::File(uint16_t database, std::string_view name) const {
  const IndexedField* const field = FindField(name);
  return MakePathByFlags(Paths(database).base, field ? field->extension : name);
}

void EditFile(std::string_view path, const std::function<void(std::string& bytes)>& edit) {
  // Read before the write, which would set a new date.
  const fs::file_time_type date = fs::last_write_time(NativePath(path));
  std::string bytes = GetFile(path);
  edit(bytes);
  PutFile(path, bytes);
  fs::last_write_time(NativePath(path), date);
}

void PatchFile(std::string_view path, size_t offset, std::string_view bytes) {
  // Bytes that run past the end lengthen the file, and an offset beyond the end throws.
  EditFile(path, [&](std::string& file) { file.replace(offset, bytes.size(), bytes); });
}

void TruncateFile(std::string_view path, size_t size) {
  EditFile(path, [&](std::string& file) { file.resize(size); });
}

// Unlike TruncateFile, this does not put the old date back.
void ResizeFile(std::string_view path, uint64_t size) { fs::resize_file(NativePath(path), size); }

void AgeFile(std::string_view path) {
  const std::string native = NativePath(path);
  fs::last_write_time(native, fs::last_write_time(native) - std::chrono::hours(1));
}

}  // namespace vrk::test
