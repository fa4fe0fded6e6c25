// The strategies, the staged lists and the special searches, through their own exports.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "asking.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;

constexpr uint16_t kAscending = VRK_ASCENDING;

/// Records 1 and 2 are the previous list of most cases.
const std::vector<std::string> kActs = {
    Named("p", 2030, "Code_akt: Маяк на острове"),
    Named("q", 2020, "Code_akt: Прочее || # Сигнал маяка"),
    Named("a", 2001, "Code_akt: Сигнал маяка | Num_pr: 5 || Сигнал маяка, приказ 1-мп."),
    Named("b", 2002, "Code_akt: Маяк 77"),
    Named("c", 2000, "Code_akt: Маяк || Приказ 77."),
    Named("d", 2004, "Code_akt: Маяк || # Сигнал маяка"),
    Named("e", 2005, "Code_akt: Маяк"),
    Named("dated", 2006, "Code_akt: Буй от 12 мая 2003 года"),
    Named("promo", 2007, "Code_akt: Акция 3+2"),
    Named("office", 2008,
          "Vid_akt: 3 | Code_akt: Об Управлении делами Президента || "
          "Управление делами Президента Республики Беларусь."),
    Named("boats", 2009, "Vid_akt: 3 | Code_akt: Указ об Управлении делами Президента || Лодки."),
};

class Strategies : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(site_.Open(), VRK_OK); }

  Installation site_{Db(0, kActs)};
};

TEST_F(Strategies, PutTheirHitsBeforeOrBehindThePreviousOnes) {
  const auto titles = VrkSearchBd_Sort_SearchStr, new_titles = VrkSearchBd_Sort_SearchStr_New,
             phrase = VrkSearchBd_Sort_SearchStrTxt, mentions = VrkSearchBd_Sort_NumPr,
             mentions_apart = VrkSearchBd_Sort_NumPr_GOOD;
  // The word маяк stands in six titles, p among them, and the title strategy adds nothing for so
  // many. The _New one counts those not yet listed, a to e, which are five, and puts them first by
  // date: c 2000, a 2001, b 2002, d 2004, e 2005.
  const struct {
    std::string_view rule;
    decltype(titles) strategy;
    // In the first two rows true keeps the previous list as given, p q, and false sorts it by
    // date, q of 2020 before p of 2030.
    bool text_mode;
    Asked asked;
    std::string_view acts;
    bool restricted = false;
  } cases[] = {
      {"few titles lead", titles, false, {"сигнал маяка"}, "a q p"},
      {"text mode leaves the previous order", titles, true, {"сигнал маяка"}, "a p q"},
      {"six titles are too many for a word", titles, true, {"маяк"}, "p q c a b d e"},
      {"but not for three", titles, true, {"о об маяк"}, "c a b d e p q"},
      {"nor for a special title", titles, true, {"маяк", "маяк"}, "c a b d e p q"},
      {"one is with an act type", titles, false, {"сигнал маяка", "", {1}}, "q p a"},
      {"restricted", titles, false, {"маяк"}, "p q", true},
      {"no words, no hits", titles, true, {" - "}, "p q"},
      {"a date in words", titles, true, {"буй 12.05.2003", "", {}, {}, "12.05.2003"}, "dated p q"},
      {"only five titles are new", new_titles, false, {"маяк"}, "c a b d e q p"},
      {"headings rank titles", phrase, false, {"сигнал маяка"}, "q a d p"},
      {"and texts", phrase, true, {"сигнал маяка"}, "p q d a"},
      {"a long phrase of an issuer leads",
       phrase,
       true,
       {"о о о о о сигнал маяка", "", {}, {7}},
       "d q a p"},
      {"a number in titles, then texts", mentions, true, {"77", "", {}, {}, "", "77"}, "q p b c"},
      {"the same apart", mentions_apart, true, {"77", "", {}, {}, "", "77"}, "p q b c"},
      {"a form's number is a prefix", mentions, true, {"1-мп", "", {}, {}, "", "1-м"}, "q p a"},
      {"even when it fills its field",
       mentions,
       true,
       {"1-мп", "", {}, {}, "", "123456789012345678901234567890"},
       "q p"},
  };
  for (const auto& c : cases) {
    ZAPROS1 query = Query(c.asked);
    // Naming a title condition makes the query a restricted one, for which the strategy leaves the
    // previous list as it was.
    if (c.restricted) query.order[0] = VRK_COND_CODE_AKT;
    SchalaE out;
    EXPECT_EQ(c.strategy(&query, Numbers({0}), Documents({{0, 1}, {0, 2}}), &out, kByDate,
                         &kAscending, c.text_mode),
              VRK_OK);
    EXPECT_EQ(Names(out), c.acts) << c.rule;
  }
}

