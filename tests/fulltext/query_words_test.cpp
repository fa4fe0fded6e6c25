// The query words file: the libraries' answers for the words of an installation's texts.
#include "fulltext/query_words.h"
#include "api/library.h"
#include "fulltext/host.h"
#include "fulltext/word_answers.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::test {
namespace {

using query_words::Entry;
using query_words::Header;

// Russian and Belarusian sentences are mixed, and some share a subject, such as taxes or the
// parties to a contract, so that the choice of language can change what a query finds.
const std::vector<std::string> kTexts = {"Трудовая книжка выдаётся работнику.",
                                         "Трудовой договор и вкладыш в книжку.",
                                         "Аб спагнанні падаткаў і збораў.",
                                         "Ставки налогов утверждает министерство.",
                                         "Стороны договора вправе изменить его условия.",
                                         "Бакі дагавора маюць права."};

/// The conditions whose answers must not depend on the file.
const std::vector<std::pair<std::string_view, int32_t>> kConditions = {{"трудовых книжек", 0},
                                                                       {"трудовой договор", 1},
                                                                       {"налог", 1},
                                                                       {"падаткаў", 0},
                                                                       {"бакі", 1},
                                                                       {"бок дагавора", 1},
                                                                       {"налогов падаткаў", 0},
                                                                       {"книжка", -1},
                                                                       {"дагавора маюць", 0}};

// One list of records for each condition, in the order of kConditions, so that two runs can be
// compared as a whole. InText also expects each search to succeed.
std::vector<NumberList> Answers() {
  std::vector<NumberList> answers;
  for (const auto& [words, window] : kConditions) answers.push_back(InText(words, window));
  return answers;
}

// One word with the answers for both languages. In the evidence, 1 stands for Russian, 2 for
// Belarusian and 3 for both, unless it is kUnknownEvidence.
struct Row {
  std::string word;
  std::string russian;
  std::string belarusian;
  uint8_t evidence;
};

/// A file of these rows, sound in its form whatever it says.
std::string FileOf(const std::vector<Row>& rows, uint32_t flags = query_words::kHasEvidence) {
  std::string entries;
  std::string text;
  for (const Row& row : rows) {
    // The offset is the length of the text before this row is added. If the first row has a word
    // of 8 bytes and answers of 10 and 12, the second entry's offset is 30.
    const Entry entry = {static_cast<uint32_t>(text.size()),
                         static_cast<uint8_t>(row.word.size()),
                         row.evidence,
                         static_cast<uint16_t>(row.russian.size()),
                         static_cast<uint16_t>(row.belarusian.size()),
                         0};
    entries += BytesOf(entry);
    // The word and its two answers lie end to end without separators, so only the three sizes in
    // the entry tell them apart. The order here has to match the order of those sizes.
    text += row.word + row.russian + row.belarusian;
  }
  // The checksum covers the entries and the text but not the header, so a test may change a header
  // field without computing it again.
  Header header = {{},
                   static_cast<uint32_t>(rows.size()),
                   static_cast<uint32_t>(text.size()),
                   flags,
                   ChecksumOf(entries + text)};
  std::ranges::copy(query_words::kMagic, header.magic);
  return std::string(BytesOf(header)) + entries + text;
}

/// The file's rows, to be changed and written again.
std::vector<Row> RowsOf(const QueryWords& words) {
  // The rows own copies of their strings, because the fixture keeps them after the QueryWords
  // object they were read from is gone.
  std::vector<Row> rows;
  for (uint32_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words.WordAt(i);
    // The word was just taken from the same file, so the look-up is expected to succeed and is
    // dereferenced unchecked.
    const QueryWordAnswers answers = *words.Find(word);
    const uint8_t evidence = answers.evidence ? (answers.evidence->russian ? 1 : 0) |
                                                    (answers.evidence->belarusian ? 2 : 0)
                                              : query_words::kUnknownEvidence;
    rows.push_back({std::string(word), std::string(answers.russian),
                    std::string(answers.belarusian), evidence});
  }
  return rows;
}

// Each test gets a fresh installation, the bytes of its query words file and the same content as
// rows. Tests damage copies of these and write a file back only where the engine itself is to read
// it.
class QueryWordsFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Open(), VRK_OK);
    const auto bytes = ReadWholeFile(path(), query_words::kLargestFile);
    ASSERT_TRUE(bytes);
    bytes_ = *bytes;
    const auto words = QueryWords::FromBytes(bytes_);
    ASSERT_TRUE(words);
    // Without evidence each row would carry kUnknownEvidence, and the tests would no longer cover
    // the language bits.
    ASSERT_TRUE(words->has_evidence());
    rows_ = RowsOf(*words);
  }

  std::string path() const { return QueryWordsPath(site_.root()); }
  std::string folder() const { return LinguisticFolder(site_.root()); }

  Installation site_{TextDb(0, kTexts)};
  std::string bytes_;
  std::vector<Row> rows_;
};

