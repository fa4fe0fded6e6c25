// Which words a Hunspell dictionary cannot hold, told without asking it.
//
// Most words that the lexicons put to a speller are guesses: a Russian word is tried on the
// Belarusian dictionary, and every word with ё put in place of each е in turn, although nearly
// none of those spellings is a word. Hunspell takes as long to reject a spelling as to find one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::language {

/// A word that a dictionary holds is one of its entries with a prefix and a suffix, where the
/// prefix takes some letters off the entry's beginning and writes others, and the suffix does so
/// at its end. The sieve keeps what remains of each entry once the letters that some affix takes
/// are gone, and lets through each word that is such a remainder between letters that an affix
/// writes. That ignores the classes and conditions of the affixes, so a word may pass that the
/// dictionary lacks, but never is one held back that it has.
class Sieve {
 public:
  /// Reads the rules of the affix file, in UTF-8. A file with rules of a kind that the sieve does
  /// not know, such as compounds, two suffixes in a row or conversions of the input, makes it let
  /// every word through.
  explicit Sieve(const std::string& affix_path);

  /// Takes one entry, in the code page, without its classes of affixes.
  void AddEntry(std::string_view entry);

  /// Ends the entries. Until then, every word passes.
  void Seal();

  /// False only for a word, in the code page, that no letter case of it lets the dictionary hold.
  bool MayHold(std::string_view word) const;

 private:
  struct Prefix {
    size_t strip;     ///< in `prefix_strips_`
    std::string add;  ///< in small letters, like every text of the sieve
  };

  bool ReadRule(const std::vector<std::string_view>& fields);
  void AddWord(std::string_view word);
  uint64_t KeyOf(size_t prefix_strip, std::string_view remainder) const;
  bool HasRemainder(size_t prefix_strip, std::string_view remainder) const;

  bool understood_ = false;
  std::vector<std::string> prefix_strips_ = {""};
  std::vector<Prefix> prefixes_ = {{0, ""}};
  std::vector<std::string> suffix_strips_ = {""};  ///< sorted, once the rules are read
  size_t longest_suffix_strip_ = 0;
  std::vector<std::string> suffix_adds_ = {""};  ///< sorted, once sealed
  size_t longest_suffix_add_ = 0;
  std::vector<uint64_t> keys_;  ///< of the remainders, until sealed
  std::vector<uint64_t> bits_;  ///< a Bloom filter of the keys, once sealed
};

}  // namespace vrk::language
