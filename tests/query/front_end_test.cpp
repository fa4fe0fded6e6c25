// The free-text search as a host sees it: what is typed, and which acts come in which order.
#include <gmock/gmock.h>

#include <atomic>
#include <random>
#include <set>
#include <thread>

#include "asking.h"

namespace vrk::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

/// Where it matters, a better act is newer, so that the sort by date alone would put it last.
const std::vector<std::string> kActs = {
    // One phrase, in every place where it can stand.
    Named("both", 2009, "Vid_akt: 6 | Code_akt: Паромная переправа || # Паромная переправа"),
    Named("heading", 2008, "Vid_akt: 6 | Code_akt: Вода || # Паромная переправа"),
    Named("title", 2007, "Vid_akt: 7 | Code_akt: Паромные переправы || Вода."),
    Named("text", 2006, "Vid_akt: 7 | Code_akt: Вода || Открыть паромную переправу."),
    Named("near", 2005, "Vid_akt: 6 | Code_akt: Вода || Паромная ночная переправа."),
    // Known acts.
    Named("labour", 2001, "Vid_akt: 11 | Code_akt: Трудовой кодекс | D_vvod: 01.01.2001"),
    Named("forest", 2002, "Vid_akt: 11 | Code_akt: Лесной кодекс || Трудовой стаж лесника."),
    Named("books", 2003,
          "Vid_akt: 2 | Org_pr: 3050 | Num_pr: 12 | Num_gos_reg: 8-12/345 | Idx_ryb: 2.1 | "
          "D_vvod: 01.01.2003 | Code_akt: О трудовых книжках"),
    Named("blanks", 1999,
          "Vid_akt: 2 | Org_pr: 500 | Num_pr: 77 | Idx_ryb: 2.1 | D_vvod: 01.01.1999 | "
          "D_end: 01.01.2000 | Code_akt: Бланки || Оформление трудовых книжек."),
    Named("echo", 1998, "Vid_akt: 2 | Org_pr: 500 | Num_pr: 8-12/345 | Code_akt: Эхо"),
    Named("fund", 2004,
          "Vid_akt: 3 | Org_pr: 300 | D_vvod: 01.01.2004 | "
          "Code_akt: Указ о Фонде социальной защиты населения"),
    Named("charter", 1994, "Vid_akt: 14 | Term: 703769 | Code_akt: Конституция"),
    Named("sum", 2011, "Vid_akt: 7 | Code_akt: Сезон 2010 2011"),
    Named("silence", 2012, "Vid_akt: 20 | Code_akt: Проект закона о тишине"),
    Named("bees", 2013, "Vid_akt: 1 | Org_pr: 1 | Num_pr: 12 | Code_akt: Закон о пчеловодстве"),
    Named("mills", 2014, "Vid_akt: 1 | Org_pr: 1 | Num_pr: 497 | Code_akt: Закон аб працы"),
    Named("fleet", 2015,
          "Vid_akt: 3 | Org_pr: 300 | Num_pr: 40 | D_vvod: 01.01.2015 | "
          "Code_akt: О министерстве флота"),
    Named("oldfleet", 1995,
          "Vid_akt: 3 | Org_pr: 300 | D_vvod: 01.01.1995 | D_end: 01.01.2015 | "
          "Code_akt: О министерстве флота"),
    Named("sails", 2016, "Vid_akt: 6 | Org_pr: 900 | Code_akt: О парусах"),
    Named("police", 2024,
          "Vid_akt: 1 | Code_akt: Об органах внутренних дел || Органы охраняют порядок."),
    Named("lork", 2021, "Vid_akt: 3 | D_vvod: 01.01.2021 | Code_akt: О создании ЛОРК || Создание."),
    // Numbers that are only mentioned, and a form.
    Named("cites", 2018, "Vid_akt: 7 | Code_akt: Об отмене приказа 555"),
    Named("quotes", 2017, "Vid_akt: 7 | Code_akt: Разное || # 40 | Смотри приказ 555."),
    Named("form", 2020, "Vid_akt: 7 | Code_akt: Об утверждении формы 1-т || Утвердить форму 1-т."),
    Named("numbered", 2023, "Vid_akt: 7 | Num_pr: 2-т | Code_akt: Разное"),
    Named("second", 2022, "Vid_akt: 7 | Code_akt: Разное || Заполнить форму 2-т."),
    Named("wages", 2019, "Vid_akt: 7 | Code_akt: О зарплате || Сведения подаются по форме 1-т."),
};

