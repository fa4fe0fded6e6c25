// Links planted at the names that the engine writes: a write replaces the link and never reaches
// the file that it points to.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "damage/specimen.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "query/asking.h"

namespace vrk::damage {
namespace {

namespace fs = std::filesystem;

using test::Documents;
using test::GetFile;
using test::Numbers;
using test::PutFile;

constexpr std::string_view kVictimText = "a file that someone else keeps";

// One name, the action that should make the engine write there, and what the test may expect of
// the name. `write` runs with the databases open.
struct PlantedName {
  std::string name;
  std::function<void()> write;
  bool replaced =
      true;  ///< the name holds the engine's file afterwards; else the engine chose another
};

class PlantedLinks : public testing::Test {
 protected:
  /// Puts a link at `name` to a file of its own, outside the engine's folders.
  void Plant(const std::string& name) {
    const std::string victim = VictimOf(name);
    // The victim exists before the link does, so a write through the link would change a text that
    // the test can compare.
    PutFile(victim, kVictimText);
    if (!FolderOf(name).empty()) {
      ASSERT_TRUE(MakeFolders(FolderOf(name)));
    }
    // Creating a link fails where the name is taken, as it is for "text", which the test has just
    // written.
    fs::remove(NativePath(name));
    // The target is absolute because a relative one is resolved from the link's own folder: a link
    // in `unpacked` would look for unpacked/victims.
    fs::create_symlink(fs::absolute(NativePath(victim)), NativePath(name));
  }

  // Flattens the path, so that a name with folders needs none of its own below `victims`:
  // unpacked\entry has victims/unpacked_entry.
  static std::string VictimOf(std::string_view name) {
    std::string flat(name);
    std::ranges::replace(flat, '\\', '_');
    return Concat("victims/", flat);
  }

  const test::CapturedMessages messages_;
  const Specimen specimen_{1};
};

void SearchForAForm() {
  ZAPROS1 query = test::Query({"форма 1-т о труде"});
  SchalaE out{};
  VrkSearchBd_AndSort(&query, Numbers({VRK_DB_ACTS}), nullptr, &out, test::kByDate, 0);
}

void GetText(uint32_t record, uint16_t format, const char* target = "text") {
  uint16_t flag = 0;
  VrkGetText({VRK_DB_ACTS, record}, target, &format, &flag);
}

// Converts a freshly written in.txt. Under the mode with a log the table looks for in.log,
// otherwise for out.txt, which `out` names.
void ConvertFile(int32_t mode) {
  PutFile("in.txt", "законов фырмыр"_cp);
  char name[] = "out.txt", *out = name;
  LoadDictDataDll();
  GetCanonicalForm(nullptr, mode, 0, VRK_RUSSIAN, "in.txt", &out);
}

void Render(const char* output) {
  GetText(kXmlAct, VRK_FORMAT_XML, "act.xml");
  LoadDynamicDll_forTransform(VRK_TRANSFORM_2);
  CallXSLTTransform("act.xml", GetFile(kStylesheet).c_str(), output, "1251");
}

// The names derived from the specimen are worked out here; a `write` that needs one captures it by
// value, as the locals are gone when it runs.
std::vector<PlantedName> Names(const Specimen& specimen) {
  const std::string archive = specimen.site().Paths(VRK_DB_ACTS).text_folder + "b000.1";
  const std::string sort_index = specimen.site().Paths(VRK_DB_ACTS).temp_folder + "sort_idx.tmp";
  return {
      {"Vib_err.err",
       [] {
         test::PutFile("gone", GetFile(kSelection));
         // Old and new text are both three bytes long, so nothing after them moves. The lengths
         // are given because a string built from the bare literal would stop at the zero byte.
         test::EditFile("gone", [](std::string& bytes) {
           ReplaceFirst(bytes, std::string("a1\0", 3), std::string("zz\0", 3));
         });
         vib_name name = SelectionAt("gone");
         SchalaE out{};
         Vrk_VibGet(&name, &out);
       }},
      {"canon_2.txt", [] { SearchForAForm(), VrkEnd(); }},
      {"canon_3.txt", [] { SearchForAForm(), VrkEnd(); }},
      {"canon_4.txt", [] { SearchForAForm(), VrkEnd(); }},
      {"canon_many.txt", [] { SearchForAForm(), VrkEnd(); }},
      {"in.log", [] { ConvertFile(VRK_CANONICAL_FILE_WITH_LOG); }},
      {"out.txt", [] { ConvertFile(VRK_CANONICAL_FILE); }},
      {"translated.txt",
       [] {
         PutFile("in.txt", "закон о труде"_cp);
         VrkTranslateTxt("in.txt", "translated.txt");
       }},
      {"text", [] { GetText(1, VRK_FORMAT_ANY); }},
      {"a2_dat.txt", [] { GetText(kXmlAct, VRK_FORMAT_XML | VRK_FORMAT_FOR_READING); }},
      {"$$$$$.##1", [] { GetText(1, VRK_FORMAT_ANY); }, false},
      {"act.htm", [] { Render("act.htm"); }},
      {"act_xsl_trans.htm",
       [] {
         GetText(kXmlAct, VRK_FORMAT_XML, "act.xml");
         VrkTranslateHTML("act.xml", VRK_TO_BELARUSIAN, VRK_PAGE_XML);
       }},
      {"ab.crx",
       [] {
         PutFile("ab.xslt", GetFile(kStylesheet));
         GetDecryptXslt(VRK_XSLT_ENCRYPT, "ab.xslt", nullptr);
       }},
      {"cd.xslt",
       [] {
         PutFile("cd.crx", GetFile("root/database/Common/xslt/secret.crx"));
         GetDecryptXslt(VRK_XSLT_DECRYPT, "cd.crx", nullptr);
       }},
      {"copy",
       [] {
         vib_name name = SelectionAt("copy");
         Vrk_VibPut(&name, Documents({{VRK_DB_ACTS, 1}}), VRK_PUT_CREATE);
       }},
      {"a1", [archive] { ExtrFileFromZip(archive.c_str(), ".", "a1", "specimen"); }},
      {"unpacked\\entry",
       [] {
         PutFile("entry", "an entry");
         AddZipOne("entry", "pack.zip", nullptr, nullptr);
         UnpackLocalSprav("pack.zip", "unpacked");
       }},
      {"new.zip", [] { AddZipOne("text", "new.zip", nullptr, nullptr); }, false},
      {sort_index,
       [] {
         SchalaE out{};
         VrkSortBd(Documents({{VRK_DB_ACTS, 1}, {VRK_DB_ACTS, 2}}), &out, test::kByDate, 0);
       },
       false},
      {"root\\database\\WrMode.fl", [] {}, false},
  };
}

TEST_F(PlantedLinks, AreReplacedAndWhatTheyPointToStaysAsItWas) {
  for (const auto& [name, write, replaced] : Names(specimen_)) {
    // Written before the link is planted: when the name is "text" itself, the link then takes the
    // file's place. For other names it is the file that GetText writes to or AddZipOne packs.
    PutFile("text", "a text of the host's");
    Plant(name);
    // Opened after planting, so that opening meets the link as well. The WrMode.fl entry relies on
    // this alone, since its `write` does nothing.
    ASSERT_EQ(specimen_.site().Open(), VRK_OK) << name;
    write();
    EXPECT_EQ(GetFile(VictimOf(name)), kVictimText) << name << " was written through";
    if (replaced) {
      EXPECT_FALSE(IsLink(name)) << name << " was not written";
    }
    VrkCloseBd();
    fs::remove(NativePath(name));
  }
}

}  // namespace
}  // namespace vrk::damage
