/*
 * Checks the text layer: a single-byte code page against UTF-8, case and collation for two
 * alphabets, fixed-size fields, line splitting, the ini reader and the message line. Expected
 * values marked _cp are themselves converted from UTF-8, so the first tests also vouch for the
 * literals of the later ones. The tests share no state.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/cp1251.h"
#include "platform/ini_file.h"
#include "support/scratch.h"

namespace vrk {
namespace {

using testing::ElementsAre;

TEST(CodePage, LiteralsHaveTheBytesOfThePage) {
  EXPECT_EQ("АяЁёЎўІі№«z"_cp, "\xC0\xFF\xA8\xB8\xA1\xA2\xB2\xB3\xB9\xABz");
}

TEST(CodePage, EveryByteSurvivesUtf8) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(TryFromUtf8(ToUtf8(all)), all);
}

TEST(CodePage, ForeignAndMalformedTextIsRefusedOrMarked) {
  // A letter outside the page, a lead byte without its tail, a lone continuation byte and an
  // overlong slash: one bad sequence gives one question mark, even where it has three bytes.
  for (const char* utf8 : {"é", "\xD0", "\x80", "\xE0\x80\xAF"}) {
    EXPECT_EQ(TryFromUtf8(utf8), std::nullopt);
    EXPECT_EQ(FromUtf8(utf8), "?");
  }
}

TEST(CodePage, CaseAndOrderCoverBothAlphabets) {
  EXPECT_EQ(ToLower("ЁЎІЯ Z-1"_cp), "ёўія z-1"_cp);
  EXPECT_EQ(ToUpper("ёўія z-1"_cp), "ЁЎІЯ Z-1"_cp);
  const auto ordered = Split("- 9 z Е ё ж и І й у Ў ф фа я"_cp, " ");
  for (size_t i = 1; i < ordered.size(); ++i) EXPECT_LT(Collate(ordered[i - 1], ordered[i]), 0);
  EXPECT_EQ(Collate("Ёж"_cp, "ёЖ"_cp), 0);
}

TEST(Text, FieldsAreNeverOverrun) {
  // FillField may use all four bytes and leave no terminator, while SetFieldText keeps the last
  // byte for one.
  char field[4];
  FillField(field, "abcdef");
  EXPECT_EQ(FieldText(field), "abcd");
  SetFieldText(field, "abcdef");
  EXPECT_EQ(FieldText(field), "abc");
}

TEST(Text, LinesEndInAnyWay) {
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
}

TEST(IniFile, IgnoresCaseBlanksQuotesAndComments) {
  const TIniFile ini = TIniFile::Parse(
      "stray=1\r\n[Root]\r\n;a=no\r\n A = \"x y\" \r\na=second\n[view]\nN=-7\nBad=7x\n");
  EXPECT_EQ(ini.ReadString("ROOT", "a"), "x y");
  EXPECT_EQ(ini.ReadString("ROOT", "N"), "");
  EXPECT_EQ(ini.ReadInteger("View", "n", 1), -7);
  EXPECT_EQ(ini.ReadInteger("View", "Bad", 1), 1);
}

TEST(Message, IsOneUtf8LineWithItsCaptionFirst) {
  const test::CapturedMessages messages;
  ShowMessage("нет\nфайла"_cp, kEngineCaption);
  ShowMessage("bare");
  EXPECT_THAT(messages.lines(), ElementsAre("VRK_BD: нет файла", "bare"));
}

}  // namespace
}  // namespace vrk