// Opens a small installation for each test: database 0 with the acts above and database 2 with a
// single union statute. Ask searches database 0 by number, so when union appears in an answer it
// came through a topic that points to the other database. Names come back in list order, so one
// string holds a whole ranking.
class FrontEnd : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(site_.Open(), VRK_OK); }

  static std::string Ask(ZAPROS1& query, const SchalaE* restriction = nullptr) {
    SchalaE out;
    EXPECT_EQ(VrkSearchBd_AndSort(&query, Numbers({0}), restriction, &out, kByDate, VRK_ASCENDING),
              VRK_OK);
    return Names(out);
  }

  static std::string Ask(const Asked& asked, const SchalaE* restriction = nullptr) {
    ZAPROS1 query = Query(asked);
    return Ask(query, restriction);
  }

  Installation site_{Db(0, kActs), Db(2, {"Reg_num: union | Vid_akt: 90 | D_pr: 22.01.1993 | "
                                          "Code_akt: Устав Содружества Независимых Государств"})};
};

TEST_F(FrontEnd, AnswersEachKindOfQueryBestFirst) {
  // In the first row the acts run from 2009 down to 2005, the exact reverse of a sort by date, so
  // the order must come from the stages. Where two acts share a stage the older leads: labour of
  // 2001 before forest of 2002 for act type 11.
  const struct {
    std::string_view road;
    Asked asked;
    std::string_view acts;
  } cases[] = {
      {"words alone", {"паромная переправа", "паромная переправа"}, "both heading title text near"},
      {"some of the words", {"открыть паромную луну", "открыть паромную луну"}, "text"},
      {"no parts of a standard", {"гост паромную открыть", "гост паромную открыть"}, ""},
      {"the other language", {"закон о труде", "труде", {1}}, "mills"},
      {"a topic leads",
       {"оформление трудовых книжек", "оформление трудовых книжек"},
       "books blanks"},
      {"a topic of another database", {"Устав СНГ", "устав снг"}, "union"},
      {"a state number alone", {"8-12/345", "8-12/345"}, "books echo"},
      {"a state number among words", {"бланки 8-12/345", "бланки"}, "books blanks"},
      {"a code's name", {"лесной кодекс", "лесной", {11}}, "forest"},
      {"a known law, whatever its date",
       {"закон о пчеловодстве", "пчеловодстве", {1}, {}, "01.01.2001"},
       "bees"},
      {"a law known by another title", {"закон о милиции", "милиции", {1}}, "police"},
      {"a draft", {"проект закона", "проект", {1}}, "silence"},
      {"an authority's statute", {"указ о фсзн", "", {3}, {2611}}, "fund"},
      {"the President's powers", {"все полномочия Президента", "полномочия"}, "charter"},
      {"digit groups", {"2010+2011"}, "sum"},
      {"an issuer without such acts",
       {"указ о министерстве флота", "", {3}, {900}},
       "oldfleet fleet"},
      {"an issuer, after a few titles about it",
       {"о министерстве и флоте", "", {}, {900}},
       "oldfleet fleet sails"},
      {"a word that opens the sentence, whatever the issuer",
       {"паромная", "паромная", {}, {900}},
       "near text heading both"},
      {"an edict about ЛОРК", {"указ о создании лорк", "создании", {3}, {321}}, "lork"},
      {"a number and words", {"12 пчеловодство", "пчеловодство", {}, {}, "", "12"}, "bees"},
      {"a number that is a form's too", {"2-т", "", {}, {}, "", "2-т"}, "second numbered"},
      {"an act type, then other titles",
       {"паромная переправа", "паромная переправа", {6}},
       "both heading near title"},
      {"an act type without words", {"?", "", {11}}, "labour forest"},
      {"the whole card", {"закон 12", "", {1}, {}, "", "12"}, "bees"},
      {"the number before the act type",
       {"кодекс 497", "", {11}, {}, "", "497"},
       "mills labour forest"},
      {"the rows of the stage table, not their order",
       {"а", "", {1}, {3050}, "01.01.2003", "497"},
       "books mills"},
      {"titles, then texts, when no act has the date",
       {"а", "паромная переправа", {}, {}, "02.02.2002"},
       "title both near text heading"},
      {"a number that is borne, then mentioned", {"40", "", {}, {}, "", "40"}, "fleet quotes"},
      {"a number that is only mentioned", {"555", "", {}, {}, "", "555"}, "cites quotes"},
      {"a form", {"форма 1-т", "форма 1-т"}, "form wages"},
      {"a form without its hyphen", {"форма 1 т", "форма 1 т"}, "form wages"},
      {"a form taken for an act number", {"1-т", "", {}, {}, "", "1-т"}, "form wages"},
  };
  for (const auto& [road, asked, acts] : cases) EXPECT_EQ(Ask(asked), acts) << road;
}