TEST_F(QueryWordsFile, HoldsWhatTheLibrariesAnswerForEveryWordAndText) {
  LanguageLibraries languages;
  const std::optional<QueryWords> words = QueryWords::FromBytes(bytes_);
  // The same questions go to the libraries directly and to the answers held in the file, and the
  // two must agree word for word.
  WordAnswers from_file(languages, &*words, folder());
  EXPECT_TRUE(words->Find("трудовой"_cp));
  EXPECT_FALSE(words->Find("Трудовой"_cp));  // a word is held as the texts spell it, in lower case
  for (const Row& row : rows_) {
    EXPECT_EQ(row.russian, languages.RQCreateQuery(folder(), row.word)) << row.word;
    EXPECT_EQ(row.belarusian,
              languages.RQCreateQuery(folder(), row.word, DetectedLanguage::kBelarusian))
        << row.word;
  }
  // The language of a text of one, two or three words, as the detector finds it.
  size_t decided = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    std::string text;
    // The text grows by one word at each step, so from each row come texts of one, two and three
    // neighbouring words, fewer at the end of the list.
    for (size_t j = i; j < std::min(i + 3, rows_.size()); ++j) {
      text += rows_[j].word + " ";
      const DetectedLanguage expected = languages.DetectLanguage(folder(), text);
      EXPECT_EQ(from_file.DetectLanguage(text), expected) << text;
      // Counts the texts for which the detector chose a language. If it never did, agreement would
      // prove little, hence the check after the loops.
      decided += expected != DetectedLanguage::kNone;
      // Each word of the text weighed last, and a word beyond it, in either language.
      for (const size_t k : {i, j, (j + 1) % rows_.size()}) {
        // Without a language the answer is the Russian one.
        EXPECT_EQ(from_file.RQCreateQuery(rows_[k].word, DetectedLanguage::kNone),
                  rows_[k].russian);
        EXPECT_EQ(from_file.RQCreateQuery(rows_[k].word, DetectedLanguage::kBelarusian),
                  rows_[k].belarusian);
      }
    }
  }
  EXPECT_GT(decided, 0u);
}

