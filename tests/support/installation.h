// A fixture that writes a small installation and runs the engine on it.
//
//   test::Installation site{
//       test::Db(0, {"Vid_akt: 2 | D_pr: 01.02.2003 | Code_akt: О труде || # Глава 1 | Текст.",
//                    "Reg_num: a2 | Org_pr: 5 | Org_pr: 7 | Deleted: 1"}),
//       test::Db(7, {"Otm_akt: a2"}, {.packed = false})};
//   ASSERT_EQ(site.Open(), VRK_OK);
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "builder/installation.h"
#include "engine/configuration.h"
#include "engine/result.h"
#include "support/lists.h"
#include "support/queries.h"
#include "support/scratch.h"

namespace vrk::test {

/// An act in the builder's source form, UTF-8, where "|" and the blanks around it are a line break.
builder::Act Act(std::string_view source);

builder::Database Db(uint16_t number, const std::vector<std::string>& acts,
                     builder::DatabaseOptions options = {});

/// Lies in "root" inside a scratch folder, which is the current one. An act without a Reg_num gets
/// "d<database>r<record>", such as "d0r1". The destructor ends the engine and makes its state anew.
class Installation {
 public:
  Installation(std::initializer_list<builder::Database> databases);
  explicit Installation(builder::Installation model);
  ~Installation();

  /// VrkInit, then VrkOpenBd, whose code it answers.
  Code Open() const;

  const builder::Installation& model() const { return model_; }
  const std::string& root() const { return root_; }
  std::string main_ini() const { return builder::MainIniPath(root_); }

  /// These take a database number.
  std::string IniPath(uint16_t database) const;
  DatabasePaths Paths(uint16_t database) const;

  /// A file of the data folder: by an extension (".hdr"), the name of an indexed field ("D_pr"),
  /// or its own name ("del_c2.id1").
  std::string File(uint16_t database, std::string_view name) const;

 private:
  ScratchFolder folder_;
  builder::Installation model_;
  std::string root_;
};

/// Changes the bytes of a file and keeps its date, so that the index checks do not notice.
void EditFile(std::string_view path, const std::function<void(std::string& bytes)>& edit);
void PatchFile(std::string_view path, size_t offset, std::string_view bytes);
void TruncateFile(std::string_view path, size_t size);

/// Cuts a file, or extends it with zero bytes that take no disk.
void ResizeFile(std::string_view path, uint64_t size);

/// Moves the date of a file an hour back, which puts an index out of date.
void AgeFile(std::string_view path);

}  // namespace vrk::test