TEST_F(FrontEnd, RewritesTheHostsRecord) {
  ZAPROS1 query = Query({"8-12/345", "8-12/345"});
  Ask(query);
  EXPECT_THAT(OrderOf(query), ElementsAre(VRK_COND_NUM_GOS_REG));
  EXPECT_EQ(FreeString(query), "");
  EXPECT_EQ(query.interpret, '1');

  // The number 49 is part of 497 in mills, so the mask *49* finds it once the date no longer
  // limits the period. The topic of the typed words would bring books and blanks; with interpret
  // turned to '2' they stay out.
  query = Query({"оформление трудовых книжек", "", {}, {}, "01.01.0001", "49"});
  EXPECT_EQ(Ask(query), "mills") << "a plain query has no topic";
  EXPECT_EQ(query.interpret, '2');
  EXPECT_EQ(Spelled(query.Num_pr), "*49*");

  // In the table above the same words with status '2' give oldfleet as well. Here the search ends
  // as a plain one, so status '1' takes effect and drops the act that has a D_end.
  query = Query({"указ о министерстве флота", "", {3}, {900}});
  query.status = '1';
  EXPECT_EQ(Ask(query), "fleet") << "a query that ends as a plain one is filtered";
  EXPECT_EQ(query.interpret, '0');

  // The word форма is put before the number, and what the user typed comes back in capitals.
  query = Query({"1-т отчет", "отчет", {}, {}, "", "1-т"});
  Ask(query);
  EXPECT_EQ(ToUtf8(FreeString(query)), "форма 1-Т ОТЧЕТ");
}

TEST_F(FrontEnd, OnlyAPlainQueryIsFilteredByStatus) {
  // Status ' ' on a plain query leaves the one ended act, while '0' on an interpreted query
  // filters nothing. A zero byte in interpret is filtered just as '2' is.
  const struct {
    char interpret, status;
    std::string_view acts;
  } cases[] = {{'0', '2', "oldfleet fund fleet lork"},
               {'2', '1', "fund fleet lork"},
               {'\0', ' ', "oldfleet"},
               {'1', '0', "oldfleet fund fleet lork"}};
  for (const auto& [interpret, status, acts] : cases) {
    ZAPROS1 query = Query({"указ", "", {3}});
    query.interpret = interpret;
    query.status = status;
    EXPECT_EQ(Ask(query), acts) << interpret << status;
  }

  const MASKA_IdxRub rubric = {VRK_AND, VRK_EQUAL, "2.1"};
  // The rubric search takes its status as a number, not as a character: 0 gives blanks, which has
  // a D_end, 1 gives books, which has none, and 3 gives both, the older first.
  for (const auto& [status, acts] : {std::pair{0, "blanks"}, {1, "books"}, {3, "blanks books"}}) {
    SchalaE out;
    EXPECT_EQ(VrkSearchRubStatus_AndSort(&rubric, Numbers({0}), nullptr, &out, kByDate, 0, status),
              VRK_OK);
    EXPECT_EQ(Names(out), acts);
  }
}