TEST_F(Strategies, WordStagesKeepThePreviousListOnlyForAFullCard) {
  const auto staged = [](const Asked& asked) {
    const ZAPROS1 query = Query(asked);
    // Record 7 is e. The output list starts with it, so an answer of e means that the search left
    // the list alone. The entry lives on the stack and is read before the lambda returns.
    ENRec untouched = {0, 7};
    SchalaE out = {1, &untouched};
    EXPECT_EQ(VrkSearchBd_Etaps(&query, Numbers({0}), Documents({{0, 1}, {0, 2}, {0, 3}}), &out,
                                kByDate, &kAscending),
              VRK_OK);
    return Names(out);
  };
  EXPECT_EQ(staged({"", "сигнал маяка", {1}, {1}}), "a q");
  // The given list holds p, q and a. The words find a and q; p, which lacks the phrase, stays on
  // only when a date joins the other conditions.
  EXPECT_EQ(staged({"", "сигнал маяка", {1}, {1}, "01.01.2000"}), "a q p");
  EXPECT_EQ(staged({"сигнал маяка"}), "e") << "without a Text condition";
}

TEST_F(Strategies, SpecialSearchesSayWhetherTheyHaveAnswered) {
  const auto phrase = SearchBd_AndSort_Alt, authority = SearchBd_AndSort_Alt_VO;
  const struct {
    decltype(phrase) search;
    Asked asked;
    // Says nothing about the list: полномочия президента is answered with no acts, and the last
    // row empties the list without an answer.
    bool answered;
    std::string_view acts;  ///< "e" is what the list held before
  } cases[] = {
      {phrase, {"про Акции 3+2", "акции 3+2"}, true, "promo"},
      {phrase, {"полномочия президента"}, true, ""},
      {phrase, {"2010+ab"}, false, "e"},
      {authority, {"", "", {3}, {1, 2, 310}}, true, "office"},
      {authority, {"", "", {3}, {1, 2, 3, 310}}, false, "e"},
      {authority, {"", "", {1, 3}, {300}}, false, "e"},
      {authority, {"", "", {1}, {6105}}, false, ""},
  };
  for (const auto& c : cases) {
    const ZAPROS1 query = Query(c.asked);
    ENRec untouched = {0, 7};
    SchalaE out = {1, &untouched};
    // Starts as the opposite of the expected result, so a search that does not write the flag
    // fails the row.
    bool unanswered = c.answered;
    EXPECT_EQ(c.search(&query, Numbers({0}), &out, kByDate, kAscending, &unanswered), VRK_OK);
    EXPECT_EQ(unanswered, !c.answered) << &c - cases;
    EXPECT_EQ(Names(out), c.acts) << &c - cases;
  }
}

TEST_F(Strategies, AStageFallsBackToItsWholeListAndNeedsRoom) {
  uint32_t lengths[VRK_MAX_STAGES];
  Schala counts = {0, lengths};
  SchalaE entries{};
  auto x = Documents({{0, 2}, {0, 1}});
  // q is common to both lists, so the stage is q alone. The next call finds nothing in common and
  // adds x whole, and the one after has nothing to add and counts no stage, which leaves the
  // lengths 1 and 2.
  AddSchToSch(VRK_AND, x, Documents({{0, 2}, {0, 3}}), &entries, &counts);
  AddSchToSch(VRK_AND, x, Documents({{0, 3}}), &entries, &counts);
  AddSchToSch(VRK_AND, Documents({}), x, &entries, &counts);
  EXPECT_EQ(Names(entries), "q q p");
  EXPECT_THAT(ToVector(counts), ElementsAre(1, 2));

  // A list that memory cannot hold is left as it was.
  SchalaE full = {UINT32_MAX, entries.items};
  EXPECT_EQ(AddSchToSch(VRK_AND, x, nullptr, &full, &counts), VRK_NO_MEMORY);
  EXPECT_EQ(full.items, entries.items);
  EXPECT_EQ(counts.count, 2u);
#ifndef __SANITIZE_ADDRESS__  // whose allocator ends the program where memory runs out
  // Runs in the child process of EXPECT_EXIT, so neither the memory limit nor the exit touches the
  // other tests. The limit is the present size plus 64 MiB, while the list claims 1 GiB of
  // entries, so growing it must fail; the code returned becomes the exit status.
  const auto with_little_memory = [&] {
    constexpr size_t kSpare = 64 << 20, kAsked = 1 << 30;
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlimit little = {pages * ::getpagesize() + kSpare, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &little);
    full.count = kAsked / sizeof(ENRec);
    std::_Exit(AddSchToSch(VRK_AND, x, nullptr, &full, &counts));
  };
  EXPECT_EXIT(with_little_memory(), testing::ExitedWithCode(VRK_NO_MEMORY), "");
#endif

  // Two stages exist, so 18 more of two documents each fit: 3 + 18 * 2 = 39 entries. Calls beyond
  // twenty stages still return VRK_OK and add nothing.
  for (int i = 0; i < VRK_MAX_STAGES; ++i) {
    EXPECT_EQ(AddSchToSch(VRK_AND, x, nullptr, &entries, &counts), VRK_OK);
  }
  EXPECT_EQ(counts.count, 20u);
  EXPECT_EQ(entries.count, 39u);
  // full points to the same memory, so it is freed once, through entries.
  std::free(entries.items);
}

}  // namespace
}  // namespace vrk::test
