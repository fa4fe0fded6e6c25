#include "fulltext/answer_cache.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TEST(AnswerCache, TellsFolderAndTextApartAndStartsAfreshWhenFull) {
  AnswerCache<int> cache;
  cache.Keep("ab", "c", 1);
  cache.Keep("a", "bc", 2);
  ASSERT_NE(cache.Find("ab", "c"), nullptr);
  EXPECT_EQ(*cache.Find("ab", "c"), 1);
  EXPECT_EQ(*cache.Find("a", "bc"), 2);
  EXPECT_EQ(cache.Find("", "abc"), nullptr);

  for (int i = 0; cache.size() < AnswerCache<int>::kMaxAnswers; ++i) {
    cache.Keep("f", std::to_string(i), i);
  }
  cache.Keep("f", "last", 3);
  EXPECT_EQ(cache.size(), 1);
  EXPECT_EQ(cache.Find("ab", "c"), nullptr);
  EXPECT_EQ(*cache.Find("f", "last"), 3);
}

}  // namespace
}  // namespace vrk
