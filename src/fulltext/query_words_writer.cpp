#include "fulltext/query_words_writer.h"

#include <zlib.h>

#include <algorithm>
#include <future>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "fulltext/ipklotunit.h"
#include "fulltext/query_words.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/temporary.h"
#include "vrk_bd.h"

namespace vrk {
namespace {

using query_words::Entry;
using query_words::Header;

/// The longest word that a condition can hold.
constexpr size_t kLongestQueryWord = sizeof(MASKA::word) - 1;
static_assert(kLongestQueryWord <= WordSet::kLongestWord);

/// The text of the file goes out in pieces of about this size.
constexpr size_t kWrittenPiece = 1 << 20;

/// Words asked about at once, in a few hundred kilobytes of answers.
constexpr size_t kAskedWords = 4096;

/// Threads that ask the libraries; their dictionaries answer as many at once.
constexpr unsigned kMaxAskers = 4;

bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c); }

/// Whether a file of `count` entries and a text of `text_size` bytes would pass the reader's bound.
bool PassesBound(size_t count, uint64_t text_size) {
  return text_size + count * sizeof(Entry) > query_words::kLargestFile;
}

/// A word of letters alone is one word to the detector, which answers it by whether it belongs to
/// one language only. Any other word stays unknown.
uint8_t EvidenceOf(LanguageLibraries& languages, const std::string& folder,
                   const std::string& word) {
  if (!std::ranges::all_of(word, IsLetter)) return query_words::kUnknownEvidence;
  switch (languages.DetectLanguage(folder, word)) {
    case DetectedLanguage::kRussian:
      return 1;
    case DetectedLanguage::kBelarusian:
      return 2;
    case DetectedLanguage::kNone:
      return 0;
  }
  return query_words::kUnknownEvidence;
}

/// What the libraries answer for one word.
struct Answers {
  std::string russian;
  std::string belarusian;
  uint8_t evidence = query_words::kUnknownEvidence;
};

/// Asks the libraries about words on several threads, each with libraries of its own, which share
/// the dictionaries of the process: those may be asked from any thread.
class Askers {
 public:
  Askers(const WordSet& words, std::string folder)
      : words_(words),
        folder_(std::move(folder)),
        libraries_(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxAskers)) {
    // Each word is asked about once: answers remembered would only take memory.
    for (LanguageLibraries& libraries : libraries_) libraries = LanguageLibraries(1);
  }

  /// The answers for the words of these numbers, in their order.
  std::vector<Answers> Ask(std::span<const uint32_t> numbers) {
    std::vector<Answers> answers(numbers.size());
    std::vector<std::future<void>> askers;
    const size_t count = libraries_.size();
    for (size_t asker = 0; asker < count; ++asker) {
      askers.push_back(std::async(std::launch::async, [&, asker] {
        for (size_t i = asker; i < numbers.size(); i += count) {
          answers[i] = AnswersFor(libraries_[asker], std::string(words_.WordOf(numbers[i])));
        }
      }));
    }
    for (std::future<void>& asker : askers) asker.get();
    return answers;
  }

 private:
  Answers AnswersFor(LanguageLibraries& languages, const std::string& word) const {
    return {.russian = languages.RQCreateQuery(folder_, word),
            .belarusian = languages.RQCreateQuery(folder_, word, DetectedLanguage::kBelarusian),
            .evidence = EvidenceOf(languages, folder_, word)};
  }

  const WordSet& words_;
  const std::string folder_;
  std::vector<LanguageLibraries> libraries_;
};

/// The entry of a word and its answers, but for where they stand in the text.
Entry EntryOf(std::string_view word, const Answers& answers) {
  return {.offset = 0,
          .word_size = static_cast<uint8_t>(word.size()),
          .evidence = answers.evidence,
          .russian_size = static_cast<uint16_t>(answers.russian.size()),
          .belarusian_size = static_cast<uint16_t>(answers.belarusian.size()),
          .reserved = 0};
}

/// The header of `count` entries, but for the text's size and the checksum.
Header HeaderOf(size_t count, bool detector_answered) {
  Header header = {.magic = {},
                   .count = static_cast<uint32_t>(count),
                   .text_size = 0,
                   .flags = detector_answered ? query_words::kHasEvidence : 0u,
                   .checksum = 0};
  std::copy(query_words::kMagic.begin(), query_words::kMagic.end(), header.magic);
  return header;
}

/// The file's entries, each written as its word's answers come, and its text, which goes out in
/// pieces behind them: the entries are known only when the last answer is.
class StagedFile {
 public:
  StagedFile(TemporaryFile& staged, size_t count)
      : file_(staged.file()), text_start_(sizeof(Header) + count * sizeof(Entry)) {
    entries_.reserve(count * sizeof(Entry));
  }

