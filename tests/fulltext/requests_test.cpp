// Which queries a condition sends to the library, seen through an index that records them.
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <thread>

#include "api/library.h"
#include "fulltext/canonical_index.h"
#include "fulltext/text_search.h"
#include "fulltext/widening.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "support/installation.h"

namespace vrk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Queries = std::vector<std::string>;

// Runs the text searches against a scripted index and checks which query strings they send, in
// what order, and which records come back. ScriptedIndex logs a query in Prepare and hands out a
// ScriptedRequest, whose Search returns a ScriptedResult with the document ids scripted for that
// query. The Requests fixture opens two databases, puts the index in place before a search and
// takes the log afterwards. The library remembers the last condition between searches, so the
// order of the calls within a test is part of what it checks. The last test needs no index and
// checks the widening of windows directly.
template <typename Interface>
TextAnswer<Interface> Found(Interface* object) {
  return {TextStatus::kOk, x_IUnknownHandler<Interface>(object)};
}

struct ScriptedResult final : ITextSearchResult {
  explicit ScriptedResult(NumberList documents) : ids(std::move(documents)) {}
  size_t HitCount() const override { return ids.size(); }
  uint32_t DocumentId(size_t hit) const override { return ids[hit]; }
  std::optional<size_t> Positions(size_t, std::span<uint32_t>) override { return 0; }

  NumberList ids;
};

struct ScriptedRequest final : IPreparedTextRequest {
  explicit ScriptedRequest(NumberList documents) : ids(std::move(documents)) {}
  void SetSortWords(bool) override {}
  TextAnswer<IVirtualArray> MatchingWords() override { return {}; }
  // Polls the progress object before giving a result: a nonzero answer ends the search as kStopped
  // with no result attached. The cancelling test depends on this poll.
  TextAnswer<ITextSearchResult> Search(IPercentOutputCpp* progress) override {
    if (progress && progress->Progress(0)) return {TextStatus::kStopped};
    return Found<ITextSearchResult>(new ScriptedResult(ids));
  }

  NumberList ids;
};

struct ScriptedIndex final : ITextIndex {
  TextAnswer<IPreparedTextRequest> Prepare(std::string_view query, IPercentOutputCpp*) override {
    // The log is written at preparation, so a query whose search is then stopped still appears in
    // it.
    asked.push_back(ToUtf8(query));
    // A query with no script gets an empty list from operator[], so it succeeds and finds nothing.
    return Found<IPreparedTextRequest>(new ScriptedRequest(hits[asked.back()]));
  }
  TextAnswer<IVirtualArray> AllWords() override { return {}; }

  std::map<std::string, NumberList> hits;  ///< by query, in UTF-8
  Queries asked;
};

// A window of -1 sends no "$" part at all, while 0 and above end the query with "$" and a number.
VrkTextBlock Block(std::string_view words, int32_t window, uint16_t options = 0) {
  VrkTextBlock block;
  test::FillWords(block, words);
  block.window = window;
  block.options = options;
  return block;
}

class Requests : public testing::Test {
 protected:
  // The engine is switched to full-text indexes here, before a test body runs its first search.
  Requests() {
    EXPECT_EQ(site.Open(), VRK_OK);
    full_text.engine.index_config.type = IndexConfig::kFullText;
  }

  // Takes the block by reference because a search may change it: SearchTxtField brings a window of
  // 1500 down to 999 in the caller's block.
  template <typename Search>
  Queries Ask(Search search, VrkTextBlock& block, std::string_view field, uint16_t number = 0) {
    // The result of Find is dereferenced unchecked, so the number must be 0 or 1, the two
    // databases of the site.
    const Db_NPA& database = *full_text.engine.databases.Find(number);
    // Without an index kept for the field, a search answers VRK_INDEX_MISSING, as
    // NoConditionInheritsTheTextsOfAnother shows by not going through this method.
    full_text.indexes.Keep(database, field, TextIndex(index.get()));
    const Result<Bitset> result = search(full_text, block, database, field);
    code = result.code;
    records = result.value.Records();
    // Emptying the log here makes the returned list hold the queries of this one search.
    return std::exchange(index->asked, {});
  }

  // Takes the block by value, so what the search writes into it does not reach the caller.
  Queries Query(VrkTextBlock block, std::string_view field = "Text", uint16_t database = 0) {
    return Ask(SearchTxtQuery, block, field, database);
  }

