/*
 * Checks routines that turn a text or number into another form, each against fixed examples with
 * no database or file behind them. The inputs lean towards the edges: missing parts, separators in
 * odd places and values out of range.
 */
#include <gmock/gmock.h>

#include "engine/dates.h"
#include "engine/make_path.h"
#include "engine/words.h"
#include "platform/cp1251.h"

namespace vrk {
namespace {

using testing::ElementsAre;

TEST(Dates, ConvertBetweenTextsAndNumbers) {
  EXPECT_EQ(PackDate("05.11.2004"), 1026405u);
  EXPECT_EQ(PackDate("05"), 5u);
  EXPECT_EQ(PackedDateToText(1026405), "05/11/2004");
  // A number that no date packs to still gives a text of ten characters.
  EXPECT_EQ(PackedDateToText(0xFFFFFFFF).size(), 10u);
  EXPECT_EQ(DateToWords("07.03.1999"), "07 март 1999"_cp);
  // Month 13 has no name, so it is left out together with its space.
  EXPECT_EQ(DateToWords("07.13.1999"), "07 1999");
}

TEST(Words, AreCutAndLoweredAsIndexesHoldThem) {
  EXPECT_EQ(LowerFirstWord("ПРАВО Беларуси"_cp), "право"_cp);
  EXPECT_EQ(LowerFirstWord("ЁЎІZЄ\tx"_cp), "ёўіzЄ"_cp);
  EXPECT_EQ(LowerFirstWord(" x"), "");
}

TEST(Words, TokenisersDifferInTheirDelimiters) {
  const auto tokens = [](auto next) {
    std::vector<std::string_view> all;
    std::string_view rest = ", (a.b-c)+d";
    for (std::string_view token; !(token = next(rest)).empty();) all.push_back(token);
    return all;
  };
  EXPECT_THAT(tokens(NextTokenNoDot), ElementsAre("a.b", "c", "+d"));
  EXPECT_THAT(tokens(NextTokenNoDash), ElementsAre("a.b-c", "+d"));
  EXPECT_THAT(tokens(NextTokenPlus), ElementsAre(", (a.b-c)", "d"));
}

TEST(Words, RubricsHaveAtMostFiveParts) {
  EXPECT_THAT(ParseRubricNumber("12.3.45"), ElementsAre(12, 3, 45, 0, 0));
  EXPECT_THAT(ParseRubricNumber("1.2.3.4.5.6"), ElementsAre(1, 2, 3, 4, 5));
  // An empty part counts as 0, and reading ends at the first stray letter, so the 3 after "2x" is
  // never reached.
  EXPECT_THAT(ParseRubricNumber("1..2x.3"), ElementsAre(1, 0, 2, 0, 0));
}

TEST(MakePath, TakesTheNamedOrThePresentParts) {
  EXPECT_EQ(MakePath("c:\\db\\npa.x", "del_c2", "ne"), "c:\\db\\del_c2");
  // The dot in the folder name must not be taken for the start of an extension.
  EXPECT_EQ(MakePathByFlags("c:\\db.1\\npa", ".hdr"), "c:\\db.1\\npa.hdr");
  EXPECT_EQ(MakePathByFlags("c:\\db\\npa.x", "frm"), "c:\\db\\frm.x");
}

}  // namespace
}  // namespace vrk
