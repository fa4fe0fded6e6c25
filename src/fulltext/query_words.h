// The query words file: what the language libraries answer for each word of an installation's
// texts, written when the installation is built, so that a word new to the process costs a look-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/key_table.h"
#include "platform/text.h"

namespace vrk {

inline std::string QueryWordsPath(std::string_view root_folder) {
  return Concat(root_folder, "\\database\\Common\\info\\data\\query_words.qwf");
}

/// Which languages a word speaks for when the detector weighs a text: a text is of one language
/// when its words speak for that one and not for the other.
struct WordEvidence {
  bool russian = false;
  bool belarusian = false;

  WordEvidence& operator|=(WordEvidence other) {
    russian |= other.russian;
    belarusian |= other.belarusian;
    return *this;
  }
};

/// What the libraries answered for one word.
struct QueryWordAnswers {
  std::string_view russian;              ///< of the query translator's entry for any query
  std::string_view belarusian;           ///< of its entry for a Belarusian query
  std::optional<WordEvidence> evidence;  ///< none when the detector could not say
};

/// The file's layout. All numbers are little-endian.
namespace query_words {

inline constexpr std::string_view kMagic = "VRKQWF01";
inline constexpr uint32_t kHasEvidence = 1;  ///< a flag of the header

#pragma pack(push, 1)
struct Header {
  char magic[8];
  uint32_t count;      ///< of entries
  uint32_t text_size;  ///< of the text that follows the entries
  uint32_t flags;
  uint32_t checksum;  ///< CRC-32 of all that follows the header
};

struct Entry {
  uint32_t offset;  ///< of the word in the text; its two answers follow it there
  uint8_t word_size;
  uint8_t evidence;  ///< bit 0 Russian, bit 1 Belarusian; kUnknownEvidence when not known
  uint16_t russian_size;
  uint16_t belarusian_size;
  uint16_t reserved;
};
#pragma pack(pop)

inline constexpr uint8_t kUnknownEvidence = 0xFF;
inline constexpr size_t kLongestWord = 255;
inline constexpr size_t kLongestAnswer = 1023;  ///< the query translator's buffer less its end
inline constexpr uint64_t kLargestFile = uint64_t{1} << 31;

}  // namespace query_words

/// CRC-32 of the bytes and of those that follow them.
uint32_t ChecksumOf(std::string_view bytes, std::string_view more = {});

/// A file read whole and checked: its size against the counts, its checksum, each entry's text
/// within the file, the words in strictly rising order. A file that fails a check is not used.
class QueryWords {
 public:
  /// Null for a missing, unreadable or damaged file.
  static std::optional<QueryWords> Read(std::string_view path);
  static std::optional<QueryWords> FromBytes(std::string bytes);

  std::optional<QueryWordAnswers> Find(std::string_view word) const;

  uint32_t size() const { return count_; }
  bool has_evidence() const { return has_evidence_; }

  /// The word of entry `i`, for a check of the file against the libraries.
  std::string_view WordAt(uint32_t i) const;

 private:
  explicit QueryWords(std::string bytes);

  query_words::Entry EntryAt(uint32_t i) const;
  QueryWordAnswers AnswersOf(const query_words::Entry& entry) const;

  bool IsSound() const;

  std::string_view text() const { return std::string_view(bytes_).substr(text_start_); }

  std::string bytes_;
  uint32_t count_ = 0;
  bool has_evidence_ = false;
  size_t text_start_ = 0;  ///< an offset, since a view would not survive a move of the bytes
  KeyTable entries_of_words_;
};

}  // namespace vrk
