/*
 * Tests the way from an XML act to a translated page, together with the registry lookup that
 * decides which transform is used. The Rendering fixture opens an installation before each test,
 * and its helpers put files in the current folder, call the exported functions and check both the
 * results and what is left on disk. An act is first turned into a page by the stylesheet and then
 * translated into a second file. Failures must give one message and leave no partial page, so most
 * tests end by listing the folder.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "documents/rendering/dotnet_version.h"
#include "documents/rendering/renderer.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"
#include "support/call_limit.h"
#include "support/installation.h"

namespace vrk {
namespace {

using test::GetFile;
using test::PutFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kAct[] = "<act><p>Налог на добавленную стоимость.</p></act>";
constexpr char kNotRendered[] = "Текст в формате xml не может быть переведен";
constexpr char kNotTranslated[] = "Ошибка работы с htmltrans.dll";

/// A stylesheet whose one template has that body.
std::string Stylesheet(std::string_view body, std::string_view declarations = "") {
  // Declarations go before the template because XSLT requires xsl:import to come first among a
  // stylesheet's children.
  return Concat("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>",
                declarations, "<xsl:template match='/'>", body, "</xsl:template></xsl:stylesheet>");
}

// Expands the shorthand of the cases below into ini text: "[NDP\\v4\\Full] | Install=1" becomes a
// section line with the full key path and a value line under it.
TRegistry Registry(std::string text) {
  ReplaceAll(text, "POLICY", "SOFTWARE\\Microsoft\\.NETFramework\\Policy");
  ReplaceAll(text, "NDP", "Software\\Microsoft\\NET Framework Setup\\NDP");
  ReplaceAll(text, " | ", "\n");
  return TRegistry(TIniFile::Parse(text));
}

TEST(Chooselib, ChoosesByTheRegistry) {
  // Versions and builds compare as numbers, not as text: 50727 wins over 9, and v10.0 over v9.0.
  // The build comes from the highest version's own key, so the 99999 under V1.1 does not count.
  // Names that are not plain versions, such as x4.0, vinf or v11.0.1, are passed over.
  const struct {
    std::string registry, version;
    VrkDotNetVersion check;
    Code choice;
  } kCases[] = {
      {"[POLICY\\V1.1] | 99999= | [POLICY\\v2.0] | 9= | 50727= | x=", "2.0.50727",
       VRK_DOTNET_2_OR_LATER, VRK_OK},
      {"[POLICY\\v9.0] | [POLICY\\v10.0\\Sub] | [POLICY\\v10.00] | [POLICY\\v11.0.1]", "10.0",
       VRK_DOTNET_2_OR_LATER, VRK_OK},
      {"[POLICY\\v1.1] | 4322= | [POLICY\\x4.0] | [POLICY\\vinf]", "1.1.4322", VRK_DOTNET_BEFORE_2,
       VRK_TRANSLATION_FAILED},
      {"[NDP\\v4\\Client] | Install=0 | [NDP\\v4\\Full] | Install=1", "", VRK_DOTNET_NONE, VRK_OK},
      {"[NDP\\V4.0\\Client] | Install=1", "", VRK_DOTNET_NONE, VRK_OK},
      {"[NDP\\v3.5\\Full] | Install=1 | [NDP\\v4\\Full] | Install=yes", "", VRK_DOTNET_NONE,
       VRK_TRANSLATION_FAILED},
  };
  for (const auto& [text, version, check, choice] : kCases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(GetDotNetVersion(Registry(text)), version);
    EXPECT_EQ(CheckDotNetVersion(Registry(text)), check);
    Chooselib transforms;
    EXPECT_EQ(transforms.Choose(Registry(text)), choice);
    // Without a chosen transform even well-formed XML is refused, so the check depends on the
    // success of Choose.
    EXPECT_EQ(transforms.CheckValid("<a/>"), choice == VRK_OK ? VRK_OK : VRK_FAILED);
  }
}

// Each test gets its own installation and message capture. SetUp asserts that the installation
// opens, and a test body does not run if that fails.
class Rendering : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(site_.Open(), VRK_OK); }

  /// The page that the XSLT library alone makes, or nothing.
  std::optional<std::string> Transform(std::string_view xml, const std::string& stylesheet,
                                       const char* code_page = "65001") {
    PutFile("in.xml", xml);
    // A page left by an earlier call would otherwise pass for the result of this one.
    RemoveFile("out.htm");
    LoadDynamicDll_forTransform(VRK_TRANSFORM_4);
    const Code code = CallXSLTTransform("in.xml", stylesheet.c_str(), "out.htm", code_page);
    // The output file must exist exactly when the call reports success, so a failed transform may
    // not leave a partial page.
    EXPECT_EQ(code == VRK_OK, FileExists("out.htm"));
    return ReadWholeFile("out.htm", kWholeTextLimit);
  }

  /// Takes and gives UTF-8.
  std::string TranslatePage(std::string_view page, int32_t direction) {
    // The file on disk is in windows-1251, and so is its name. The translation appears beside it
    // as "Стр_trans.htm", and the source must keep its bytes.
    PutFile("Стр.html"_cp, FromUtf8(page));
    EXPECT_EQ(VrkTranslateHTML("Стр.html"_cp.data(), direction, VRK_PAGE_HTML), VRK_OK);
    EXPECT_EQ(ToUtf8(GetFile("Стр.html"_cp)), page);
    return ToUtf8(GetFile("Стр_trans.htm"_cp));
  }

  static void ExpectFailure(std::string_view xml, std::string_view message) {
    // This inner capture takes the expected message, so that messages_ stays empty for the tests
    // that check it afterwards.
    const test::CapturedMessages messages;
    PutFile("act/a.xml", xml);
    // The planted page shows that a failed call also removes stale output: only the source may
    // remain in the folder.
    PutFile("act/a_xsl.htm", "left by an earlier call");
    EXPECT_EQ(VrkTranslateHTML("act/a.xml", VRK_TO_BELARUSIAN, VRK_PAGE_XML), 1);
    EXPECT_THAT(messages.lines(), ElementsAre(message));
    EXPECT_THAT(ListFolder("act"), ElementsAre("a.xml"));
  }

  static void ExpectTranslatedAct() {
    PutFile("act/a.xml", kAct);
    // The backslash in the path is deliberate, as callers may pass Windows separators.
    ASSERT_EQ(VrkTranslateHTML("act\\a.xml", VRK_TO_BELARUSIAN, VRK_PAGE_XML), VRK_OK);
    EXPECT_THAT(ListFolder("act"), ElementsAre("a.xml", "a_xsl_trans.htm"));
    EXPECT_THAT(ToUtf8(GetFile("act/a_xsl_trans.htm")),
                AllOf(HasSubstr("<p>Падатак на "), HasSubstr("charset=windows-1251")));
    // The result is removed because a later ExpectFailure accepts nothing but the source in this
    // folder.
    RemoveFile("act/a_xsl_trans.htm");
  }

  test::Installation site_{test::Db(0, {"Vid_akt: 1"})};
  // Built from site_, so it must stay declared after it: members are initialized in the order of
  // declaration.
  const std::string stylesheet_ = Concat(site_.root(), kStylesheetPath);
  test::CapturedMessages messages_;
};

TEST_F(Rendering, TakesTheStylesheetPlainOrFromTheLoadedCache) {
  for (const char* planted : {"DateText2.so", "libxslt.so.1"}) {
    PutFile(planted, "a library in the current folder is never loaded");
  }
  ExpectTranslatedAct();

  ASSERT_EQ(GetDecryptXslt(VRK_XSLT_ENCRYPT, stylesheet_.c_str(), nullptr), VRK_OK);
  RemoveFile(stylesheet_);
  // Encrypting does not by itself make the stylesheet available. With the plain file gone,
  // rendering fails until the encrypted ones are loaded from their folder.
  ExpectFailure(kAct, kNotRendered);
  ASSERT_EQ(GetDecryptXslt(VRK_XSLT_LOAD, std::string(FolderOf(stylesheet_)).c_str(), nullptr), 1);
  ExpectTranslatedAct();

  // Loading does not replace the file for good: once the .crx is gone, rendering fails again.
  RemoveFile(WithExtension(stylesheet_, ".crx"));
  ExpectFailure(kAct, kNotRendered);
  EXPECT_THAT(messages_.lines(), IsEmpty());
}

TEST_F(Rendering, FailsCleanlyOnBadXmlAndBadStylesheets) {
  // The last text holds windows-1251 bytes without declaring an encoding. XML then takes them for
  // UTF-8, in which they are malformed.
  for (const char* xml : {"", "<act><p></act>", "<act>\xCD\xE0</act>"}) {
    ExpectFailure(xml, kNotRendered);
  }
  // These fail at different stages: parsing, compiling and running. The last one has already
  // produced a paragraph when it stops, and that part must not survive as a page.
  for (const std::string& stylesheet :
       {std::string(), std::string("<xsl:stylesheet"), std::string("<other/>"),
        Stylesheet("<xsl:value-of select='(('/>"), Stylesheet("<xsl:value-of select='$none'/>"),
        Stylesheet("<p/><xsl:message terminate='yes'>stop</xsl:message>")}) {
    SCOPED_TRACE(stylesheet);
    PutFile(stylesheet_, stylesheet);
    ExpectFailure(kAct, kNotRendered);
  }
}

TEST_F(Rendering, FailsCleanlyWhenTheTranslatorFailsOrSaysNothing) {
  // Copied into a string, because the pointer from getenv may become invalid when setenv changes
  // the variable. The variable belongs to the whole process and is put back after the loop.
  const std::string search_path = std::getenv("PATH");
  ::setenv("PATH", (NativePath(FullPath("bin")) + ":" + search_path).c_str(), 1);
  // One script reports an error. The other reads all its input and succeeds without output, which
  // must count as a failure too.
  for (const char* script : {"exit 1", "cat >/dev/null"}) {
    SCOPED_TRACE(script);
    PutFile("bin/cg-proc", Concat("#!/bin/sh\n", script));
    // PutFile alone does not make the script executable, and the search through PATH needs that.
    std::filesystem::permissions("bin/cg-proc", std::filesystem::perms::owner_all);
    ExpectFailure(kAct, kNotTranslated);
  }
  ::setenv("PATH", search_path.c_str(), 1);
  EXPECT_EQ(VrkTranslateHTML("missing.htm", VRK_TO_RUSSIAN, VRK_PAGE_HTML), 1);
  EXPECT_EQ(VrkTranslateTxt("missing.txt", "out.txt"), 1);
  EXPECT_THAT(messages_.lines(), ElementsAre(kNotTranslated, "Ошибка перевода текста"));
}

TEST_F(Rendering, RefusesHugeFilesUnreadAndLeavesThemAsTheyAre) {
  PutFile("act/a.xml", kAct);
  PutFile("page.htm", "<p>Налог</p>"_cp);
  PutFile("in.txt", "Налог"_cp);
  const auto rendered = [] {
    return VrkTranslateHTML("act/a.xml", VRK_TO_BELARUSIAN, VRK_PAGE_XML);
  };
  // Each row enlarges one file that its call has to read. The first two share a call, since an act
  // needs both the stylesheet and the XML.
  const struct {
    std::string path;
    std::function<Code()> call;
    const char* message;
  } kCases[] = {
      {stylesheet_, rendered, kNotRendered},
      {"act/a.xml", rendered, kNotRendered},
      {"page.htm", [] { return VrkTranslateHTML("page.htm", VRK_TO_RUSSIAN, VRK_PAGE_HTML); },
       kNotTranslated},
      {"in.txt", [] { return VrkTranslateTxt("in.txt", "out.txt"); }, "Ошибка перевода текста"},
  };
  for (const auto& [path, call, message] : kCases) {
    SCOPED_TRACE(path);
    const test::CapturedMessages messages;
    const std::string bytes = GetFile(path);
    test::ResizeFile(path, test::kHugeFileSize);  // the file, and zero bytes after it
    const long memory = test::PeakMemoryKb();
    EXPECT_EQ(call(), 1);
    // The growth of the peak shows that the size is checked before the contents are read into
    // memory.
    EXPECT_LT(test::PeakMemoryKb() - memory, test::kCallMemoryLimitKb);
    EXPECT_THAT(messages.lines(), ElementsAre(message));
    EXPECT_EQ(FileSize(path), test::kHugeFileSize);
    // Cutting the file back to its old length must give the old bytes, and it also readies the
    // file for the next case and the final rendering.
    test::ResizeFile(path, bytes.size());
    EXPECT_EQ(GetFile(path), bytes);
  }
  EXPECT_THAT(ListFolder("act"), ElementsAre("a.xml"));
  EXPECT_FALSE(FileExists("page_trans.htm") || FileExists("out.txt"));
  ExpectTranslatedAct();
}

TEST_F(Rendering, WritesTheCodePageAskedFor) {
  // The stylesheet names KOI8-R on purpose: the code page passed to the call has to win over it.
  const std::string copy = Stylesheet("<html><head/><xsl:value-of select='.'/></html>",
                                      "<xsl:output method='html' encoding='KOI8-R'/>");
  const std::string xml = FromUtf8(
      "<?xml version='1.0' encoding='windows-1251'?><!DOCTYPE a [<!ENTITY w 'ўсё'>]>"
      "<a>&w;<![CDATA[<]]>&#x4E00;</a>");
  // The character 0x4E00, or 19968, has no place in windows-1251 and must come out as a numeric
  // reference. In UTF-8, checked next, it is written as itself.
  EXPECT_THAT(ToUtf8(Transform(xml, copy, "1251").value()),
              AllOf(HasSubstr("charset=windows-1251"), HasSubstr("ўсё&lt;&#19968;")));
  EXPECT_THAT(Transform(xml, copy, "65001").value(), HasSubstr("ўсё&lt;一"));
  EXPECT_EQ(Transform(xml, copy, "12345"), std::nullopt);
}

TEST_F(Rendering, ReachesNoOtherFile) {
  const std::string secret = NativePath(FullPath("secret.xml"));
  PutFile("secret.xml", "<s>SECRET</s>");
  PutFile("secret.dtd", "<!ENTITY e 'SECRET'>");
  PutFile("secret.xslt", Stylesheet("", "<xsl:template match='a'>SECRET</xsl:template>"));
  const std::string copy = Stylesheet("<p><xsl:copy-of select='.'/></p>");
  // Each pair tries another road to a file: entities, an external DTD, XInclude, document() with a
  // path and with a URL, an import and, last, writing. The stylesheet may come from the attempt
  // itself, not only the XML.
  const std::pair<std::string, std::string> kAttempts[] = {
      {"<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a>&e;</a>", copy},
      {"<!DOCTYPE a SYSTEM 'secret.dtd'><a>&e;</a>", copy},
      {"<!DOCTYPE a [<!ENTITY % p SYSTEM 'secret.dtd'>%p;]><a>&e;</a>", copy},
      {"<a xmlns:i='http://www.w3.org/2001/XInclude'><i:include href='secret.xml'/></a>", copy},
      {"<a>" + secret + "</a>", Stylesheet("<xsl:copy-of select='document(a)'/>")},
      {"<a>file://" + secret + "</a>", Stylesheet("<xsl:copy-of select='document(a)'/>")},
      {"<a/>", Stylesheet("<xsl:apply-templates/>", "<xsl:import href='secret.xslt'/>")},
      {"<a>written</a>", Stylesheet("<xsl:document href='{a}'><p/></xsl:document>")},
  };
  for (const auto& [xml, stylesheet] : kAttempts) {
    // A refused transform passes as well as a page without the word, for the rule is only that the
    // contents never come through.
    EXPECT_THAT(Transform(xml, stylesheet).value_or(""), Not(HasSubstr("SECRET"))) << xml;
  }
  EXPECT_FALSE(FileExists("written"));
}

TEST_F(Rendering, ServesAHostThatLoadsTheLibraryItself) {
  // The leading :: picks the exported C functions over those of the same name in the namespace.
  EXPECT_STREQ(::GetDotNetVersion(), "2.0.50727");
  EXPECT_EQ(::CheckDotNetVersion(nullptr), VRK_DOTNET_2_OR_LATER);
  EXPECT_EQ(LoadDynamicDll_forTransform(3), VRK_FAILED);
  EXPECT_EQ(LoadDynamicDll_forTransform(VRK_TRANSFORM_2), VRK_OK);
  // A refused number leaves the earlier choice in force, and so does VrkEnd: CheckValid still
  // works below. Only FreeDynamicDll_forTransform ends it, after which a transform fails.
  EXPECT_EQ(LoadDynamicDll_forTransform(0), VRK_FAILED);
  VrkEnd();
  EXPECT_EQ(CheckValid("<a><b/></a>"), VRK_OK);
  EXPECT_EQ(CheckValid("<a><b></a>"), 1);
  FreeDynamicDll_forTransform();
  EXPECT_EQ(CallXSLTTransform("in.xml", "<a/>", "out.htm", "1251"), VRK_FAILED);
}

TEST_F(Rendering, TranslatesTheTextOfAPageAndNothingElse) {
  // Each @ marks text that must be translated. The word also stands, written out, in the
  // declaration, comment, style, scripts, attributes, CDATA and an unclosed tag at the end, where
  // it must stay. Filling the same page with the source word and then with the expected one
  // compares all of these at once.
  const auto page = [](std::string_view word) {
    std::string text =
        "<!DOCTYPE html><?pi налог?><title>@</title><!-- налог > налог -->\r\n"
        "<STYLE>p::after { content: 'налог' }</Style ><script src=a/>@<script>if (a<b) налог"
        "('</p>налог')</script><p title = \"налог > налог\" alt='налог' id=don't>@&nbsp;@&#171;"
        "</p><![CDATA[ > налог]]> 1 < 2 & @ [^$/\\*#] Зюзябра xyz <b>@</b><i title='налог";
    ReplaceAll(text, "@", word);
    return text;
  };
  EXPECT_EQ(TranslatePage(page("работник"), VRK_TO_BELARUSIAN), page("работнік"));
  EXPECT_EQ(TranslatePage(page("Падатак"), VRK_TO_RUSSIAN), page("Налог"));
  EXPECT_EQ(TranslatePage("<p>Падатак</p>", VRK_DETECT_DIRECTION), "<p>Налог</p>");
  // A page without words to translate must come back unchanged, not as a failure.
  EXPECT_EQ(TranslatePage("<hr> 1", VRK_TO_RUSSIAN), "<hr> 1");
}

TEST_F(Rendering, TranslatesBuffersAndTextFiles) {
  char buffer[32];
  char* text = buffer;
  SetFieldText(buffer, "Падатак"_cp);
  // An arbitrary starting value, which the call replaces with the direction it has detected from
  // the text.
  int32_t direction = 7;
  EXPECT_EQ(VrkTranslateBuf(&text, sizeof buffer, &direction), VRK_OK);
  EXPECT_EQ(ToUtf8(buffer), "Налог");
  EXPECT_EQ(direction, VRK_TO_RUSSIAN);
  EXPECT_EQ(VrkTranslateBuf(&text, -1, &direction), VRK_BAD_ARGUMENT);

  PutFile("in.txt", "Налог на добавленную стоимость."_cp);
  EXPECT_EQ(VrkTranslateTxt("in.txt", "out.txt"), VRK_OK);
  EXPECT_THAT(ToUtf8(GetFile("out.txt")), testing::StartsWith("Падатак на "));
}

}  // namespace
}  // namespace vrk
