/*
 * Loads a sorted table of words and their ready answers from one block of bytes, and looks words
 * up in it. Read passes the file to FromBytes, which checks the lengths, the magic and the
 * checksum, then has IsSound check the entries, and only then fills the key table. Find gets an
 * entry number from that table and returns views into the bytes held, so its answers must not
 * outlive the object.
 */
#include "fulltext/query_words.h"

#include <zlib.h>

#include "platform/bytes.h"

namespace vrk {
namespace {

using query_words::Entry;
using query_words::Header;

constexpr size_t kEntriesStart = sizeof(Header);

}  // namespace

uint32_t ChecksumOf(std::string_view bytes, std::string_view more) {
  uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  // zlib answers a null buffer with the starting value, so an empty one is left out.
  if (!more.empty()) {
    checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(more.data()), more.size());
  }
  return static_cast<uint32_t>(checksum);
}

std::optional<QueryWords> QueryWords::Read(std::string_view path) {
  std::optional<std::string> bytes = ReadWholeFile(path, query_words::kLargestFile);
  if (!bytes) return std::nullopt;
  return FromBytes(std::move(*bytes));
}

std::optional<QueryWords> QueryWords::FromBytes(std::string bytes) {
  if (bytes.size() < sizeof(Header)) return std::nullopt;
  const Header header = Load<Header>(bytes.data());
  if (std::string_view(header.magic, sizeof header.magic) != query_words::kMagic)
    return std::nullopt;
  // Summed in 64 bits, so a huge count cannot wrap round to a size that fits. With 2 entries of 12
  // bytes and 10 bytes of text, the 24-byte header makes it 58.
  const uint64_t size =
      kEntriesStart + uint64_t{header.count} * sizeof(Entry) + uint64_t{header.text_size};
  if (size != bytes.size()) return std::nullopt;
  if (ChecksumOf(std::string_view(bytes).substr(sizeof(Header))) != header.checksum)
    return std::nullopt;
  QueryWords words(std::move(bytes));
  if (!words.IsSound()) return std::nullopt;
  // Must follow IsSound: WordAt cuts with substr, which throws when an offset lies past the end of
  // the text.
  words.entries_of_words_ = KeyTable(words.count_, [&](uint32_t i) { return words.WordAt(i); });
  return words;
}

QueryWords::QueryWords(std::string bytes) : bytes_(std::move(bytes)) {
  // Reads the member, since the parameter has been moved from; FromBytes has made sure that a
  // whole header is there.
  const Header header = Load<Header>(bytes_.data());
  count_ = header.count;
  has_evidence_ = header.flags & query_words::kHasEvidence;
  text_start_ = kEntriesStart + size_t{count_} * sizeof(Entry);
}

Entry QueryWords::EntryAt(uint32_t i) const {
  return Load<Entry>(bytes_.data() + kEntriesStart + size_t{i} * sizeof(Entry));
}

std::string_view QueryWords::WordAt(uint32_t i) const {
  const Entry entry = EntryAt(i);
  return text().substr(entry.offset, entry.word_size);
}

/// Every entry's text lies within the file, and the words rise, so that a search can halve.
bool QueryWords::IsSound() const {
  const size_t text_size = text().size();
  std::string_view previous;
  for (uint32_t i = 0; i < count_; ++i) {
    const Entry entry = EntryAt(i);
    const uint64_t end =
        uint64_t{entry.offset} + entry.word_size + entry.russian_size + entry.belarusian_size;
    if (end > text_size || entry.word_size == 0) return false;
    if (entry.russian_size > query_words::kLongestAnswer ||
        entry.belarusian_size > query_words::kLongestAnswer)
      return false;
    if (entry.evidence > 3 && entry.evidence != query_words::kUnknownEvidence) return false;
    const std::string_view word = WordAt(i);
    // Strictly rising order also rules out duplicates, so a word has one entry at most.
    if (i > 0 && !(previous < word)) return false;
    previous = word;
  }
  return true;
}

QueryWordAnswers QueryWords::AnswersOf(const Entry& entry) const {
  QueryWordAnswers answers;
  // The word and its answers stand back to back: offset 10, a word of 4 bytes and a Russian answer
  // of 6 put the Russian text at 14 and the Belarusian at 20.
  const size_t russian = size_t{entry.offset} + entry.word_size;
  answers.russian = text().substr(russian, entry.russian_size);
  answers.belarusian = text().substr(russian + entry.russian_size, entry.belarusian_size);
  // Evidence 0 still gives a value, with both languages false; only an unknown mark or a file
  // without evidence leaves it empty.
  if (has_evidence_ && entry.evidence != query_words::kUnknownEvidence) {
    answers.evidence =
        WordEvidence{.russian = (entry.evidence & 1) != 0, .belarusian = (entry.evidence & 2) != 0};
  }
  return answers;
}

std::optional<QueryWordAnswers> QueryWords::Find(std::string_view word) const {
  const auto entry = entries_of_words_.Find(word, [&](uint32_t i) { return WordAt(i); });
  if (!entry) return std::nullopt;
  return AnswersOf(EntryAt(*entry));
}

}  // namespace vrk