  // Two databases of five documents each, so a condition that restricts nothing yields records 1
  // to 5.
  test::Installation site{test::Db(0, Queries(5, "Vid_akt: 1"), {.index_type = 2}),
                          test::Db(1, Queries(5, "Vid_akt: 1"), {.index_type = 2})};
  FullText& full_text = TheLibrary().full_text;
  x_IUnknownHandler<ScriptedIndex> index{new ScriptedIndex};
  Code code = VRK_OK;
  NumberList records;
};

// No hits are scripted, so each row runs through its passes to the end, and an empty answer still
// has the code VRK_OK.
TEST_F(Requests, OfAConditionThatFindsNothing) {
  const struct {
    VrkTextBlock block;
    // The expected passes in order. "a* b*" with window 3 finds nothing and is asked again with 6,
    // 12 and 24; a "+" after the number asks for the words in order, as VRK_TEXT_IN_ORDER does for
    // "падатак $0+".
    Queries queries;
    // The field changes the number of passes: "a* b*" with window 3 ends at 12 in Code_akt but
    // goes on to 24 in Text.
    std::string_view field = "Text";
  } cases[] = {
      {Block("О налогах", -1), {"налог ", "падатак "}},
      {Block("налогах", 0), {"налог $0"}},
      {Block("падатку", 0, VRK_TEXT_IN_ORDER), {"падатак $0+"}},
      {Block("налогах", 2, VRK_TEXT_RUSSIAN_ONLY | VRK_TEXT_BOTH_LANGUAGES), {"налог $2"}},
      {Block("налогах", 2, VRK_TEXT_BELARUSIAN_ONLY | VRK_TEXT_RUSSIAN_ONLY), {"падатак $2"}},
      {Block("При ДТП* при дтп", -1, VRK_TEXT_RUSSIAN_ONLY), {"при ДТП* дтп "}},
      {Block("qwerty astm 2004 мвд", -1), {"qwer* ASTM 2004 министерств* внутренн* дел* "}},
      {Block("qwerty", 0), {"qwerty* $0"}},
      {Block("и в", 3), {}},
      {Block("a*", 1200), {"a* $999"}},
      {Block("a* b*", 3), {"a* b* $3", "a* b* $6+", "a* b* $12", "a* b* $24"}},
      {Block("a* b*", 2), {"a* b* $2", "a* b* $4+", "a* b* $8"}},
      {Block("a* b*", 3), {"a* b* $3", "a* b* $6+", "a* b* $12"}, "Code_akt"},
      {Block("a* b*", 3, VRK_TEXT_FIXED_WINDOW), {"a* b* $3"}},
      {Block("2004 15", 3), {"2004 15 $3"}},
      {Block("a* b*", 0, VRK_TEXT_WIDEN_ZERO), {"a* b* $0", "a* b* $2", "a* b* $1"}},
      {Block("защита прав", 0), {"защита право $1"}},
      {Block("a* @@SFФОРМА1", 0), {"@@SFФОРМА1 $1+", "@@SFФОРМА1 $5+", "a* $0"}},
      {Block("a* b* c*", 0, VRK_TEXT_HEADINGS | VRK_TEXT_IN_ORDER),
       {"@@trbeg @@tra* @@trb* @@trc* @@trend $0+", "@@tra* @@trb* @@trc* $0+",
        "@@tra* @@trb* @@trc* $2+"}},
      {Block("a*", 0, VRK_TEXT_HEADINGS | VRK_TEXT_BELARUSIAN_ONLY), {}},
  };
  for (const auto& [block, queries, field] : cases) {
    // Forgets the previous row, so that its condition cannot affect how this one is prepared or
    // widened.
    ResetLastTxtQuery(full_text);
    EXPECT_EQ(Query(block, field), queries);
    EXPECT_EQ(code, VRK_OK);
  }
}