  [[nodiscard]] bool Add(Entry entry, std::string_view word, std::string_view russian,
                         std::string_view belarusian) {
    entry.offset = static_cast<uint32_t>(text_size_);
    entries_ += BytesOf(entry);
    piece_.append(word).append(russian).append(belarusian);
    text_size_ += word.size() + russian.size() + belarusian.size();
    return piece_.size() < kWrittenPiece || Flush();
  }

  /// Writes the entries and the header, with the checksum of all that follows it.
  [[nodiscard]] bool Finish(Header header) {
    if (!Flush() || !file_.WriteAt(sizeof(Header), entries_)) return false;
    const auto entries = reinterpret_cast<const Bytef*>(entries_.data());
    header.text_size = static_cast<uint32_t>(text_size_);
    header.checksum = static_cast<uint32_t>(crc32_combine64(
        crc32_z(0, entries, entries_.size()), text_checksum_, static_cast<z_off64_t>(text_size_)));
    return file_.WriteAt(0, BytesOf(header));
  }

 private:
  bool Flush() {
    text_checksum_ =
        crc32_z(text_checksum_, reinterpret_cast<const Bytef*>(piece_.data()), piece_.size());
    if (!file_.WriteAt(text_start_ + written_, piece_)) return false;
    written_ += piece_.size();
    piece_.clear();
    return true;
  }

  File& file_;
  const uint64_t text_start_;
  std::string entries_;
  std::string piece_;  ///< of the text, not yet written
  uint64_t written_ = 0;
  uint64_t text_size_ = 0;
  uLong text_checksum_ = 0;
};

}  // namespace

void QueryWordsWriter::AddWordsOf(std::string_view text) {
  // The threads that ask read the words as they stand. A word left out is only looked up anew.
  if (staged_.valid()) return;
  for (auto begin = text.begin(); begin != text.end() && !too_large_;) {
    begin = std::find_if(begin, text.end(), IsWordCharacter);
    const auto end = std::find_if_not(begin, text.end(), IsWordCharacter);
    const std::string_view word(begin, end);
    begin = end;
    if (word.empty() || word.size() > kLongestQueryWord) continue;
    if (words_.Insert(ToLower(word))) too_large_ = PassesBound(words_.size(), words_.bytes());
  }
}

QueryWordsWriter::~QueryWordsWriter() {
  given_up_ = true;
  if (staged_.valid()) staged_.wait();
}

void QueryWordsWriter::StartWriting(const std::string& root_folder) {
  staged_ = std::async(std::launch::async, [this, root_folder] { return Stage(root_folder); });
}

bool QueryWordsWriter::Write(const std::string& root_folder) {
  if (!staged_.valid()) StartWriting(root_folder);
  Staged staged = staged_.get();
  if (!staged.written) return false;
  return !staged.file || staged.file->Replace(*staged.target);
}

QueryWordsWriter::Staged QueryWordsWriter::Stage(const std::string& root_folder) const {
  // The engine does as well without the file, only slower.
  const auto left_out = [] { return Staged{.written = true}; };
  if (too_large_) return left_out();
  const std::vector<uint32_t> order = words_.InByteOrder();
  WriteLock target = WriteLock::Take(QueryWordsPath(root_folder));
  if (!target.permits_writing()) return {};
  std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(target.path());
  if (!staged) return {};
  StagedFile file(*staged, order.size());

  Askers askers(words_, LinguisticFolder(root_folder));
  bool detector_answered = false;
  uint64_t text_size = 0;
  for (size_t first = 0; first < order.size(); first += kAskedWords) {
    if (given_up_) return {};
    const std::span<const uint32_t> numbers =
        std::span(order).subspan(first, std::min(kAskedWords, order.size() - first));
    const std::vector<Answers> answers = askers.Ask(numbers);
    for (size_t i = 0; i < numbers.size(); ++i) {
      const std::string_view word = words_.WordOf(numbers[i]);
      const auto& [russian, belarusian, evidence] = answers[i];
      detector_answered |= evidence == 1 || evidence == 2;
      text_size += word.size() + russian.size() + belarusian.size();
      if (PassesBound(order.size(), text_size)) return left_out();
      if (!file.Add(EntryOf(word, answers[i]), word, russian, belarusian)) return {};
    }
  }
  if (!file.Finish(HeaderOf(order.size(), detector_answered))) return {};
  return {.written = true, .target = std::move(target), .file = std::move(staged)};
}

}  // namespace vrk
