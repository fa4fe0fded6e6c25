// The file of the forms that share a place, which spares an unordered window reading spellings.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/text_indexes.h"

namespace vrk::test {
namespace {

// "стали" is a form of both "сталь" and "стать", and the place of "продажи" in "купли-продажи"
// holds the forms of "продажа" and of "купля-продажа": one place may fill two slots there. In the
// last text a window that gives "стать" the first "стали" has no "сталь" for the second.
const std::vector<std::string> kTexts = {
    "стали",
    "сталь стали",
    "сталь стать",
    "купли-продажи",
    "продажа купли-продажи",
    "продажи",
    "тихий дом",
    "стали тихий стали стать",
};

struct Case {
  std::string query;
  Ids hits;
};

const std::vector<Case> kCases = {
    {"сталь стать $0", {2, 3, 8}},
    {"стать сталь $0", {2, 3, 8}},
    {"сталь стать $0+", {2, 3, 8}},
    {"стали стали $0", {2, 3, 8}},
    {"сталь тихий $0", {8}},
    {"продажа купля-продажа $0", {5}},
    {"купля-продажа продажа $0", {5}},
    {"продажа продажа $0", {}},
    {"тихий дом $0", {7}},
    {"дом тихий $0", {7}},
    {"сталь дом $3", {}},
};

std::vector<Ids> AllHits() {
  const TextIndex index = OpenLocalTextIndex("index", 1);
  std::vector<Ids> hits;
  for (const Case& one : kCases) hits.push_back(Hits(index, one.query).value_or(Ids{0}));
  return hits;
}

std::vector<Ids> Expected() {
  std::vector<Ids> hits;
  for (const Case& one : kCases) hits.push_back(one.hits);
  return hits;
}

void Put(std::string_view path, std::string_view bytes) {
  std::ofstream(std::string(path), std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SharedPlaces, SlotsThatOnePlaceMayFillAreToldApartWithTheFileAndWithout) {
  const ScratchFolder folder;
  ASSERT_TRUE(WriteIndex("other", {"стали", "купли-продажи"}));
  ASSERT_TRUE(WriteIndex("index", kTexts));
  const std::string file = ReadWholeFile("index.ti4", 1 << 20).value();
  const std::string other = ReadWholeFile("other.ti4", 1 << 20).value();
  EXPECT_THAT(file, testing::HasSubstr(FromUtf8("\nсталь\t")));
  EXPECT_THAT(file, testing::HasSubstr(FromUtf8("\nстать\t")));
  EXPECT_THAT(file, testing::HasSubstr(FromUtf8("\nпродажа\t")));
  EXPECT_THAT(file, testing::Not(testing::HasSubstr(FromUtf8("тихий"))));
  EXPECT_EQ(AllHits(), Expected()) << "with the file";

  std::string flipped = file;
  flipped[file.size() / 2] ^= 1;
  // The file of another index, of other spellings, belongs to another database.
  const std::vector<std::string> unusable = {
      "", file.substr(0, 33), file.substr(0, file.size() - 1), file + "x", flipped, other};
  for (const std::string& bytes : unusable) {
    Put("index.ti4", bytes);
    EXPECT_EQ(AllHits(), Expected()) << "a file of " << bytes.size() << " bytes";
  }
  std::filesystem::remove("index.ti4");
  EXPECT_EQ(AllHits(), Expected()) << "no file";
}

}  // namespace
}  // namespace vrk::test
