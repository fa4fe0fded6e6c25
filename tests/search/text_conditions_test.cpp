// Text conditions of a query on real full-text indexes.
#include <gmock/gmock.h>

#include "api/library.h"
#include "engine/field_index.h"
#include "platform/file_system.h"
#include "search/answers.h"

namespace vrk {
namespace {

using namespace test;

// Runs queries on an installation built from four small acts and compares the whole answer,
// written as database:act pairs or as a code. The fixture opens the site before each test. One
// path goes through the fields of a shared query structure, which a search may also rewrite; the
// other takes bare words and looks in the texts alone. Tests change that structure step by step,
// so later expectations depend on what earlier lines left in it.
builder::Database Acts() {
  builder::Database database =
      Db(0,
         {"Code_akt: О трудовых книжках | Num_pr: 12-а | Vid_akt: 1 || Налог на доходы граждан",
          "Code_akt: О книжках и трудовых спорах | Num_pr: 7 || Налог уплачен",
          "Code_akt: О пенсиях | Num_pr: 8 || Пенсия назначена", "Deleted: 1 || Налог"},
         {.index_type = 1, .additional_text_index = true});
  // This act's own text lacks the word, so 0:3 in an answer can come only from the additional
  // index.
  database.acts[2].additional_text = "налог"_cp;
  return database;
}

class TextConditions : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(site.Open(), VRK_OK); }

  std::string Search() { return out(VrkSearchBd_Classic(&query, Numbers({0}), nullptr, out)); }
  std::string SearchTexts(std::string_view words) {
    return out(VrkSearchTextBd(Words(words).data(), Numbers({0}), nullptr, out));
  }

  Installation site{Acts()};
  ZAPROS1 query{};
  Answer out;
  CapturedMessages messages;
};

TEST_F(TextConditions, TheWindowAndTheOperatorsChooseTheSearch) {
  query = {.interpret = '1', .language = '1'};
  FillWords(query.Code_akt, "трудовой книжка");
  // A negative window is written back as -1, whatever its size.
  query.Code_akt.window = -5;
  EXPECT_EQ(Search(), "0:1 0:2");
  EXPECT_EQ(+query.Code_akt.window, -1);
  EXPECT_EQ(+query.Code_akt.options, 0);

  // Act 1 has the two words side by side in this order, while act 2 has them reversed, so only act
  // 1 is left.
  query.Code_akt.window = 0;
  query.Code_akt.options = VRK_TEXT_IN_ORDER;
  EXPECT_EQ(Search(), "0:1");
  EXPECT_EQ(+query.Code_akt.options,
            VRK_TEXT_IN_ORDER | VRK_TEXT_RUSSIAN_ONLY | VRK_TEXT_WIDEN_ZERO);

  Fill(query.Code_akt, {Word("спор"), Word("пенсия", VRK_OR)});
  EXPECT_EQ(Search(), "0:2 0:3");

  query = {};
  Fill(query.Num_pr, {Word("12-А"), Word("8", VRK_OR)});
  EXPECT_EQ(Search(), "0:1 0:3");
  query.Num_pr.window = 0;
  EXPECT_EQ(Search(), "");
}

TEST_F(TextConditions, TheTextIncludesTheAdditionalIndex) {
  FillWords(query.Text, "налог");
  EXPECT_EQ(Search(), "0:1 0:2 0:3");
  // Only act 1 has kind 1, so excluding that code removes 0:1 and nothing else.
  FillCodes(query.Vid_akt, {1}, VRK_AND_NOT);
  EXPECT_EQ(Search(), "0:2 0:3");
  // The search of bare texts passes over the additional index, hence no 0:3.
  EXPECT_EQ(SearchTexts("налог"), "0:1 0:2");
}

TEST_F(TextConditions, AnIndexOfAnotherTypeIsExplained) {
  // The index was built with type 1 and the site is already open, so only the later searches meet
  // the mismatch.
  TheLibrary().engine.index_config.type = 0;
  FillWords(query.Num_pr, "7");
  query.Num_pr.window = 1;
  EXPECT_EQ(Search(), "code -1");
  EXPECT_THAT(
      messages.lines(),
      testing::ElementsAre(
          "VRK_BD: Поиск по полю N_ПРИНЯТИЯ не может быть выполнен.Не найден индекс типа 0"));
  EXPECT_EQ(SearchTexts("налог"), "code 2");
}

TEST_F(TextConditions, AMissingTextIndexIsNeverAnEmptyAnswer) {
  // The site is closed before the file goes, so that opening it again has to cope with the gap.
  VrkCloseBd();
  ASSERT_TRUE(RemoveFile(TextIndexName(site.Paths(0).base, "tcf.ti0")));
  ASSERT_EQ(site.Open(), VRK_OPENED_WITH_ERRORS);
  FillWords(query.Text, "налог");
  EXPECT_EQ(Search(), "code 11");
  EXPECT_EQ(SearchTexts("налог"), "code 16");
}

}  // namespace
}  // namespace vrk
