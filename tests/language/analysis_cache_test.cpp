// The cache of analyses must give back exactly what it was given, and forget rather than grow.
#include "companions/language/analysis_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace vrk::language {
namespace {

/// A cache that counts how often it had to find an answer.
struct Counted {
  explicit Counted(size_t most_bytes) : cache(most_bytes) {}

  // The lambda runs only when the cache asks for the answer, so `found` counts the lookups that
  // the cache could not serve by itself.
  Analysis Of(const std::string& word, const Analysis& answer) {
    return cache.Of(word, [&] {
      ++found;
      return answer;
    });
  }

  AnalysisCache cache;
  int found = 0;
};

TEST(AnalysisCache, GivesBackEachAnalysisAsItWasFound) {
  const std::vector<std::pair<std::string, Analysis>> cases = {
      {"платы", {.forms = {"плата", "плат"}, .common = true}},
      {"прымяняць", {.forms = {"прымяняць"}, .common = false}},
      {"zzz", {.forms = {}, .common = false}},
      {"", {.forms = {""}, .common = true}},
      {std::string(255, 'a'), {.forms = {std::string(255, 'b'), "c"}, .common = true}},
  };
  Counted counted(1 << 20);
  for (int round = 0; round < 2; ++round) {
    for (const auto& [word, analysis] : cases) {
      EXPECT_EQ(counted.Of(word, analysis), analysis) << word;
    }
  }
  // Ten lookups in two rounds may find only five times: the second round has to come from the
  // cache, the word and the form of 255 bytes included.
  EXPECT_EQ(counted.found, std::ssize(cases));
}

// A form of 256 bytes, 256 forms and a word of 256 bytes: none of the three may be held or cut
// short, so two rounds find 3 * 2 = 6 times.
TEST(AnalysisCache, FindsAnAnalysisTooLongForARecordEveryTimeAndStillGivesItWhole) {
  const Analysis long_form = {.forms = {std::string(256, 'x')}, .common = true};
  const Analysis many_forms = {.forms = std::vector<std::string>(256, "y"), .common = false};
  Counted counted(1 << 20);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(counted.Of("a", long_form), long_form);
    EXPECT_EQ(counted.Of("b", many_forms), many_forms);
    EXPECT_EQ(counted.Of(std::string(256, 'c'), long_form), long_form);
  }
  EXPECT_EQ(counted.found, 6);
}

TEST(AnalysisCache, KeepsWhatFitsItsBytesAndStartsAfreshBeyondThem) {
  // Form and flag both follow from the index, so a record given out for the wrong word shows as a
  // mismatch.
  const auto analysis_of = [](int i) {
    return Analysis{.forms = {"форма" + std::to_string(i)}, .common = i % 2 == 0};
  };
  constexpr int kWords = 20'000;
  // 20,000 words of some 25 bytes fit 4 MB with their tables, and not 256 KB.
  for (const size_t most_bytes : {size_t{4} << 20, size_t{256} << 10}) {
    Counted counted(most_bytes);
    size_t most_held = 0;
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < kWords; ++i) {
        const std::string word = "слова" + std::to_string(i);
        ASSERT_EQ(counted.Of(word, analysis_of(i)), analysis_of(i)) << word;
        if (i % 97 == 0) most_held = std::max(most_held, counted.cache.bytes());
      }
    }
    EXPECT_LE(most_held, most_bytes);
    if (most_bytes > (size_t{1} << 20)) {
      // With room for all, the second round adds nothing: 40,000 lookups, 20,000 finds. The
      // smaller cache has dropped words by then and must find some again, yet its answers stay
      // right.
      EXPECT_EQ(counted.found, kWords);
    } else {
      EXPECT_GT(counted.found, kWords);
    }
  }
}

TEST(AnalysisCache, ThreadsThatAskAtOnceAllGetTheirAnswers) {
  AnalysisCache cache(1 << 20);
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int thread = 0; thread < 8; ++thread) {
    // `thread` is copied because the loop changes it while the threads run; the rest is shared by
    // reference and outlives them through the joins. Each thread counts in its own element of
    // `wrong`, so no lock is needed.
    threads.emplace_back([&, thread] {
      for (int i = 0; i < 5'000; ++i) {
        // 7 and 3,000 share no factor, so each thread meets all 3,000 words and then 2,000 of them
        // again. The threads overlap: word 3 is thread 3's first and thread 0's at i = 429.
        const std::string word = std::to_string((i * 7 + thread) % 3'000);
        const Analysis analysis = cache.Of(word, [&] { return Analysis{.forms = {word + "ы"}}; });
        if (analysis.forms != std::vector<std::string>{word + "ы"}) ++wrong[thread];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

}  // namespace
}  // namespace vrk::language
