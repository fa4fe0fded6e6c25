// The file of the forms of an index's words, which saves asking the dictionaries.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/text_indexes.h"

namespace vrk::test {
namespace {

constexpr size_t kHeaderSize = 20;  // a signature of 12 bytes, the CRC, the count of lines
constexpr int kWords = 40;

std::string WordOf(int i) { return "zq" + std::to_string(100 + i); }

/// Words that no dictionary knows, each its own form, each in a document of its own.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (int i = 0; i < kWords; ++i) texts.push_back(WordOf(i) + " common");
  return texts;
}

uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

void Put(std::string_view path, std::string_view bytes) {
  std::ofstream(std::string(path), std::ios::binary | std::ios::trunc) << bytes;
}

/// The file with its lines replaced, and a checksum that fits them.
std::string Resealed(std::string file, const std::vector<std::string>& lines) {
  std::string body;
  for (const std::string& line : lines) body += line + "\n";
  const uint32_t crc = Crc32(body);
  for (int i = 0; i < 4; ++i) file[12 + i] = static_cast<char>(crc >> (8 * i));
  return file.substr(0, kHeaderSize) + body;
}

std::vector<std::string> LinesOf(std::string_view file) {
  std::vector<std::string> lines;
  for (const std::string_view line : Split(file.substr(kHeaderSize), "\n"))
    lines.emplace_back(line);
  return lines;
}

Ids HitsNow(std::string_view query) {
  return Hits(OpenLocalTextIndex("index", 1), query).value_or(Ids{0});
}

std::vector<Ids> AllHits() {
  std::vector<Ids> hits;
  for (int i = 0; i < kWords; ++i) hits.push_back(HitsNow(WordOf(i)));
  hits.push_back(HitsNow("common"));
  return hits;
}

TEST(FormsFile, AnIndexAnswersTheSameWithItsFileOfFormsGoneOrDamaged) {
  const ScratchFolder folder;
  ASSERT_TRUE(WriteIndex("index", Texts()));
  const std::string file = ReadWholeFile("index.ti3", 1 << 20).value();
  ASSERT_GT(file.size(), kHeaderSize);
  const std::vector<Ids> expected = AllHits();
  ASSERT_EQ(expected[0], Ids{1});
  ASSERT_EQ(expected.back().size(), size_t{kWords});

  std::vector<std::string> lines = LinesOf(file);
  std::vector<std::string> unordered = lines;
  std::swap(unordered.front(), unordered.back());
  std::string flipped = file;
  flipped[file.size() / 2] ^= 1;
  std::string counted = file;
  counted[16] = static_cast<char>(counted[16] + 1);
  const std::vector<std::string> damaged = {
      "",
      file.substr(0, kHeaderSize),
      file.substr(0, file.size() - 1),
      file + "x",
      flipped,
      counted,
      Resealed(file, unordered),
      Resealed(file, {lines.begin(), lines.end() - 1}),
      Resealed(file, {"zq100\t"}),
      std::string(file.size(), '\xFF'),
  };
  for (const std::string& bytes : damaged) {
    Put("index.ti3", bytes);
    EXPECT_EQ(AllHits(), expected) << "a file of " << bytes.size() << " bytes";
  }
  std::filesystem::remove("index.ti3");
  EXPECT_EQ(AllHits(), expected) << "no file";
}

// A file that a word's forms changed in tells which words are read from it: a few are checked
// against the dictionaries, and the rest are taken from the file.
TEST(FormsFile, TheFileIsReadWhenTheDictionariesAnswerItsSampleWordsAsItSays) {
  const ScratchFolder folder;
  ASSERT_TRUE(WriteIndex("index", Texts()));
  const std::string file = ReadWholeFile("index.ti3", 1 << 20).value();
  const std::vector<std::string> lines = LinesOf(file);
  ASSERT_EQ(lines.size(), size_t{kWords} + 1);  // "common" too

  int checked = 0;
  int taken = 0;
  for (int i = 0; i < kWords; ++i) {
    std::vector<std::string> changed = lines;
    const std::string line = WordOf(i) + "\t" + WordOf(i) + " " + WordOf((i + 1) % kWords);
    const auto held = std::ranges::find(changed, WordOf(i) + "\t" + WordOf(i));
    ASSERT_NE(held, changed.end()) << WordOf(i);
    *held = line;
    Put("index.ti3", Resealed(file, changed));
    const Ids hits = HitsNow(WordOf(i));
    const Ids both = {static_cast<uint32_t>(std::min(i, (i + 1) % kWords) + 1),
                      static_cast<uint32_t>(std::max(i, (i + 1) % kWords) + 1)};
    if (hits == Ids{static_cast<uint32_t>(i + 1)}) {
      ++checked;
    } else {
      EXPECT_EQ(hits, both) << WordOf(i);
      ++taken;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_GT(taken, 0);
}

// A query names a word by its dictionary form, which the texts may never write: "налоговыми" is
// written and "налоговый" is not, yet the file answers for both.
TEST(FormsFile, HoldsTheFormsOfTheFormsThatNoTextWrites) {
  const ScratchFolder folder;
  ASSERT_TRUE(WriteIndex("index", {"налоговыми органами", "органов"}));
  std::set<std::string> words;
  for (const std::string& line : LinesOf(ReadWholeFile("index.ti3", 1 << 20).value())) {
    words.insert(line.substr(0, line.find('\t')));
  }
  EXPECT_THAT(words, testing::IsSupersetOf(
                         {FromUtf8("налоговыми"), FromUtf8("налоговый"), FromUtf8("орган")}));

  const std::vector<std::string> queries = {"налоговый", "орган", "органы", "налоговый орган $0"};
  std::vector<Ids> with_file;
  for (const std::string& query : queries) with_file.push_back(HitsNow(query));
  EXPECT_EQ(with_file, (std::vector<Ids>{{1}, {1, 2}, {1, 2}, {1}}));
  std::filesystem::remove("index.ti3");
  for (size_t i = 0; i < queries.size(); ++i) {
    EXPECT_EQ(HitsNow(queries[i]), with_file[i]) << queries[i] << ", no file";
  }
}

// The file tells which forms the index holds only beside a file of shared places that names the
// database: elsewhere each form is looked up. Here it says that "органами" is its own form, which
// the index holds only as written; the dictionaries are asked of neither line changed, which the
// lines that they are asked of stand around.
TEST(FormsFile, AFileOfFormsWithoutSharedPlacesBesideItLosesNoDocument) {
  const ScratchFolder folder;
  std::vector<std::string> texts;
  for (int i = 0; i < kWords; ++i) texts.push_back(WordOf(i));
  texts.push_back("органами");
  ASSERT_TRUE(WriteIndex("index", texts));
  const std::string file = ReadWholeFile("index.ti3", 1 << 20).value();
  std::vector<std::string> lines = LinesOf(file);
  ASSERT_EQ(lines.size(), size_t{kWords} + 2);
  ASSERT_EQ(lines[kWords], FromUtf8("орган\tорган"));
  ASSERT_EQ(lines[kWords + 1], FromUtf8("органами\tорган"));
  const Ids written_only = {kWords + 1};

  lines[kWords - 2] = Concat(WordOf(kWords - 2), "\t", WordOf(0), " ", WordOf(kWords - 2));
  lines[kWords + 1] = FromUtf8("органами\tорганами");
  Put("index.ti3", Resealed(file, lines));
  ASSERT_TRUE(std::filesystem::remove("index.ti4"));
  EXPECT_EQ(HitsNow(WordOf(kWords - 2)), (Ids{1, kWords - 1})) << "the file is read";
  EXPECT_EQ(HitsNow("органами"), written_only);
}

}  // namespace
}  // namespace vrk::test
