// The dictionary forms of the words of an index, as they were when the index was written.
#pragma once

#include <xapian.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/alphabet.h"
#include "platform/key_table.h"

namespace vrk::sssind {

inline constexpr std::string_view kFormsExtension = ".ti3";

/// Answers for each word of an index what FormsOf gave for it, without asking the dictionaries.
/// The file only saves time: one that is missing, damaged or disagrees with the dictionaries of
/// this machine is not used, and every word is looked up as if it were not there.
class FormsFile {
 public:
  /// The file for the spelling terms of the index that `prefix` begins, and for the forms that
  /// they name, whose own forms the dictionaries give; words whose terms may have been cut short
  /// are left out.
  static std::string Write(const Xapian::Database& database, std::string_view prefix,
                           const Alphabet& alphabet);

  /// Nothing when the bytes are not a sound file, or when the dictionaries answer one of its
  /// sample words otherwise than it says.
  static std::shared_ptr<const FormsFile> Read(std::string bytes, const Alphabet& alphabet);

  /// Reads the file at `path`; nothing when it is missing or not to be used.
  static std::shared_ptr<const FormsFile> Load(std::string_view path, const Alphabet& alphabet);

  /// The forms of a word of the index, ascending; nothing for a word that the file does not hold.
  std::optional<std::vector<std::string>> FormsOf(std::string_view word) const;

  /// Whether the index that the file was written for holds the term of this dictionary form. It
  /// does where the file lists the form among its own forms: a word's line then came from the
  /// spelling of the form as itself, or the form has a line only since a written word has it.
  bool HoldsForm(std::string_view form) const;

 private:
  explicit FormsFile(std::string bytes) : bytes_(std::move(bytes)) {}

  bool Parse();
  bool AgreesWithDictionaries(const Alphabet& alphabet) const;

  std::string_view Line(size_t index) const;
  std::string_view WordAt(size_t index) const;

  std::string bytes_;
  std::vector<uint32_t> starts_;     ///< of the lines, and one past the last
  std::vector<uint8_t> word_sizes_;  ///< of the word that begins each line
  KeyTable lines_of_words_;
};

}  // namespace vrk::sssind
