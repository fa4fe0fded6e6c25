#include "fulltext/query_words_writer.h"

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "fulltext/query_words.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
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

/// Words that an asker takes at once: few, so that they are asked about soon after they come,
/// while the dictionaries still remember what the index writer asked about them.
constexpr size_t kAskedWords = 64;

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

QueryWordsWriter::~QueryWordsWriter() { StopAsking(/*finish=*/false); }

bool QueryWordsWriter::StartAsking(const std::string& root_folder) {
  std::optional<TemporaryFile> answers = TemporaryFile::CreateBeside(QueryWordsPath(root_folder));
  if (!answers) return false;
  const std::lock_guard lock(mutex_);
  if (!askers_.empty()) return true;
  answers_ = std::move(answers);
  linguistic_folder_ = LinguisticFolder(root_folder);
  // Each word is asked about once: answers remembered would only take memory.
  libraries_ = std::vector<LanguageLibraries>(
      std::clamp(std::thread::hardware_concurrency(), 1u, kMaxAskers));
  for (LanguageLibraries& libraries : libraries_) libraries = LanguageLibraries(1);
  for (LanguageLibraries& libraries : libraries_) {
    askers_.emplace_back([this, &libraries] { Ask(libraries); });
  }
  return true;
}

void QueryWordsWriter::AddWordsOf(std::string_view text) {
  bool added = false;
  {
    const std::lock_guard lock(mutex_);
    for (auto begin = text.begin(); begin != text.end() && !too_large_;) {
      begin = std::find_if(begin, text.end(), IsWordCharacter);
      const auto end = std::find_if_not(begin, text.end(), IsWordCharacter);
      const std::string_view word(begin, end);
      begin = end;
      if (word.empty() || word.size() > kLongestQueryWord || !words_.Insert(ToLower(word))) {
        continue;
      }
      places_.emplace_back();
      added = true;
      too_large_ = PassesBound(words_.size(), words_.bytes());
    }
  }
  if (added) words_waiting_.notify_all();
}

void QueryWordsWriter::Ask(LanguageLibraries& libraries) {
  try {
    Batch batch;
    while (Take(batch)) {
      batch.places.clear();
      batch.answers.clear();
      for (const std::string& word : batch.words) {
        const std::string russian = libraries.RQCreateQuery(linguistic_folder_, word);
        const std::string belarusian =
            libraries.RQCreateQuery(linguistic_folder_, word, DetectedLanguage::kBelarusian);
        batch.places.push_back({.offset = static_cast<uint32_t>(batch.answers.size()),
                                .russian_size = static_cast<uint16_t>(russian.size()),
                                .belarusian_size = static_cast<uint16_t>(belarusian.size()),
                                .evidence = EvidenceOf(libraries, linguistic_folder_, word)});
        batch.answers.append(russian).append(belarusian);
      }
      Keep(batch);
    }
  } catch (...) {
    const std::lock_guard lock(mutex_);
    failed_ = true;
    if (!error_) error_ = std::current_exception();
  }
}

bool QueryWordsWriter::Take(Batch& batch) {
  std::unique_lock lock(mutex_);
  words_waiting_.wait(lock, [&] { return unasked_ < words_.size() || finishing_ || stopping_; });
  if (stopping_ || too_large_ || failed_ || unasked_ == words_.size()) return false;
  const uint32_t count = static_cast<uint32_t>(std::min(kAskedWords, words_.size() - unasked_));
  batch.first = unasked_;
  batch.words.clear();
  for (uint32_t number = unasked_; number < unasked_ + count; ++number) {
    batch.words.emplace_back(words_.WordOf(number));
  }
  unasked_ += count;
  return true;
}

void QueryWordsWriter::Keep(const Batch& batch) {
  uint64_t offset = 0;
  {
    const std::lock_guard lock(mutex_);
    offset = answers_size_;
    answers_size_ += batch.answers.size();
    for (size_t i = 0; i < batch.places.size(); ++i) {
      AnswerPlace place = batch.places[i];
      place.offset += static_cast<uint32_t>(offset);
      places_[batch.first + i] = place;
    }
    text_size_ += batch.answers.size();
    for (const std::string& word : batch.words) text_size_ += word.size();
    // Beyond the bound no file is written, so the answers need no more than 32 bits of offset.
    too_large_ |= PassesBound(words_.size(), text_size_);
    if (too_large_) return;
  }
  if (!answers_->file().WriteAt(offset, batch.answers)) {
    const std::lock_guard lock(mutex_);
    failed_ = true;
  }
}

void QueryWordsWriter::StopAsking(bool finish) {
  {
    const std::lock_guard lock(mutex_);
    (finish ? finishing_ : stopping_) = true;
  }
  words_waiting_.notify_all();
  for (std::thread& asker : askers_) asker.join();
  askers_.clear();
  libraries_.clear();
}

bool QueryWordsWriter::Write(const std::string& root_folder) {
  if (askers_.empty() && !too_large_ && !StartAsking(root_folder)) return false;
  StopAsking(/*finish=*/true);
  if (error_) std::rethrow_exception(error_);
  // The engine does as well without the file, only slower.
  if (too_large_ || PassesBound(words_.size(), text_size_)) return true;
  const bool written = !failed_ && WriteFile(root_folder);
  answers_.reset();
  return written;
}

bool QueryWordsWriter::WriteFile(const std::string& root_folder) {
  const std::vector<uint32_t> order = words_.InByteOrder();
  WriteLock target = WriteLock::Take(QueryWordsPath(root_folder));
  if (!target.permits_writing()) return false;
  std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(target.path());
  if (!staged) return false;
  StagedFile file(*staged, order.size());

  bool detector_answered = false;
  std::string answers;
  for (const uint32_t number : order) {
    const std::string_view word = words_.WordOf(number);
    const AnswerPlace& place = places_[number];
    answers.resize(place.russian_size + place.belarusian_size);
    if (!answers_->file().ReadAt(place.offset, answers)) return false;
    const std::string_view russian = std::string_view(answers).substr(0, place.russian_size);
    const std::string_view belarusian = std::string_view(answers).substr(place.russian_size);
    detector_answered |= place.evidence == 1 || place.evidence == 2;
    const Entry entry = {.offset = 0,
                         .word_size = static_cast<uint8_t>(word.size()),
                         .evidence = place.evidence,
                         .russian_size = place.russian_size,
                         .belarusian_size = place.belarusian_size,
                         .reserved = 0};
    if (!file.Add(entry, word, russian, belarusian)) return false;
  }
  Header header = {.magic = {},
                   .count = static_cast<uint32_t>(order.size()),
                   .text_size = 0,
                   .flags = detector_answered ? query_words::kHasEvidence : 0u,
                   .checksum = 0};
  std::copy(query_words::kMagic.begin(), query_words::kMagic.end(), header.magic);
  return file.Finish(header) && staged->Replace(target);
}

}  // namespace vrk