TEST_F(Requests, PassesAddUpAndLaterDatabasesAreNotWidened) {
  // The first pass finds one document, so the next window is 18 instead of the 6 used after no
  // hits. Id 0x80001 counts as record 1, while 6 and 0 lie outside the five documents and are
  // dropped, which leaves 1, 2 and 5.
  index->hits = {{"a* b* $3", {0x80001}}, {"a* b* $18+", {2, 6, 0}}, {"a* b* $28", {5}}};
  const Queries widened = {"a* b* $3", "a* b* $18+", "a* b* $28"};
  EXPECT_EQ(Query(Block("a* b*", 3)), widened);
  EXPECT_THAT(records, ElementsAre(1, 2, 5));
  // The same condition on a database or field not yet asked continues the search, so it gets a
  // single pass although nothing was found there.
  EXPECT_THAT(Query(Block("a* b*", 3), "Text", 1), ElementsAre("a* b* $3"));
  EXPECT_THAT(Query(Block("a* b*", 3), "Code_akt", 1), ElementsAre("a* b* $3"));

  // Asked again where it has been answered, the condition starts a search of its own.
  EXPECT_EQ(Query(Block("a* b*", 3)), widened);
  EXPECT_THAT(Query(Block("a* b*", 3), "Text", 1), ElementsAre("a* b* $3"));
  EXPECT_EQ(Query(Block("a* b*", 3), "Text", 1), widened);
  StartTxtSearch(full_text);
  EXPECT_EQ(Query(Block("a* b*", 3), "Text", 1), widened);
  ResetLastTxtQuery(full_text);
  EXPECT_EQ(Query(Block("a* b*", 3), "Text", 1), widened);
}

TEST_F(Requests, AFormThatWasFoundEndsTheSearchForTheWords) {
  index->hits = {{"@@SFФОРМА1 $1+", {3}}};
  EXPECT_THAT(Query(Block("a* @@SFФОРМА1", 0)), ElementsAre("@@SFФОРМА1 $1+"));
  // With the hits gone, database 1 still gets just the form query, because it continues the search
  // begun on database 0. Asking it a second time starts afresh and goes on to the words.
  index->hits.clear();
  EXPECT_THAT(Query(Block("a* @@SFФОРМА1", 0), "Text", 1), ElementsAre("@@SFФОРМА1 $1+"));
  EXPECT_THAT(Query(Block("a* @@SFФОРМА1", 0), "Text", 1),
              ElementsAre("@@SFФОРМА1 $1+", "@@SFФОРМА1 $5+", "a* $0"));
}

TEST_F(Requests, CanonicalIndexWidensTheWindowAlsoOfAReusedQuery) {
  const std::string path = CanonicalIndexPath(site.root());
  ASSERT_TRUE(MakeFolders(FolderOf(path)));
  // The stored number is added to the window: 1 becomes 5, 0 becomes 4 and 3 becomes 7, even with
  // a fixed window. A window of 4 stays 4.
  full_text.engine.btree.BtCreateIndex(path, kCanonicalIndexKey)->BtInsertKey("падатак"_cp, 4);
  EXPECT_EQ(Query(Block("налоги", 1)).at(0), "налог $5");
  EXPECT_EQ(Query(Block("налоги", 0)).at(0), "налог $4");
  EXPECT_EQ(Query(Block("налоги", 3, VRK_TEXT_FIXED_WINDOW)).at(0), "налог $7");
  EXPECT_EQ(Query(Block("налоги", 4, VRK_TEXT_FIXED_WINDOW)).at(0), "налог $4");
}

