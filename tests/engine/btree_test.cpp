#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/btree/toolbox.h"
#include "platform/file_system.h"
#include "support/scratch.h"

namespace vrk {
namespace {

using namespace std::string_literals;
using test::GetFile;
using test::PutFile;
using testing::ElementsAre;

using Item = std::pair<uint32_t, uint32_t>;  // key, reference

constexpr BtKeyFormat kNumbers = {4, true, BtKeyType::kUnsigned};
constexpr BtKeyFormat kTinyKeys = {1, false, BtKeyType::kUnsigned};

/// Small pages and a small cache, so that a few keys make a deep tree and evict pages.
constexpr BtSettings kSmall = {
    .max_key_length = 8, .items_per_page = 2, .cached_pages = 3, .max_height = 24};

// clang-format off
/// The keys 'a', 'b', 'c' with the references 1, 2, 3, in pages of two items.
const std::string kThreeKeys =
    "\xFF\xFF\xFF\xFF" "\0\0\0\0" "\3\0\0\0" "\x18\0" "\4\0\0\0"
    "\1\0" "\0\0\0\0"   "\1\0\0\0" "\0\0\0\0" "a"   "\2\0\0\0" "\0\0\0\0" "b"
    "\1\0" "\0\0\0\0"   "\3\0\0\0" "\0\0\0\0" "c"   "\0\0\0\0" "\0\0\0\0" "\0"
    "\1\0" "\1\0\0\0"   "\2\0\0\0" "\2\0\0\0" "b"   "\0\0\0\0" "\0\0\0\0" "\0"s;
// clang-format on

std::optional<Item> ItemOf(std::optional<BtItem> item) {
  return item ? std::optional(Item(item->NumericKey(), item->reference)) : std::nullopt;
}

std::vector<Item> Walk(BtIndex& index, std::optional<BtItem> (BtIndex::*step)()) {
  std::vector<Item> items;
  index.Rewind();
  while (const std::optional<Item> item = ItemOf((index.*step)())) items.push_back(*item);
  return items;
}

class BTree : public testing::Test {
 protected:
  test::ScratchFolder scratch_;
  BtToolbox small_{kSmall};
  BtToolbox usual_;
};

TEST_F(BTree, ReadsAndWritesTheFileFormat) {
  PutFile("given", kThreeKeys);
  const auto given = small_.BtOpenIndex("GIVEN", kTinyKeys);
  ASSERT_TRUE(given);
  EXPECT_THAT(Walk(*given, &BtIndex::BtNextKey),
              ElementsAre(Item('a', 1), Item('b', 2), Item('c', 3)));

  const auto written = small_.BtCreateIndex("written", kTinyKeys);
  EXPECT_TRUE(written->BtInsertKey("a", 1) && written->BtInsertKey("b", 2));
  EXPECT_FALSE(written->BtInsertKey("a", 9));
  EXPECT_TRUE(written->BtInsertKey("c", 3) && written->BtCloseIndex());
  EXPECT_EQ(GetFile("written"), kThreeKeys);
}

void ExpectSameAsModel(BtIndex& index, const std::set<Item>& model, uint32_t key_limit) {
  EXPECT_EQ(Walk(index, &BtIndex::BtNextKey), std::vector(model.begin(), model.end()));
  EXPECT_EQ(Walk(index, &BtIndex::BtPrevKey), std::vector(model.rbegin(), model.rend()));
  std::vector<Item> upper_half;
  index.WalkFrom(index.BtFindFirst(BytesOf(key_limit / 2)), [&](BtItem item) {
    upper_half.push_back(*ItemOf(item));
    return true;
  });
  EXPECT_EQ(upper_half, std::vector(model.lower_bound({key_limit / 2, 0}), model.end()));
  for (uint32_t key = 0; key <= key_limit; ++key) {
    const auto first = model.lower_bound({key, 0});
    const bool found = first != model.end();
    ASSERT_EQ(index.BtFindKey(BytesOf(key)).has_value(), found && first->first == key);
    ASSERT_EQ(ItemOf(index.BtFindFirst(BytesOf(key))),
              found ? std::optional(*first) : std::nullopt);
    if (!found || first == model.begin()) continue;
    ASSERT_EQ(ItemOf(index.BtPrevKey()), *std::prev(first));
    ASSERT_EQ(ItemOf(index.BtNextKey()), *first);
  }
  EXPECT_FALSE(index.failed());
}

// References cover all 32 bits: those of equal keys must be ordered as unsigned numbers.
TEST_F(BTree, AgreesWithASortedSetInAnyInsertionOrder) {
  constexpr uint32_t kKeyLimit = 3000;
  std::mt19937 random(1);
  for (BtToolbox* toolbox : {&small_, &usual_}) {
    for (const bool ascending : {false, true}) {
      std::vector<Item> items(9000);
      for (Item& item : items) item = {random() % kKeyLimit, random() % 8 << 29};
      if (ascending) std::ranges::sort(items);

      std::set<Item> model;
      auto index = toolbox->BtCreateIndex("index", kNumbers);
      for (const auto& [key, reference] : items) {
        ASSERT_EQ(index->BtInsertKey(BytesOf(key), reference),
                  model.emplace(key, reference).second);
      }
      ExpectSameAsModel(*index, model, kKeyLimit);
      ASSERT_TRUE(index->BtFlushIndex());
      ExpectSameAsModel(*toolbox->BtOpenIndex("index", kNumbers), model, kKeyLimit);
      EXPECT_TRUE(index->BtEraseIndex());
      EXPECT_FALSE(FileExists("index"));
    }
  }
}

TEST(BTreeKeys, CompareByTheirType) {
  const auto compare = [](BtKeyType type, std::string_view a, std::string_view b) {
    const uint32_t length = a.size();
    return ComparisonFor({length, false, type})(a.data(), b.data(), length);
  };
  EXPECT_LT(compare(BtKeyType::kSigned, "\xFF\xFF", "\1\0"s), 0);
  EXPECT_GT(compare(BtKeyType::kUnsigned, "\0\1"s, "\xFF\0"s), 0);
  EXPECT_LT(compare(BtKeyType::kFloat, BytesOf(-2.0), BytesOf(-1.0)), 0);
  EXPECT_EQ(compare(BtKeyType::kString, "a\0b"s, "a\0c"s), 0);
  EXPECT_GT(compare(BtKeyType::kString, "\xE0", "z"), 0);
  EXPECT_LT(compare(BtKeyType::kBytes, "a\0b"s, "a\0c"s), 0);
}

TEST_F(BTree, RefusesFilesAndKeysOfAnotherShape) {
  PutFile("index", kThreeKeys);
  PutFile("stump", kThreeKeys.substr(0, 17));
  const auto error = [&](const char* path, BtKeyFormat format) {
    EXPECT_FALSE(usual_.BtOpenIndex(path, format));
    return usual_.error();
  };
  EXPECT_EQ(error("index", kTinyKeys), BtError::kPageSizeMismatch);
  EXPECT_EQ(error("index", {3, false, BtKeyType::kSigned}), BtError::kPageSizeMismatch);
  EXPECT_EQ(error("index", {25, false, BtKeyType::kString}), BtError::kKeyTooLong);
  EXPECT_EQ(error("stump", kTinyKeys), BtError::kRead);
  EXPECT_EQ(error("absent", kTinyKeys), BtError::kNone);
  EXPECT_EQ(BtErrorText(BtError::kNoRecord), "Can't find record");
}

TEST_F(BTree, ADamagedPageIsAFailureAndNeverAShortWalk) {
  constexpr size_t kRoot = 18 + 2 * 24;
  const struct {
    const char* damage;
    size_t offset;
    char byte;
  } cases[] = {
      {"a count above the page size", 18, 3}, {"a child outside the file", kRoot + 10, 9},
      {"a cycle on the left", kRoot + 2, 3},  {"a cycle on the right", kRoot + 10, 3},
      {"a subtree cut off", kRoot + 10, 0},   {"one page under two parents", kRoot + 10, 1},
      {"a key out of order", 18 + 14, 'z'},   {"a root outside the file", 8, 9},
  };
  for (const auto& [damage, offset, byte] : cases) {
    std::string bytes = kThreeKeys;
    bytes[offset] = byte;
    PutFile("index", bytes);
    for (const auto step : {&BtIndex::BtNextKey, &BtIndex::BtPrevKey}) {
      const auto index = small_.BtOpenIndex("index", kTinyKeys);
      Walk(*index, step);
      EXPECT_EQ(index->error(), BtError::kRead) << damage;
    }
    EXPECT_EQ(GetFile("index"), bytes);
  }
}

TEST_F(BTree, ADataFileReusesFreedRecordsAndCutsOffTheLast) {
  BtFile file = BtFile::Create("data", 5).value();
  for (const char* record : {"one..", "two..", "three"}) ASSERT_TRUE(file.BtAddRecord(record));
  ASSERT_TRUE(file.BtFreeRecord(1) && file.BtFreeRecord(3) && file.Close());
  EXPECT_EQ(GetFile("data"), "\1\0\0\0\1\0\0\0\0\0\0\0\5\0\3\0\0\0\xFF\xFF\xFF\xFF.two.."s);

  file = usual_.BtOpenDataFile("data", BtAccess::kReadWrite).value();
  EXPECT_EQ(file.BtAddRecord("again"), 1u);
  EXPECT_EQ(file.BtAddRecord("after"), 3u);
  std::string record(5, '\0');
  EXPECT_TRUE(file.BtReadRecord(2, record));
  EXPECT_EQ(record, "two..");
  EXPECT_FALSE(file.BtReadRecord(4, record));
}

TEST_F(BTree, AReleasedPageIsNeverWritten) {
  BtFile file = BtFile::Create("pages", 24).value();
  BtPageCache cache(2);
  ASSERT_TRUE(cache.BtReleasePage(*cache.BtNewPage(file)) && cache.BtFlushPages(file));
  EXPECT_EQ(FileSize("pages"), sizeof(BtFileHeader));
  EXPECT_EQ(file.BtNewRecord(), 1u);
}

}  // namespace
}  // namespace vrk