TEST_F(FrontEnd, ThePreviousQueryLeadsOnceInPlaceOfATopic) {
  const Asked topic = {"оформление трудовых книжек", "оформление трудовых книжек"};
  const ZAPROS1 codes = Query({.types = {11}}), none{};
  // The remembered query finds labour and forest. The plain query in between must not use it up;
  // the next interpreted one does, and its answer stands where books stood as the topic, while
  // blanks is still found by its words.
  VrkPrevZapros(&codes);
  ZAPROS1 plain = Query({.types = {14}});
  plain.interpret = '0';
  EXPECT_EQ(Ask(plain), "charter");
  EXPECT_EQ(Ask(topic), "labour forest blanks");
  EXPECT_EQ(Ask(topic), "books blanks");

  VrkPrevZapros(&codes);
  // An empty record takes back the query remembered before it.
  VrkPrevZapros(&none);
  EXPECT_EQ(Ask(topic), "books blanks");
}

TEST_F(FrontEnd, TheRestrictionLimitsTheCardAndMayBeTheLastAnswer) {
  ZAPROS1 query = Query({"пчеловодство", "пчеловодство"});
  SchalaE list;
  ASSERT_EQ(VrkSearchBd_AndSort(&query, Numbers({0}), nullptr, &list, nullptr, 0), VRK_OK);
  query = Query({"кодекс 12", "", {11}, {}, "", "12"});
  // The same list is restriction and output, so the search must finish reading it before it stores
  // the answer. labour and forest have act type 11 and books has the number 12, but they were not
  // in the first answer and stay out.
  ASSERT_EQ(VrkSearchBd_AndSort(&query, Numbers({0}), &list, &list, nullptr, 0), VRK_OK);
  EXPECT_EQ(Names(list), "bees");
}

TEST_F(FrontEnd, NothingIsWrittenPastItsField) {
  // Four characters and 252 blanks make 256. The rewriting adds форма and a blank in front, so the
  // tail must give way, and 255 characters remain.
  ZAPROS1 query = Query({"1-т " + std::string(252, ' '), "отчет", {}, {}, "", "1-т"});
  Ask(query);  // the free string ends the record, so the sanitizer sees an overrun
  EXPECT_EQ(FreeString(query).size(), 255u);

  // Fifty act types fill the block, so the draft type that these words would add finds no room.
  // Org_pr was left empty and must still be zero.
  query = Query({"проект закона", "", std::vector<uint32_t>(50, 1)});
  Ask(query);
  EXPECT_EQ(+query.Org_pr.op, 0);
  EXPECT_EQ(FirstCode(query.Org_pr), 0u);

  std::string numbers;
  for (int i = 0; i < 50; ++i) numbers += "9 ";
  EXPECT_EQ(Ask({"а", "", {}, {}, "", numbers, "8-12/345"}), "books");
}

TEST_F(FrontEnd, ReportsTheLastFailure) {
  SchalaE out;
  const MASKA unknown[] = {{.word = "Unknown"}, {}};
  const ZAPROS1 by_words = Query({"переправа", "переправа"});
  // The unknown sort key fails a query of codes and one of words alike, and the list must come
  // back empty. The loop runs on copies, because the search may rewrite its record and by_words is
  // used again below.
  for (ZAPROS1 query : {Query({"указ", "", {3}}), by_words}) {
    EXPECT_EQ(VrkSearchBd_AndSort(&query, Numbers({0}), nullptr, &out, unknown, 0),
              VRK_TEMP_INDEX_FAILED);
    EXPECT_EQ(out.count, 0u);
  }
  const uint16_t order = VRK_ASCENDING;
  EXPECT_EQ(VrkSearchBd_Etaps(&by_words, Numbers({0}), nullptr, &out, unknown, &order), VRK_OK);
  EXPECT_EQ(VrkSearchBd_AndSort(nullptr, Numbers({0}), nullptr, &out, kByDate, 0),
            VRK_BAD_ARGUMENT);
}

