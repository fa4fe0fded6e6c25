/*
 * Tests two fixed tables: the topics, which turn a typed phrase into a ready query, and the
 * stages, which rank rows for a search by the count of cards and the presence of text. The topic
 * tests send phrases through FindTopicQuery, look into the conditions of the queries it returns,
 * and then search a small installation to see which act comes out. The stage test reads EtapTable
 * directly and needs no installation.
 */
#include <gmock/gmock.h>

#include <set>

#include "asking.h"
#include "query/etap_table.h"
#include "query/topics.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;

/// The words of the condition that a topic's query names its act by, as the table writes them.
std::string ActWords(const ZAPROS1& query) {
  // The words stand in Text when the query's order lists that condition, and in Code_akt
  // otherwise.
  const bool by_text = std::ranges::count(query.order, VRK_COND_TEXT) > 0;
  std::string words = Spelled(by_text ? query.Text : query.Code_akt);
  // Bars go first, because a bar between two blanks leaves a double blank. The loop then drops one
  // blank per round, so a run of three also shrinks to one.
  std::erase(words, '|');
  for (size_t gap; (gap = words.find("  ")) != std::string::npos;) words.erase(gap, 1);
  return words;
}

TEST(Topics, EveryPhraseReachesItsOwnTopicAndItsAct) {
  std::set<std::string_view> phrases;
  for (const Topic& topic : TopicTable()) {
    // A topic without a phrase can never be asked for; unused places come last.
    EXPECT_FALSE(topic.phrases[0].empty()) << ToUtf8(topic.act.words);
    // The projection sorts false before true, so a phrase after an empty place fails: "a", "", "b"
    // gives false, true, false.
    EXPECT_TRUE(std::ranges::is_sorted(topic.phrases, {}, &std::string_view::empty));
    for (const std::string_view phrase : topic.phrases) {
      if (phrase.empty()) continue;
      EXPECT_EQ(phrase, ToLower(phrase));
      EXPECT_TRUE(phrases.insert(phrase).second) << ToUtf8(phrase);
      // The table holds lower case and the lookup gets upper case, so a match also proves that
      // case is ignored. On a miss value() throws, which fails the test.
      const auto [database, query] = FindTopicQuery(ToUpper(phrase)).value();
      EXPECT_EQ(database, topic.act.database) << ToUtf8(phrase);
      EXPECT_EQ(FirstCode(query.Vid_akt), topic.act.type) << ToUtf8(phrase);
      EXPECT_EQ(ActWords(query), ToUtf8(topic.act.words)) << ToUtf8(phrase);
    }
  }
}

TEST(Topics, BlanksCount) {
  EXPECT_TRUE(FindTopicQuery("год культуры "_cp));
  EXPECT_TRUE(FindTopicQuery("о безопасности \u00A0движения"_cp));
  for (const auto phrase : {"год культуры"_cp, " пдд"_cp, "пдд 2020"_cp, ""_cp}) {
    EXPECT_FALSE(FindTopicQuery(phrase)) << ToUtf8(phrase);
  }
}

TEST(Topics, TheQueryNamesTheAct) {
  const auto [database, customs] = FindTopicQuery("тк еаэс"_cp).value();
  EXPECT_EQ(database, VRK_DB_INTERNATIONAL);
  EXPECT_THAT(OrderOf(customs), ElementsAre(3, 5, 1));
  EXPECT_EQ(Spelled(customs.Code_akt), "Договор |Таможенном |кодексе |Евразийского");
  EXPECT_EQ(FieldText(customs.D_pr.entries[1].date), "11.04.2017");

  // This topic keeps its ten words in Text and leaves the operator of Code_akt at 0, the other of
  // the two fields that ActWords chooses between.
  const ZAPROS1 archives = FindTopicQuery("срок хранения личных дел"_cp).value().query;
  EXPECT_EQ(WordsOf(archives.Text).size(), 10u);
  EXPECT_EQ(+archives.Code_akt.op, 0);
  EXPECT_EQ(SingleCode(archives.Org_pr), 3500u);
}

TEST(Topics, LeadWithTheirActAndNotWithItsNamesakes) {
  Installation site{
      Db(0, {Named("crimes", 1999, "Vid_akt: 11 | Code_akt: Уголовный кодекс"),
             Named("trials", 1999, "Vid_akt: 11 | Code_akt: Уголовно-процессуальный кодекс"),
             Named("civil", 1998, "Vid_akt: 11 | Code_akt: Гражданский кодекс"),
             Named("suits", 1999, "Vid_akt: 11 | Code_akt: Гражданский процессуальный кодекс"),
             Named("culture", 1991, "Vid_akt: 1 | Code_akt: Аб культуры ў Рэспубліцы Беларусь"),
             Named("sport", 2014, "Vid_akt: 1 | Code_akt: О физической культуре и спорте"),
             Named("tongues", 1990, "Vid_akt: 1 | Code_akt: Аб мовах у Рэспубліцы Беларусь")})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The typed words stand in none of the titles above as typed, so the act has to be reached
  // through its topic.
  for (const auto& [typed, act] : {std::pair{"мошенничество", "crimes"},
                                   {"существенные условия договора", "civil"},
                                   {"закон о культуре", "culture"},
                                   {"государственный язык", "tongues"}}) {
    ZAPROS1 query = Query({typed});
    SchalaE out;
    EXPECT_EQ(VrkSearchBd_AndSort(&query, Numbers({0}), nullptr, &out, kByDate, 0), VRK_OK);
    EXPECT_EQ(Names(out), act) << typed;
  }
}

TEST(StageTable, EveryColumnRanksItsStagesWithoutGaps) {
  // Expected number of ranked rows, by card count less one and then by text: one card without text
  // has 4, four cards with text have 18.
  const size_t stages[4][2] = {{4, 4}, {4, 16}, {7, 21}, {11, 18}};
  for (int card_count = 1; card_count <= 4; ++card_count) {
    for (const bool text : {false, true}) {
      // A multiset keeps a rank that two rows share, so 1, 2, 2 fails at the third step, where 3
      // is expected. A plain set would hide it.
      std::multiset<size_t> positions;
      for (const EtapRow& row : EtapTable) {
        if (const auto position = row.Position(card_count, text)) positions.insert(*position);
      }
      EXPECT_EQ(positions.size(), stages[card_count - 1][text]);
      size_t expected = 0;
      for (const size_t position : positions) EXPECT_EQ(position, ++expected);
    }
  }
  // Card counts outside 1 to 4 give no position.
  EXPECT_FALSE(EtapTable[10].Position(0, true) || EtapTable[0].Position(5, false));
  EXPECT_EQ(FindEtapRow(kTitleWords), 16u);
  EXPECT_FALSE(FindEtapRow(kStateNumber));
}

}  // namespace
}  // namespace vrk::test
