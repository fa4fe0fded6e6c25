// What query texts mean, case by case.
#include <random>

#include "support/text_indexes.h"

namespace vrk::test {
namespace {

// Pins down the query language by example. Most tests hand a table of queries and expected
// documents to one helper, which builds a single index for the table and runs every query on it.
// The others use an index directly, to see which written words a query meets, at which places they
// stand, and whether arbitrary bytes are survived. Many rows differ from a neighbour in one sign,
// so a row is best read together with those around it.
struct Case {
  std::string query;
  // Documents are numbered from 1 in the order in which the table lists them; an empty list means
  // that nothing is found.
  Ids hits;
};

void ExpectHits(const std::vector<std::string>& documents, const std::vector<Case>& cases) {
  // Declared before the index, the folder is destroyed after it.
  const ScratchFolder folder;
  const TextIndex index = MakeIndex("index", documents);
  for (const auto& [query, hits] : cases) EXPECT_EQ(Hits(index, query), hits) << query;
}

TEST(TextQueries, FindWordsByFormSpellingAndPattern) {
  // Without a sign a word stands for all its forms; # asks for the written spelling, so "#книжк*"
  // misses "книжек" in document 1. With ~ a misspelt word is found, but not a number that is one
  // digit off. "свой" may be absent from a document, as in 7, yet "авторских" in 6 still keeps its
  // neighbours apart.
  ExpectHits({"О ведении трудовых книжек", "Трудовая книжка и отчёт", "Оплаты труда нет",
              "Пра аб’яднанні і зямлю", "Защита своих прав", "Защита авторских прав", "Защита прав",
              "Гост 12345 в двух томах"},
             {{"трудовой книжка $0+", {1, 2}},
              {"#книжек", {1}},
              {"книжк*", {1, 2}},
              {"#книжк*", {2}},
              {"*плата труд $0+", {3}},
              {"#*плата", {}},
              {"ОТЧЕТЫ", {2}},
              {"аб'яднанне зямлi $0+", {4}},
              {"кнжика", {}},
              {"~кнжика", {2}},
              {"~книжка", {1, 2}},
              {"~#книжка", {2}},
              {"~12346", {}},
              {"ГОСТ", {8}},
              {"(отчет|оплата) | книжек", {1, 2, 3}},
              {"книжка для отчет $0+", {2}},
              {"защита свой право $0+", {5, 7}},
              {"том", {8}},
              {"для $0", {}},
              {"", {}}});
}

TEST(TextQueries, FindCompoundsWholeAndByParts) {
  // A compound is found whole or through its parts: "5/1*3*" meets "5/123", and "№123" finds the
  // number inside "123-З" as well as alone.
  ExpectHits(
      {"Договор купли-продажи земли", "Договор продажи, купли земли", "Закон N 123-З о труде",
       "Закон 123 о труде", "Указы 5/123 и 1-2", "Указы 1/2, ст. 12", "См. ст.12"},
      {{"договор купля-продажа земля $0+", {1}},
       {"договор купля продажа земля $0+", {1}},
       {"договор купли-прода* земля $0+", {1}},
       {"купля-продажа", {1}},
       {"#купля-продажа", {}},
       {"123-з", {3}},
       {"123-з* труд $0+", {3}},
       {"123 з труд $0+", {3, 4}},
       {"№123", {3, 4, 5}},
       {"5/1*3*", {5}},
       {"1-2", {5}},
       {"ст.12", {6, 7}}});
}

TEST(TextQueries, ReadTagsAndWindowsAsTheRewriteRulesWriteThem) {
  // Document 2 has one word before "положение" in its heading, so it needs $1+ where document 1
  // passes with $0+. Document 3 has no heading mark and fails every query with heading tags. The
  // plus demands the given order: the reversed pair is found with a huge window but not with
  // $999+.
  ExpectHits({"Вводная часть\n# Положение о хозяйстве\nТекст", "# Общее положение о хозяйстве",
              "Положение о хозяйстве", "Отчет по форме\n1-т за 100$", "Приказ 1-т",
              "Первое {{скрытое примечание}} второе"},
             {{"@@trbeg @@trположение @@trхозяйство @@trend $0+", {1}},
              {"@@trbeg @@trположение @@trхозяйств*@@trend $1+", {1, 2}},
              {"@@trположение @@tr @@tr#хозяйстве $0+", {1, 2}},
              {"@@trbeg @@trend $5+", {}},
              {"часть положение хозяйств*$0+", {1}},
              {"хозяйство положение $99999999999", {1, 2, 3}},
              {"хозяйство положение $999+", {}},
              {" @@SFФОРМА1TIREТ $1+", {4}},
              {"@@SFФОРМА2TIREТ $1+", {}},
              {"\"отчет\" 100$ @@ $ ~ # |", {4}},
              {"первое второе $0+", {6}},
              {"скрытое примечание $0+", {6}}});
}

TEST(TextQueries, FindEveryHeadingOfOneWordAmongOthers) {
  // The first heading starts at the document's first place; the second one at the first word.
  ExpectHits({"# Приказ\n# Об отпуске\nТекст", "# Приказ\nОб отпуске",
              "Текст\n# Приказ\n# Об отпуске", "# Приказ\n# Об отпуске\n# Приказ"},
             {{"@@trbeg @@trприказ @@trend $0+", {1, 2, 3, 4}},
              {"@@trbeg @@trприказ @@trend $0", {1, 2, 3, 4}},
              {"@@trbeg @@trотпуск @@trend $0+", {1, 3, 4}},
              {"@@trприказ @@trотпуск $0+", {1, 3, 4}}});
}

TEST(TextQueries, ListWrittenWordsAndTheirPositions) {
  const ScratchFolder folder;
  const TextIndex index =
      MakeIndex("index", {"# О книжках\nКнижка для ёжика, книжек 2", "", "Ўлада: форма 1-т, Яма"});
  // The list holds words as written, in small letters and with ё as е. "О" and "для" are left out,
  // while "1-т" appears whole and as its two parts.
  EXPECT_EQ(Listed(index->AllWords()), "1 1-т 2 ежика книжек книжка книжках т ўлада форма яма ");
  EXPECT_EQ(MatchingWords(index, "книжкой яма"), "книжек книжка книжках ");
  EXPECT_EQ(MatchingWords(index, "*жка"), "книжка ");
  EXPECT_EQ(MatchingWords(index, "@@SFФОРМА1TIREТ"), "");
  EXPECT_EQ(MatchingWords(index, "?"), "");

  // Words such as "о" and "для" take no place, so "книжек" stands at 4. In the third document
  // "1-т" takes places 3 and 4, which puts "яма" at 5.
  EXPECT_EQ(Positions(index, "книжка"), (std::vector<Ids>{{1, 2, 4}}));
  EXPECT_EQ(Positions(index, "*а"), (std::vector<Ids>{{1, 2, 3, 4}, {1, 2, 5}}));
  EXPECT_EQ(Positions(index, "@@trbeg @@trкнижка @@trend $0+"), (std::vector<Ids>{{1}}));
  // With room for two, the third place is cut off.
  EXPECT_EQ(Positions(index, "книжка", /*room=*/2), (std::vector<Ids>{{1, 2}}));
}

TEST(TextQueries, SurviveAnyBytes) {
  const ScratchFolder folder;
  const std::string long_word(400, 'z');
  const TextIndex index = MakeIndex("index", {long_word + "-x налог", "налог"});
  EXPECT_EQ(Hits(index, long_word + "-x налог $0+"), Ids{1});

  // The zero byte needs its explicit length; taken as a plain literal it would be an empty piece.
  const std::string_view pieces[] = {"*", "$",  "+", "@@", "@@tr", "@@trend", "@@SF", "|",
                                     "~", "#",  " ", "-",  "7",    {"\0", 1}, "\xFF", "z",
                                     "'", "$2", "(", ".",  "x",    long_word};
  // The fixed seed gives the same queries on every run, so a failing one can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string query;
    // A query has 0 to 11 pieces, so the empty query is tried too.
    for (size_t count = random() % 12; count > 0; --count) {
      query += pieces[random() % std::size(pieces)];
    }
    const auto request = index->Prepare(query, nullptr).object;
    // What is found does not matter here; each step only has to yield an object.
    ASSERT_TRUE(request && request->Search(nullptr).object && request->MatchingWords().object)
        << query;
  }
}

}  // namespace
}  // namespace vrk::test