/// Queries that no host should send, with enough sense in them to reach every step.
class WildQueries {
 public:
  // Draws typed text, one act type, one issuer and a date, then overwrites the word blocks and the
  // order with random content. The order need not match the blocks: it can be empty, repeat a
  // condition or hold 65535.
  ZAPROS1 Next() {
    const std::string typed = Text(sizeof(ZAPROS1::free));
    ZAPROS1 query = Query({"",
                           "",
                           {OneOf({1, 2, 3, 11, 52})},
                           {OneOf({1, 310, 321, 500, 2611})},
                           OneOf<std::string_view>({"01.01.2003", "01.01.0001", "1"})});
    FillField(query.free, typed);
    for (VrkTextBlock* block : {&query.Text, &query.Num_pr}) {
      block->op = VRK_AND;
      WriteAlternatives(*block, Split(Text(OneOf({8, 40, 2000})), " "));
    }
    FillWords(query.Num_gos_reg, "8-12/345");
    ConditionOrder order(OneOf({0, 1, 1, 2, 2, 2, 3, 4, 5, 25}));
    for (uint16_t& condition : order) condition = OneOf({1, 2, 2, 3, 3, 4, 5, 9, 9, 12, 17, 65535});
    SetOrder(query, order);
    return query;
  }

 private:
  // The identity type keeps the list out of deduction, so bare integers give uint32_t by the
  // default and other types are named at the call. A repeated value is drawn more often: 2 comes
  // up three times in ten among the order lengths.
  template <typename T = uint32_t>
  T OneOf(std::initializer_list<std::type_identity_t<T>> values) {
    return values.begin()[random_() % values.size()];
  }

  std::string Text(size_t most) {
    // Two draws in three give fewer than 24 characters, the third the full length. The loop below
    // appends whole pieces, so the text can run past that size, and FillField has to cut it.
    const size_t size = OneOf({0, 1, 1}) ? random_() % std::min<size_t>(most, 24) : most;
    std::string text;
    while (text.size() < size) {
      // 1 + n % 255 lies between 1 and 255, so a zero byte cannot end the text early.
      if (random_() % 4 == 0) text += static_cast<char>(1 + random_() % 255);
      text += OneOf<std::string_view>({"закон о "_cp, "указ "_cp, "лорк "_cp, "форма "_cp,
                                       "1-т "_cp, "12 ", "+", "*", "$", "проект "_cp, "8-12/345",
                                       "01.01.2003 ", "паромная "_cp, "положение "_cp, "@@tr"});
    }
    return text;
  }

  // The fixed seed gives the same sequence in each run, so the index in a failure message leads
  // back to the same query.
  std::mt19937 random_{6};
};

TEST_F(FrontEnd, AnyQueryGivesAListWithoutRepeats) {
  WildQueries queries;
  for (int i = 0; i < 400; ++i) {
    ZAPROS1 query = queries.Next();
    SchalaE out;
    ASSERT_EQ(
        VrkSearchBd_AndSort(&query, Numbers({0, 2}), nullptr, &out, i % 2 ? kByDate : nullptr, 0),
        VRK_OK)
        << i;
    const std::string names = Names(out);
    const auto listed = Split(names, " ");
    // The names of the acts are distinct and hold no blanks, so a set smaller than the list means
    // that a document was listed twice.
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), out.count) << i;
  }
}

TEST_F(FrontEnd, ACancelIsSafeAtAnyMomentAndForgotten) {
  {
    // At the end of the block the jthread asks for the stop and joins, so no StopP from it can
    // reach the check below. Until then its pauses, drawn from 0 to 299 microseconds, let the
    // cancel fall at changing points of a search.
    const std::jthread canceller([](std::stop_token stop) {
      for (std::minstd_rand random; !stop.stop_requested(); StopP()) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 300));
      }
    });
    WildQueries queries;
    for (int i = 0; i < 200; ++i) {
      ZAPROS1 query = queries.Next();
      SchalaE out;
      EXPECT_THAT(VrkSearchBd_AndSort(&query, Numbers({0, 2}), nullptr, &out, kByDate, 0),
                  AnyOf(VRK_OK, VRK_CANCELLED));
      // Even a cancelled search must leave a list whose entries can be read, since Names fetches
      // each record.
      Names(out);
    }
  }
  // With no search running, this cancel must not carry over to the next one.
  StopP();
  EXPECT_EQ(Ask({"паромная переправа", "паромная переправа"}), "both heading title text near");
}

}  // namespace
}  // namespace vrk::test
