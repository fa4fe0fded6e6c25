// What random queries do not reach: the host's record, database roles, failures and cancelling.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "api/library.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "search/answers.h"

namespace vrk {
namespace {

using namespace test;
using testing::ElementsAre;

// The record and the answer are kept from one search to the next within a test. A search rewrites
// the record, so later steps either rely on what is left there or reset it.
class Query : public testing::Test {
 protected:
  // Answers here read "database:record", while those of the current database are bare record
  // numbers.
  std::string Search(const NumberList& databases) {
    return out(VrkSearchBd(&query, Numbers(databases), nullptr, out));
  }
  std::string SearchCurrent() { return out(VrkSearchBd_One(&query, nullptr, out)); }

  ZAPROS1 query{};
  Answer out;
  CapturedMessages messages;
};

TEST_F(Query, IsNormalisedInTheHostsRecord) {
  Installation site{CardDb(0, {"Vid_akt: 3 | Num_publ: Ёж | D_end: 01.01.2001", "Vid_akt: 3"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The comparison of a code is turned into equality, which is why "less than 3" still finds a
  // card that holds 3.
  Fill(query.Vid_akt, {{VRK_OR, VRK_LESS, 3}}, VRK_OR);
  Fill(query.Num_publ, {Word("ЁЖ x")});
  Fill(query.D_end, {{VRK_OR, VRK_LESS, "01.01.2020"}});
  // An operator of 7 is not a valid one. The block is left as it was and takes no part, since card
  // 1 has no Org_pr and is found all the same.
  Fill(query.Org_pr, {{VRK_OR, VRK_LESS, 3}}, 7);
  query.Code_akt.op = VRK_AND_NOT;
  // The copy is taken before the search and then edited to what the search should leave, so that
  // the last line can compare the whole record byte by byte.
  ZAPROS1 expected = query;

  EXPECT_EQ(SearchCurrent(), "1");
  // A block with an operator but no entries has its operator cleared.
  expected.Code_akt.op = 0;
  expected.Vid_akt.entries[0].op = expected.D_end.entries[0].op = VRK_AND;
  // Every entry of the block is changed, including the unused ones.
  for (MASKA_Code& entry : expected.Vid_akt.entries) entry.comparison = VRK_EQUAL;
  // The word is put into lower case and its blank becomes a terminator; the x behind it stays
  // where it was.
  FillField(expected.Num_publ.entries[0].word, "ёж\0x"_cp);
  // A "less than" on D_end gets a second entry that shuts out 01/01/1800, the date standing for an
  // act without an end. Without it such acts would count as ended long ago.
  expected.D_end.entries[1] = {VRK_AND_NOT, VRK_EQUAL, "01/01/1800"};
  EXPECT_TRUE(BytesOf(query) == BytesOf(expected));
}

TEST_F(Query, ReadsFullFieldsToTheirEndOnly) {
  Installation site{
      CardDb(0, {"Term: 1 | Num_pr: aaaaaaaaaaaaaaaa | D_pr: 01.02.2003", "Term: 50", ""})};
  ASSERT_EQ(site.Open(), VRK_OK);

  // A 51st entry would be read from the next block, as an "and" that no document meets.
  query.Term.op = VRK_AND;
  // The fifty entries hold the codes 1 to 50, so card 2 is found only if the very last one is
  // read.
  for (uint32_t i = 0; i < VRK_MAX_ENTRIES; ++i) query.Term.entries[i] = {VRK_OR, VRK_EQUAL, i + 1};
  query.order[0] = VRK_COND_TERM;
  // D_vvod directly follows Term in the record. Read as a 51st code, its block operator would be
  // the entry's operator and its first entry's operator the comparison, hence VRK_EQUAL in that
  // place. The block itself takes no part, as the order names only Term.
  Fill(query.D_vvod, {{VRK_EQUAL, VRK_EQUAL, "01.01.2000"}});
  EXPECT_EQ(SearchCurrent(), "1 2");
  query = {};

  // A 26th entry of the order would be the operator of the title block.
  for (size_t i = 0; i < VRK_MAX_CONDITIONS; ++i) query.order[i] = i % 2 ? 12 : 26;
  // The one usable condition stands in the last place, so the whole order has to be read to reach
  // it.
  query.order[VRK_MAX_CONDITIONS - 1] = VRK_COND_D_PR;
  // This operator, taken for one more entry of the order, would bring in the Term block, and no
  // card has code 9.
  FillWords(query.Code_akt, "x", VRK_COND_TERM);
  FillCodes(query.Term, {9});
  Fill(query.D_pr, {{VRK_AND, VRK_EQUAL}});
  // Eleven characters fill the field and leave no terminator. Only 01/02/2003 may be read from it.
  FillField(query.D_pr.entries[0].date, "01/02/20039");
  EXPECT_EQ(SearchCurrent(), "1");

  query = {};
  for (const auto& [word, hits] : {std::pair(std::string(29, '*') + "A", "1"),
                                   {std::string(16, 'a'), "1"},
                                   {std::string(17, 'a'), ""}}) {
    // The operator of the second entry is 0x7878, the letters "xx", which a word read past the end
    // of its own field would pick up. Sixteen letters match the card's value and seventeen do not,
    // so the longer word must not be cut to fit.
    Fill(query.Num_pr, {Word(word), Word("*", 0x0101 * 'x')});
    EXPECT_EQ(SearchCurrent(), hits) << word;
  }
}

/// The entries and an empty one after them, in a heap block of just that size, so that the
/// sanitizer sees any read past the end.
template <typename Entry>
std::unique_ptr<Entry[]> ListOfItsOwn(const std::vector<Entry>& entries) {
  // make_unique zeroes the array, which makes the extra element the empty entry that ends the
  // list.
  auto list = std::make_unique<Entry[]>(entries.size() + 1);
  std::ranges::copy(entries, list.get());
  return list;
}

// The lists run to 80 entries. Cards 1 and 3 are met by the first entry and the last, and card 2
// holds 81, just beyond them, so "1 3" shows that the list was read to its end and no further.
TEST_F(Query, AListOfItsOwnMayBeLongerThanABlock) {
  Installation site{CardDb(0, {"Term: 1 | Idx_ryb: 1 || закон", "Term: 81 | Idx_ryb: 81 || иное",
                               "Term: 80 | Idx_ryb: 80.2 || право"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  const auto by_reg_num = Words("Reg_num");

  std::vector<MASKA_Code> codes;
  std::vector<MASKA_IdxRub> rubrics;
  std::vector<MASKA> words;
  for (uint32_t i = 1; i <= 80; ++i) {
    codes.push_back({VRK_OR, VRK_EQUAL, i});
    // This comparison takes in the rubrics below the one sought, so "80" finds 80.2. It goes by
    // whole parts: "8" is in the list too and does not find 81.
    rubrics.push_back({VRK_OR, VRK_GREATER_OR_EQUAL});
    FillField(rubrics.back().rubric, std::to_string(i));
    words.push_back(Word(i == 1 ? "закон" : i == 80 ? "право" : "нет" + std::to_string(i), VRK_OR));
  }
  // A text search does not treat a leading "or" as an "and". It would let through every document,
  // as TextWordVolumes shows.
  words.front().op = VRK_AND;
  const auto all_codes = ListOfItsOwn(codes);
  const auto all_rubrics = ListOfItsOwn(rubrics);
  const auto all_words = ListOfItsOwn(words);

  EXPECT_EQ(out(VrkSearchTerm_One(all_codes.get(), nullptr, out)), "1 3");
  EXPECT_EQ(out(VrkSearchTerm(all_codes.get(), Numbers({0}), nullptr, out)), "0:1 0:3");
  EXPECT_EQ(out(VrkSearchTerm_AndSort(all_codes.get(), Numbers({0}), nullptr, out,
                                      by_reg_num.data(), VRK_DESCENDING)),
            "0:3 0:1");
  EXPECT_EQ(out(VrkSearchIdxRub_One(all_rubrics.get(), nullptr, out, VRK_UNIFIED_RUBRICS)), "1 3");
  EXPECT_EQ(
      out(VrkSearchIdxRub(all_rubrics.get(), Numbers({0}), nullptr, out, VRK_UNIFIED_RUBRICS)),
      "0:1 0:3");
  EXPECT_EQ(out(VrkSearchIdxRub_AndSort(all_rubrics.get(), Numbers({0}), nullptr, out,
                                        by_reg_num.data(), VRK_DESCENDING, VRK_UNIFIED_RUBRICS)),
            "0:3 0:1");
  EXPECT_EQ(out(VrkSearchTextBd_One(all_words.get(), nullptr, out)), "1 3");
  EXPECT_EQ(out(VrkSearchTextBd(all_words.get(), Numbers({0}), nullptr, out)), "0:1 0:3");

  // A block's full list, given on its own with an empty entry after it, is read to that entry.
  codes.resize(VRK_MAX_ENTRIES, {VRK_OR, VRK_EQUAL, 1});
  EXPECT_EQ(out(VrkSearchTerm_One(ListOfItsOwn(codes).get(), nullptr, out)), "1");
}

TEST_F(Query, ADateOrRubricThatNoCardCanHoldFindsNoOther) {
  Installation site{
      CardDb(0, {"D_pr: 09.03.1998 | D_Podpis: 30.03.1998 | Idx_ryb: 2 | Vid_akt: 2",
                 "D_pr: 01.01.2000 | D_Podpis: 01.01.2000 | Idx_ryb: 1.5 | Vid_akt: 65538", ""})};
  ASSERT_EQ(site.Open(), VRK_OK);

  // Packed as they stand, 41.02.1998 and 09.19.1997 are 09.03.1998, and -2.04.1998 is 30.03.1998.
  const struct {
    std::vector<MASKA_Date> dates;
    const char* hits;
  } dates[] = {
      {{{VRK_AND, VRK_EQUAL, "09.03.1998"}}, "1"},
      {{{VRK_AND, VRK_EQUAL, " 9/03/1998"}}, "1"},
      {{{VRK_AND, VRK_EQUAL, "41.02.1998"}}, ""},
      {{{VRK_AND, VRK_EQUAL, "09.19.1997"}}, ""},
      {{{VRK_AND, VRK_EQUAL, "09.13.1997"}}, ""},
      {{{VRK_AND, VRK_GREATER_OR_EQUAL, "41.02.1998"}}, ""},
      {{{VRK_AND, VRK_GREATER_OR_EQUAL, "ab.cd.efgh"}}, ""},
      {{{VRK_AND, VRK_GREATER_OR_EQUAL, "00.00.0000"}}, "1 2"},
      // A part left blank is 0, as in a date whose day or month a form left out.
      {{{VRK_AND, VRK_GREATER_OR_EQUAL, "  .  .1999"}}, "2"},
      {{{VRK_AND, VRK_GREATER_OR_EQUAL, "  .03.1998"}}, "1 2"},
      {{{VRK_AND, VRK_GREATER, "01.01.1990"}, {VRK_AND, VRK_LESS_OR_EQUAL, "41.12.1999"}}, ""},
      {{{VRK_AND, VRK_EQUAL, "01.01.2000"}, {VRK_OR, VRK_EQUAL, "41.02.1998"}}, "2"},
  };
  for (const auto& [entries, hits] : dates) {
    SCOPED_TRACE(entries.back().date);
    query = {};
    Fill(query.D_pr, entries);
    EXPECT_EQ(SearchCurrent(), hits);
    query = {};
    Fill(query.D_Podpis, entries);
    // The rows that name card 1 by its D_pr need its D_Podpis date instead. The other rows give
    // the same cards for both fields.
    if (std::string_view(hits) == "1") FillField(query.D_Podpis.entries[0].date, "30/03/1998");
    EXPECT_EQ(SearchCurrent(), hits);
  }
  query = {};
  Fill(query.D_Podpis, {{VRK_AND, VRK_EQUAL, "-2.04.1998"}});
  EXPECT_EQ(SearchCurrent(), "");

  // 65538 would be rubric 2 and no part at all is every rubric; a sixth part is left out.
  const std::pair<const char*, const char*> rubrics[] = {
      {"2", "1"},         {"65538", ""}, {"1.65541", ""}, {"1.5.0.0.0.7", "2"},
      {"1.5.0.0.0", "2"}, {"-1", ""},    {"0", ""},       {"x", ""}};
  for (const auto& [rubric, hits] : rubrics) {
    for (const uint16_t comparison : {VRK_EQUAL, VRK_GREATER_OR_EQUAL}) {
      SCOPED_TRACE(rubric);
      // The second entry is empty and ends the list.
      MASKA_IdxRub entries[] = {{VRK_AND, comparison}, {}};
      FillField(entries[0].rubric, rubric);
      EXPECT_EQ(out(VrkSearchIdxRub_One(entries, nullptr, out, VRK_UNIFIED_RUBRICS)), hits);
    }
  }

  // Codes are kept whole in their keys.
  for (const auto& [code, hits] : {std::pair(2u, "1"), {65538u, "2"}, {~0u, ""}}) {
    query = {};
    FillCodes(query.Vid_akt, {code});
    EXPECT_EQ(SearchCurrent(), hits) << code;
  }
}

TEST_F(Query, AWordThatBeginsWithABlankSelectsNothingInEveryDatabase) {
  Installation site{CardDb(0, {"Num_publ: 1", ""}), CardDb(1, {"Num_publ: 1", ""})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // A blank ends a word, so the first one is empty. It must not end the list of words: the "or"
  // after it still finds card 1 in both databases.
  Fill(query.Num_publ, {Word(" 1"), Word("1", VRK_OR)});
  EXPECT_EQ(Search({0, 1}), "0:1 1:1");
}

TEST_F(Query, RestrictionsAndTheListOfDatabases) {
  Installation site{CardDb(0, {"Term: 1", "Term: 1"}), CardDb(5, {"Term: 1", "Term: 1"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // An empty restriction lets nothing through, unlike a null one, which does not restrict at all.
  EXPECT_EQ(out(VrkSearchBd_One(&query, Numbers({}), out)), "");
  EXPECT_EQ(out(VrkSearchBd_One(&query, Numbers({2, 0, 3, 2}), out)), "2");
  // Documents come in the order in which the databases are asked for, and 65536 is passed over
  // instead of being taken for 0.
  EXPECT_EQ(Search({5, 65536, 0}), "5:1 5:2 0:1 0:2");
  // The restriction is the buffer of the previous answer, which this call also writes to.
  EXPECT_EQ(out(VrkSearchBd_Classic(&query, Numbers({0}), &out.documents, out)), "0:1 0:2");

  // A query passes over a database that the restriction leaves out; a term search does not.
  RemoveFile(site.File(5, "Term"));
  FillCodes(query.Term, {1});
  auto within = Documents({{0, 2}});
  EXPECT_EQ(out(VrkSearchBd(&query, Numbers({0, 5}), within, out)), "0:2");
  EXPECT_EQ(out(VrkSearchTerm(query.Term.entries, Numbers({0, 5}), within, out)), "code 7 0:2");
  // The code returned is that of the last database searched: the failure in 5 shows when 5 comes
  // last and is gone when 0 follows it.
  EXPECT_EQ(Search({0, 5}), "code 7 0:1 0:2");
  EXPECT_EQ(Search({5, 0}), "0:1 0:2");

  VrkCloseBd();
  EXPECT_EQ(SearchCurrent(), "code 78");
  EXPECT_EQ(out(VrkSearchBd(nullptr, Numbers({0}), nullptr, out)), "code -2");
}

// In database 2 a search goes either by Idx_ryb or by Idx_ryb_EPK, while database 5 uses Idx_ryb
// alone. Rubric 12.30 is never found, because 12.3 is compared by parts and not as text.
TEST_F(Query, TheInternationalDatabaseHasTwoClassifications) {
  const std::vector<std::string> acts = {"Idx_ryb: 12.3.1", "Idx_ryb_EPK: 12.3", "Idx_ryb: 12.30"};
  Installation site{CardDb(2, acts), CardDb(5, acts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  Fill(query.Idx_ryb, {{VRK_AND, VRK_GREATER, "12.3"}});
  // The same search finds card 2 here and card 1 after database 2 has been searched alone, so the
  // order of these calls matters.
  EXPECT_EQ(SearchCurrent(), "2");
  EXPECT_EQ(Search({2}), "2:1");
  EXPECT_EQ(SearchCurrent(), "1");
  EXPECT_EQ(Search({2, 5}), "2:2 5:1");

  MASKA_IdxRub* const rubrics = query.Idx_ryb.entries;
  EXPECT_EQ(out(VrkSearchIdxRub(rubrics, Numbers({2, 5}), nullptr, out, 1)), "2:2 5:1");
  // The last argument picks the classification: 1 finds card 2 of database 2, 2 finds its card 1
  // and nothing in database 5, and 3 finds nothing, without an error.
  EXPECT_EQ(out(VrkSearchIdxRub(rubrics, Numbers({2, 5}), nullptr, out, 2)), "2:1");
  EXPECT_EQ(out(VrkSearchIdxRub(rubrics, Numbers({2, 5}), nullptr, out, 3)), "");
  EXPECT_EQ(out(VrkSearchIdxRub_AndSort(rubrics, Numbers({2, 5}), nullptr, out,
                                        Words("Reg_num").data(), VRK_DESCENDING, 1)),
            "5:1 2:2");
}

TEST_F(Query, ThePracticeFilterServesItsDatabaseAlone) {
  Installation site{CardDb(25, {"ForPPrakt: 1", "", "ForPPrakt: 1 | Deleted: 1"}), CardDb(0, {})};
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(out(VrkSearchBd_Actual_PPrakt(&query, nullptr, out)), "code 1");
  EXPECT_EQ(Search({25}), "25:1 25:2");
  // The setting is a character: '0' keeps the documents without ForPPrakt, '1' those with it, and
  // a zero byte does not filter.
  query.practice = '0';
  EXPECT_EQ(Search({25}), "25:2");
  query.practice = '1';
  EXPECT_EQ(Search({25}), "25:1");
  EXPECT_EQ(out(VrkSearchBd_Actual_PPrakt(&query, nullptr, out)), "1");
  // With a second database in the list, or through the classic call, the setting has no effect.
  EXPECT_EQ(Search({0, 25}), "25:1 25:2");
  EXPECT_EQ(out(VrkSearchBd_Classic(&query, Numbers({25}), nullptr, out)), "25:1 25:2");
}

TEST_F(Query, AMissingOrDamagedIndexGivesItsCodeAndNoList) {
  const auto remove = [](std::string_view path) { RemoveFile(path); };
  const auto cut_short = [](std::string_view path) { TruncateFile(path, *FileSize(path) - 1); };
  const auto spoil_late_leaf = [](std::string_view path) {
    // The 16-bit length at byte 12 is counted back from the end of the file, and the byte found
    // there is overwritten. The size and the beginning of the file stay as they were.
    EditFile(path,
             [](std::string& bytes) { bytes[bytes.size() - Load<uint16_t>(&bytes[12])] = 99; });
  };
  // The plus signs turn the lambdas into function pointers, so that all four items have one type.
  for (const auto spoil : {+remove, +cut_short, +spoil_late_leaf, DamageHeader}) {
    Installation site{
        CardDb(0, std::vector<std::string>(200, "Term: 1 | Idx_ryb: 1 | D_pr: 01.01.2001"))};
    ASSERT_EQ(site.Open(), VRK_OK);
    for (const char* index : {"Term", "Idx_ryb", "D_pr", "Reg_num", "ForPPrakt"}) {
      // The files are spoiled after the site is opened, so the searches themselves have to notice.
      spoil(site.File(0, index));
    }
    query = {.practice = '0'};
    FillCodes(query.Term, {1});
    Fill(query.Idx_ryb, {{VRK_AND, VRK_EQUAL, "1"}});
    Fill(query.D_pr, {{VRK_AND, VRK_GREATER, "01.01.2000"}});
    FillWords(query.Reg_num, "d*");
    for (const auto condition :
         {VRK_COND_TERM, VRK_COND_IDX_RYB, VRK_COND_D_PR, VRK_COND_REG_NUM}) {
      // Only the condition named in the order takes part, which tests one spoiled index at a time.
      query.order[0] = condition;
      EXPECT_EQ(SearchCurrent(), "code 7") << condition;
    }
    EXPECT_EQ(out(VrkSearchTerm_One(query.Term.entries, nullptr, out)), "code 7");
    EXPECT_EQ(out(VrkSearchIdxRub_One(query.Idx_ryb.entries, nullptr, out, 1)), "code 7");
    EXPECT_EQ(out(VrkSearchBd_Actual_PPrakt(&query, nullptr, out)), "code 7");
  }
}

TEST_F(Query, DeletedDocumentsReturnOnlyWhenTheirIndexIsAbsent) {
  Installation site{CardDb(0, {"", "Deleted: 1"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // A damaged index of deleted documents is an error, while an absent one means that nothing is
  // deleted, so card 2 comes back.
  for (const auto spoil : {DamageFirstPage, DamageHeader}) {
    spoil(site.File(0, "del_c2.id1"));
    EXPECT_EQ(SearchCurrent(), "code 7");
  }
  RemoveFile(site.File(0, "del_c2.id1"));
  EXPECT_EQ(SearchCurrent(), "1 2");
}

TEST_F(Query, StopPFromAnotherThreadEndsASearch) {
  Installation site{CardDb(0, std::vector<std::string>(500, "Term: 1"))};
  ASSERT_EQ(site.Open(), VRK_OK);
  // Fifty entries over 500 cards give each search enough work for a cancel to arrive in the
  // middle.
  Fill(query.Term, std::vector(VRK_MAX_ENTRIES, MASKA_Code{VRK_OR, VRK_EQUAL, 1}));
  {
    // The thread's destructor asks it to stop and joins it at the end of the block, so no late
    // StopP can reach the search that follows.
    const std::jthread stopper([](std::stop_token done) {
      while (!done.stop_requested()) StopP();
    });
    Code code = VRK_OK;
    // One search may finish between two calls of StopP, so it is repeated until one is cut short.
    for (int i = 0; i < 100'000 && code == VRK_OK; ++i)
      code = VrkSearchBd_One(&query, nullptr, out);
    EXPECT_EQ(out(code), "code 200");
  }
  // A cancel given while nothing is running must not carry over to the next search.
  StopP();
  EXPECT_EQ(out(VrkSearchBd_One(&query, Numbers({7}), out)), "7");
}

TEST_F(Query, ATextBlockTakesNoPartWithoutFullTextIndexes) {
  Installation site{CardDb(0, {"Vid_akt: 1", "Term: 1", ""})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // With the text block left out, Term becomes the first block and its "or" counts as an "and", so
  // only card 2 is found. Once Vid_akt comes before it, the "or" adds card 1.
  FillWords(query.Text, "закон", VRK_AND_NOT);
  FillCodes(query.Term, {1}, VRK_OR);
  EXPECT_EQ(SearchCurrent(), "2");
  FillCodes(query.Vid_akt, {1});
  EXPECT_EQ(SearchCurrent(), "1 2");
  EXPECT_THAT(
      messages.lines(),
      testing::AllOf(
          testing::SizeIs(2),
          testing::Each("VRK_BD: Поиск по полю ТЕКСТ не может быть выполнен требуемого типа. "
                        "Определен индекс по тексту типа 2")));
}

TEST_F(Query, ACancelStopsOnlyTheDatabaseBeingSearched) {
  Installation site{CardDb(0, {""}), CardDb(1, {""})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The text block's message comes in the middle of each database's search.
  FillWords(query.Text, "закон");
  bool first = true;
  SetMessageSink([&](const std::string&) {
    // Only the first message cancels. Database 0 then yields nothing, but database 1 is searched
    // afresh, and its success is the code returned.
    if (std::exchange(first, false)) StopP();
  });
  EXPECT_EQ(Search({0, 1}), "1:1");
}

TEST_F(Query, TextWordVolumes) {
  std::vector<std::string> acts(2001);
  // Positions count from 0 and records from 1, so these are records 1, 1001 and 2001.
  acts[0] = acts[1000] = acts[2000] = "|| Закон о труде aaa";
  acts[1] = "Deleted: 1 || закон";
  acts[999] = "|| заказан aaaa";
  Installation site{CardDb(0, acts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  const auto search = [&](std::vector<MASKA> words) {
    // Each search starts after an idle StopP, which must have no effect on it.
    StopP();
    return out(VrkSearchTextBd_One(words.data(), Numbers({1, 2, 3, 1000, 1001, 2001}), out));
  };
  EXPECT_EQ(search(Words("ЗАКОН")), "1 1001 2001");
  EXPECT_EQ(search({Word("зак*н"), Word("труде", VRK_AND_NOT), {}}), "1000");
  EXPECT_EQ(search(Words("*aa")), "1000");
  // A leading "or" stands beside an empty group that holds for every document, so the whole
  // restriction comes back except deleted record 2.
  EXPECT_EQ(search({Word("нет", VRK_OR), {}}), "1 3 1000 1001 2001");
  EXPECT_EQ(out(VrkSearchTextBd(Words("заказан").data(), Numbers({0}), nullptr, out)), "0:1000");

  DamageHeader(site.File(0, ".t02"));
  EXPECT_EQ(search(Words("закон")), "code 7");
  RemoveFile(site.File(0, ".t02"));
  // A missing volume ends the search without an error: record 1 is kept, and both 1001 and 2001
  // are lost.
  EXPECT_EQ(search(Words("закон")), "1");

  TheLibrary().engine.text_index_fault = true;
  // With this fault set, the words are not looked at: the restriction comes back less its deleted
  // record, and the host gets a message.
  EXPECT_EQ(search(Words("нет")), "1 3 1000 1001 2001");
  EXPECT_EQ(msg("Готово"_cp.data()), VRK_OK);
  EXPECT_THAT(
      messages.lines(),
      ElementsAre("VRK_BD: Индекс по тексту отсутствует. Запрос по тексту не обрабатывается",
                  "OK_CALL: Готово"));
}

}  // namespace
}  // namespace vrk
