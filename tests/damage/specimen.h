// A small installation that has every kind of file that the engine reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/installation.h"

namespace vrk::damage {

/// Every database has at least so many acts, and only these have texts. Act N is "aN", is deleted
/// for N = 5, and links to "a1" in every way.
inline constexpr uint32_t kActsWithText = 6;
inline constexpr uint32_t kXmlAct = 2;  ///< with dated versions
inline constexpr uint32_t kActWithForms = 3;

/// These lie in the current folder.
inline constexpr char kSelectionFolder[] = ".\\favorites";
inline constexpr char kSelection[] = ".\\favorites\\vib_plain";
inline constexpr char kDkList[] = ".\\favorites\\vib_dk";
inline constexpr char kWorkingList[] = ".\\favorites\\vib_working";
inline constexpr char kStylesheet[] = "root\\database\\Common\\xslt\\xhtmlalltext.xslt";
inline constexpr char kEncryptedStylesheet[] = "root\\database\\Common\\xslt\\secret.xslt";

vib_name SelectionAt(std::string_view path);

struct SpecimenFile {
  std::string path;
  uint16_t database;  ///< the one whose searches read it
};

/// Files that the same code reads.
struct FileKind {
  std::string_view name;
  size_t share;  ///< of the cases
  std::vector<SpecimenFile> files;
  bool speeds_only = false;  ///< the engine finds the same without it, only slower
};

class Specimen {
 public:
  /// With index type 1 the reference book is read as needed, and with 2 as a whole.
  explicit Specimen(int32_t index_type);

  const test::Installation& site() const { return site_; }
  const std::vector<FileKind>& kinds() const { return kinds_; }

 private:
  test::Installation site_;
  std::vector<FileKind> kinds_;
};

/// The files that the process holds open.
size_t OpenFileCount();

}  // namespace vrk::damage
