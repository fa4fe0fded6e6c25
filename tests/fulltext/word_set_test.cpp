#include "fulltext/word_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace vrk {
namespace {

/// Words of one to WordSet::kLongestWord bytes over all byte values but zero, many of them twice.
std::vector<std::string> RandomWords(size_t count) {
  std::mt19937 random(26);
  std::vector<std::string> words;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0 && random() % 4 == 0) {
      words.push_back(words[random() % words.size()]);
      continue;
    }
    // Mostly short words, as in texts, and now and then one of the longest.
    const size_t size = random() % 64 == 0 ? WordSet::kLongestWord : 1 + random() % 12;
    std::string word;
    for (size_t j = 0; j < size; ++j) word.push_back(static_cast<char>(1 + random() % 255));
    words.push_back(word);
  }
  return words;
}

TEST(WordSet, HoldsEachWordOnceAndGivesThemInRisingByteOrder) {
  WordSet set;
  std::set<std::string> expected;  // std::string compares bytes as unsigned
  std::vector<std::string> in_order_of_coming;
  // Enough words to fill several buffers and to grow the table many times.
  for (const std::string& word : RandomWords(300'000)) {
    const bool fresh = expected.insert(word).second;
    ASSERT_EQ(set.Insert(word), fresh) << word;
    if (fresh) in_order_of_coming.push_back(word);
  }
  ASSERT_EQ(set.size(), expected.size());
  for (uint32_t number = 0; number < set.size(); ++number) {
    ASSERT_EQ(set.WordOf(number), in_order_of_coming[number]);
  }
  std::vector<std::string> sorted;
  for (const uint32_t number : set.InByteOrder()) sorted.emplace_back(set.WordOf(number));
  EXPECT_EQ(sorted, std::vector<std::string>(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace vrk