TEST_F(QueryWordsFile, IsNotReadWhenDamaged) {
  // Writes changed rows as a file whose sizes and checksum are right, so that only the content of
  // the rows can be the reason for refusing it. The change is captured by value because the
  // returned function outlives this call.
  const auto with_rows = [&](auto change) {
    return [this, change](std::string& bytes) {
      std::vector<Row> rows = rows_;
      change(rows);
      bytes = FileOf(rows);
    };
  };
  // Overwrites as many bytes as the value's type has, so the type must be that of the field: one
  // byte for 'X', four for a count.
  const auto at = [](size_t offset, auto value) {
    return [offset, value](std::string& bytes) { Store(bytes.data() + offset, value); };
  };
  const std::vector<std::pair<std::string_view, std::function<void(std::string&)>>> damages = {
      {"cut short", [](std::string& bytes) { bytes.pop_back(); }},
      {"longer", [](std::string& bytes) { bytes.push_back(0); }},
      {"only a header", [](std::string& bytes) { bytes.resize(sizeof(Header)); }},
      {"another kind", at(0, 'X')},
      {"one entry more", at(offsetof(Header, count), static_cast<uint32_t>(rows_.size() + 1))},
      {"a count past any size", at(offsetof(Header, count), UINT32_MAX)},
      {"a changed byte", [](std::string& bytes) { bytes.back() ^= 1; }},
      {"words out of order", with_rows([](auto& rows) { std::swap(rows[0], rows[1]); })},
      {"a word twice", with_rows([](auto& rows) { rows[1].word = rows[0].word; })},
      {"an empty word", with_rows([](auto& rows) { rows[0].word.clear(); })},
      {"an answer too long", with_rows([](auto& rows) { rows[0].russian.assign(1024, 'a'); })},
      {"an evidence of no meaning", with_rows([](auto& rows) { rows[0].evidence = 7; })},
  };
  std::string sound = bytes_;
  // The control case: unchanged rows written by FileOf must be accepted. Otherwise the damages
  // made through with_rows might be refused for a fault of FileOf itself.
  with_rows([](auto&) {})(sound);
  EXPECT_TRUE(QueryWords::FromBytes(sound));
  for (const auto& [name, damage] : damages) {
    // Each damage starts from the original bytes, so that the cases do not add up.
    std::string bytes = bytes_;
    damage(bytes);
    EXPECT_FALSE(QueryWords::FromBytes(bytes)) << name;
  }
  // An entry whose text would lie beyond the file, its sizes and checksum otherwise right.
  std::string beyond = FileOf(rows_);
  // The offset is 4294967287, so in 32 bits adding a length of 10 would wrap round to 1 and seem
  // to lie inside the file. The check has to hold without such a sum.
  Store(beyond.data() + sizeof(Header) + offsetof(Entry, offset), uint32_t{UINT32_MAX - 8});
  // The entry just changed is covered by the checksum, so this must come after the change;
  // otherwise the checksum alone would have the file refused.
  Store(beyond.data() + offsetof(Header, checksum), ChecksumOf(beyond.substr(sizeof(Header))));
  EXPECT_FALSE(QueryWords::FromBytes(beyond));
}

TEST_F(QueryWordsFile, LeavesEveryAnswerAsTheLibrariesGiveIt) {
  const std::vector<NumberList> sound = Answers();
  // Guards the comparisons below: if the searches found nothing to begin with, equal answers would
  // mean nothing.
  EXPECT_FALSE(sound.front().empty());
  // Other libraries' answers: for every word the Belarusian tax, which nothing here finds as such.
  std::vector<Row> other = rows_;
  // Each row keeps its word, so the file stays in order and sound in form, and only the answers
  // are wrong. A reader that checked the form alone would accept it.
  for (Row& row : other) {
    row.russian = "налог_\r\n падатак_"_cp;
    row.belarusian = row.russian;
    row.evidence = 2;
  }
  const std::vector<std::pair<std::string_view, std::string>> files = {
      {"another library's", FileOf(other)},
      {"damaged", bytes_.substr(0, bytes_.size() / 2)},
      {"empty", ""},
      {"as written", bytes_},
  };
  for (const auto& [name, bytes] : files) {
    // The installation stays open while its file is replaced, and the searches must find the same
    // records whichever file lies there.
    ASSERT_TRUE(ReplaceWholeFile(path(), bytes));
    EXPECT_EQ(Answers(), sound) << name;
  }
  // Having no file at all is the last case, as nothing is written back after it.
  ASSERT_TRUE(RemoveFile(path()));
  EXPECT_EQ(Answers(), sound) << "none";
}

}  // namespace
}  // namespace vrk::test
