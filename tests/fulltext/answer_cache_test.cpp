/*
 * Checks that the cache keys an answer by folder and text as a pair, and that its number of
 * entries and its memory stay bounded. The memory is measured twice, by the cache's own account
 * and by the allocator's.
 */
#include "fulltext/answer_cache.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

namespace vrk {
namespace {

TEST(AnswerCache, TellsFolderAndTextApartAndStartsAfreshWhenFull) {
  AnswerCache<int> cache;
  // Both pairs join to "abc", so a key made by plain joining would mix them up.
  cache.Keep("ab", "c", 1);
  cache.Keep("a", "bc", 2);
  ASSERT_NE(cache.Find("ab", "c"), nullptr);
  EXPECT_EQ(*cache.Find("ab", "c"), 1);
  EXPECT_EQ(*cache.Find("a", "bc"), 2);
  EXPECT_EQ(cache.Find("", "abc"), nullptr);

  for (int i = 0; cache.size() < AnswerCache<int>::kMaxAnswers; ++i) {
    cache.Keep("f", std::to_string(i), i);
  }
  // One answer beyond kMaxAnswers drops all the earlier ones, and the cache then holds the new one
  // alone.
  cache.Keep("f", "last", 3);
  EXPECT_EQ(cache.size(), 1);
  EXPECT_EQ(cache.Find("ab", "c"), nullptr);
  EXPECT_EQ(*cache.Find("f", "last"), 3);
}

TEST(AnswerCache, TakesAFewMegabytesHoweverLongTheTexts) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitiser's allocator keeps accounts of its own";
#endif
  const auto in_use = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  const int64_t before = in_use();
  {
    AnswerCache<std::string> cache;
    // A language is detected for the whole condition, of up to fifty words.
    std::string text(1600, 'x');
    const std::string folder(200, 'f');
    for (uint32_t i = 0; i < AnswerCache<std::string>::kMaxAnswers; ++i) {
      // Eight digits replace eight letters, so each text is new while its length stays 1600.
      text.replace(0, 8, std::to_string(10'000'000 + i));
      cache.Keep(folder, text, std::string(1000, 'a'));
      ASSERT_LE(cache.bytes(), AnswerCache<std::string>::kBudget);
    }
    EXPECT_LT(in_use() - before, int64_t{8} << 20);
    // Each answer brings 1600 + 200 + 1000 = 2800 characters, and over a hundred must stay, so the
    // bound is not met by keeping next to nothing.
    EXPECT_GT(cache.size(), 100u);
  }
}

}  // namespace
}  // namespace vrk
