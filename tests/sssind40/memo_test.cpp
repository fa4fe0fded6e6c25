// The memo of word look-ups, which all stores of a process share.
#include <gtest/gtest.h>

#include "companions/sssind40/memo.h"

namespace vrk::sssind {
namespace {

using Words = std::vector<std::string>;

TEST(WordLookUps, KeepEachStoresAnswersApartAndWithinOneBudgetOfBytes) {
  constexpr size_t kBudget = 1 << 20;
  SharedMemo<Words> memo(kBudget, WeightOfWords);
  const auto first = memo.NewPart(), second = memo.NewPart();
  size_t look_ups = 0;
  const auto answer = [&](const Words& words) {
    return [&, words] {
      ++look_ups;
      return words;
    };
  };
  EXPECT_EQ(first.Of("налог", answer({"fналог"})), Words{"fналог"});
  EXPECT_EQ(second.Of("налог", answer({"fналоги"})), Words{"fналоги"});
  EXPECT_EQ(first.Of("налог", answer({})), Words{"fналог"});
  EXPECT_EQ(look_ups, 2u);

  // What is learnt again on the way of another look-up neither replaces the answer nor costs twice.
  const size_t spent = memo.spent();
  first.Keep("налог", {"fналоги"});
  EXPECT_EQ(first.Of("налог", answer({})), Words{"fналог"});
  EXPECT_EQ(memo.spent(), spent);

  // Answers of a pattern may hold thousands of words each, and their keys as many.
  const Words many(2'000, std::string(40, 'w'));
  for (int i = 0; i < 200; ++i) {
    first.Of(std::to_string(i) + std::string(40'000, 'k'), answer(many));
    ASSERT_LE(memo.spent(), kBudget);
  }
  EXPECT_GT(memo.spent(), kBudget / 4);  // it was used, and started afresh when full

  const Words too_many(30'000, std::string(40, 'w'));
  look_ups = 0;
  first.Of("huge", answer(too_many));
  first.Of("huge", answer(too_many));
  EXPECT_EQ(look_ups, 2u);  // an answer beyond the whole budget is never kept
}

}  // namespace
}  // namespace vrk::sssind