TEST_F(Requests, ACanonicalIndexIsReadAnewOnceItsFileChanges) {
  const std::string path = CanonicalIndexPath(site.root());
  ASSERT_TRUE(MakeFolders(FolderOf(path)));
  // Replaces the whole index: after write(6) a window of 1 becomes 7, with nothing left of the
  // earlier 4.
  const auto write = [&](uint32_t increment) {
    full_text.engine.btree.BtCreateIndex(path, kCanonicalIndexKey)
        ->BtInsertKey("падатак"_cp, increment);
    // Only a file that has stood a while is kept open, and these must be.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  };
  // Asked again and again, as a host asks: nothing resets the last query in between.
  const auto ask = [&] { return Query(Block("налоги", 1)).at(0); };
  write(4);
  EXPECT_EQ(ask(), "налог $5");
  // The second question must give the same answer from an index that has not changed.
  EXPECT_EQ(ask(), "налог $5");
  write(6);
  EXPECT_EQ(ask(), "налог $7");
  ASSERT_TRUE(RemoveFile(path));
  // With the file removed the window is sent as typed, so the increment read earlier must not
  // linger.
  EXPECT_EQ(ask(), "налог $1");
}

TEST_F(Requests, APreparedQueryServesTheSameConditionOnAnotherFieldOrInAnotherWindow) {
  const VrkTextBlock block = Block("устав бгу", -1);
  const Queries of_title = Query(block, "Code_akt");
  EXPECT_THAT(of_title, ElementsAre("устав* белорус* госуд* университ* "));
  EXPECT_EQ(Query(block, "Text"), of_title);
  // The words stay as prepared and the new window is appended to them.
  EXPECT_THAT(Query(Block("устав бгу", 4)).at(0), "устав* белорус* госуд* университ* $4");

  // A window of 0 prepares a lone word otherwise, and no other window inherits that.
  EXPECT_THAT(Query(Block("qwerty", 0)), ElementsAre("qwerty* $0"));
  EXPECT_THAT(Query(Block("qwerty", 3)), ElementsAre("qwer* $3"));
  EXPECT_THAT(Query(Block("qwerty", 0)), ElementsAre("qwerty* $0"));
}

TEST_F(Requests, NoConditionInheritsTheTextsOfAnother) {
  Query(Block("a*", -1));
  VrkTextBlock second = Block("b*", -1);
  const Db_NPA& database = *full_text.engine.databases.Find(0);
  // Called directly, since Ask would put an index in place for Code_akt. The search fails after
  // "a*" was the last condition, and the next query must still send "b* " and not the older text.
  EXPECT_EQ(SearchTxtQuery(full_text, second, database, "Code_akt").code, VRK_INDEX_MISSING);
  EXPECT_THAT(Query(second), ElementsAre("b* "));

  VrkTextBlock third = Block("c*", -1);
  // A search by word sends the bare word, without the trailing blank or window of SearchTxtQuery.
  EXPECT_THAT(Ask(SearchTxtQueryByWord, third, "Text"), ElementsAre("c*"));
  EXPECT_THAT(Ask(SearchTxtQueryByWord, second, "Text"), ElementsAre("b*"));
}

TEST_F(Requests, ByWordSkipsStopWordsAndCombinesTheRest) {
  using test::Word;
  // "налогах" asks for both languages and joins {1} and {2}. The stop word "о" is skipped, "теп"
  // narrows the set to {2}, "b*" adds 3 and 4, and "c*" takes 4 away, leaving 2 and 3.
  index->hits = {{"налог", {1}}, {"падатак", {2}}, {"b*", {3, 4}}, {"c*", {4}}, {"теп", {2}}};
  VrkTextBlock block;
  test::Fill(block, {Word("налогах"), Word("о"), Word("теп"), Word("b*", VRK_OR),
                     Word("c*", VRK_AND_NOT)});
  EXPECT_THAT(Ask(SearchTxtQueryByWord, block, "Text"),
              ElementsAre("налог", "падатак", "теп", "b*", "c*"));
  EXPECT_THAT(records, ElementsAre(2, 3));

  // The first word that takes part opens the combination, whatever its operator.
  test::Fill(block, {Word("о"), Word("b*", VRK_OR), Word("c*", VRK_AND_NOT)});
  EXPECT_THAT(Ask(SearchTxtQueryByWord, block, "Text"), ElementsAre("b*", "c*"));
  EXPECT_THAT(records, ElementsAre(3));
  // The negation of an opening word still counts: everything but {3, 4} is 1, 2 and 5.
  test::Fill(block, {Word("о"), Word("b*", VRK_OR_NOT)});
  Ask(SearchTxtQueryByWord, block, "Text");
  EXPECT_THAT(records, ElementsAre(1, 2, 5));
  // With stop words alone nothing is asked and all records match.
  test::Fill(block, {Word("о"), Word("в", VRK_OR)});
  EXPECT_THAT(Ask(SearchTxtQueryByWord, block, "Text"), IsEmpty());
  EXPECT_THAT(records, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Requests, TheExactFlagAsksForTheTypedWord) {
  using test::Word;
  VrkTextBlock block = Block("налогах qwerty налог", -1);
  // Sets the flag on every slot of the block, including those beyond its three words.
  for (uint16_t& flags : block.word_flags) flags = VRK_WORD_EXACT;
  // An exact word keeps its typed form behind "#". The second query differs in "налог" alone,
  // which has a Belarusian counterpart, while "налогах" is sent unchanged.
  EXPECT_THAT(Query(block), ElementsAre("#налогах #qwerty #налог ", "#налогах #qwerty #падатак "));
  block.window = 0;
  EXPECT_THAT(Query(block).at(0), "#налогах #qwerty #налог $0");
  // The same word with and without the flag must be prepared separately, although text and window
  // agree.
  EXPECT_THAT(Query(Block("qwerty", 0)), ElementsAre("qwerty* $0"));
  VrkTextBlock lone = Block("qwerty", 0);
  lone.word_flags[0] = VRK_WORD_EXACT;
  EXPECT_THAT(Query(lone), ElementsAre("#qwerty $0"));

  // Refilling the block also drops the exact flags, as the queries without "#" show.
  test::Fill(block, {Word("налогах"), Word("qwerty", VRK_OR), Word("налог", VRK_OR)});
  EXPECT_THAT(Ask(SearchTxtQueryByWord, block, "Text"),
              ElementsAre("налог", "падатак", "qwer*", "налог", "падатак"));
  for (uint16_t& flags : block.word_flags) flags = VRK_WORD_EXACT | VRK_WORD_LOOSE;
  EXPECT_THAT(Ask(SearchTxtQueryByWord, block, "Text"),
              ElementsAre("~#налогах", "~#qwerty", "~#налог", "~#падатак"));
}

TEST_F(Requests, FieldSearchesSendTheWordsAsTyped) {
  VrkTextBlock block = Block("12-A 7", 1500, VRK_TEXT_IN_ORDER);
  block.word_flags[0] = VRK_WORD_EXACT | VRK_WORD_LOOSE;
  EXPECT_THAT(Ask(SearchTxtField, block, "Num_pr"), ElementsAre("~#12-A 7 $999+"));
  // The unary plus passes a value to the macro instead of a reference to the member.
  EXPECT_EQ(+block.window, 999);

  using test::Word;
  index->hits = {{"12-a", {2}}};
  // "*" sends no query, "12-A bis" is lower-cased and cut at its blank, and " 7" is cut to
  // nothing. Leaving out {2} gives 1, 3, 4 and 5, and the empty query adds no record.
  test::Fill(block, {Word("*"), Word("12-A bis", VRK_AND_NOT), Word(" 7", VRK_OR)});
  for (int database = 0; database < 2; ++database) {
    EXPECT_THAT(Ask(SearchTxtFieldByWord, block, "Num_pr"), ElementsAre("12-a", ""));
    EXPECT_THAT(records, ElementsAre(1, 3, 4, 5));
  }
  // The shortened, lower-cased word is written back into the caller's block.
  EXPECT_STREQ(block.entries[1].word, "12-a");
}

TEST_F(Requests, EverySearchAgreesOnNoWordsUnknownFieldsAndCancelling) {
  const auto check = [&](auto search) {
    VrkTextBlock empty = Block("", 3), block = Block("a* b*", 3);
    // The check before this one ended with StopP, so its stop must be cleared first.
    full_text.engine.cancel.Clear();
    EXPECT_THAT(Ask(search, empty, "Text"), IsEmpty());
    EXPECT_THAT(records, ElementsAre(1, 2, 3, 4, 5));
    Ask(search, block, "Nothing");
    EXPECT_EQ(code, VRK_FAILED);
    StopP();
    // One query is logged because Prepare comes before the poll in Search that stops it; no second
    // pass or word may follow.
    EXPECT_EQ(Ask(search, block, "Text").size(), 1);
    EXPECT_EQ(code, VRK_CANCELLED);
  };
  check(SearchTxtQuery);
  check(SearchTxtQueryByWord);
  check(SearchTxtField);
  check(SearchTxtFieldByWord);
}

TEST(Widening, DependsOnFieldWordsAndHits) {
  const struct {
    const char *field, *words;
    int32_t window;
    size_t hits;
    // Equal to the window when no widening is due: two words in Text with window 3 go to 18 after
    // 9 hits but stay at 3 after 10.
    int32_t widened;
  } cases[] = {
      {"Text", "a b", 3, 9, 18},
      {"Text", "a b", 3, 10, 3},
      {"Text", "a b c d", 3, 14, 23},
      {"Text", "a b c d e", 3, 1, 3},
      {"Text", "a b", 2, 7, 4},
      {"Text", "a b", 4, 20, 4},
      {"Code_akt", "a b c", 1, 4, 3},
      {"Code_akt", "a b c", 1, 5, 1},
      {"Text", "Лицензируемые виды деятельности", 3, 0, 3},
      {"Text", "крестьянское хозяйство", 3, 0, 6},
      {"Code_akt", "крестьянское хозяйство", 3, 0, 3},
      {"Text", "перечень государственных организаций подчиненных министерству связи", 3, 0, 3},
  };
  // Copies each row, because WidenTxtWindow changes the window in place.
  for (auto [field, words, window, hits, widened] : cases) {
    const VrkTextBlock block = Block(words, window);
    // Compares with the window in the block, which keeps its starting value, to tell whether the
    // returned flag matches a real change.
    EXPECT_EQ(WidenTxtWindow(TextCondition(block, field), window, hits), widened != block.window);
    EXPECT_EQ(window, widened) << words << ", " << hits << " hits";
  }
}

}  // namespace
}  // namespace vrk
