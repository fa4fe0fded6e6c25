// Which words a Hunspell dictionary cannot hold, told without asking it.
//
// Most words that the lexicons put to a speller are guesses: a Russian word is tried on the
// Belarusian dictionary, and every word with ё put in place of each е in turn, although nearly
// none of those spellings is a word. Hunspell takes as long to reject a spelling as to find one.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vrk::language {

/// A word that a dictionary holds is one of its entries with a suffix and then a prefix: the suffix
/// takes some letters off the entry's end and writes others, and the prefix does so at the
/// beginning of what the suffix left. The sieve keeps each entry without the letters that some
/// suffix takes, and lets through each word that, with the letters of a prefix put back, is such a
/// stem followed by letters that a suffix writes. That ignores the classes and conditions of the
/// affixes, so a word may pass that the dictionary lacks, but never is one held back that it has.
class Sieve {
 public:
  /// Reads the rules of the affix file, which must say that it is in UTF-8. A file with rules of a
  /// kind that the sieve does not know, such as compounds, two suffixes in a row or conversions of
  /// the input, or with lines that Hunspell may read otherwise than the sieve, makes it let every
  /// word through.
  explicit Sieve(const std::string& affix_path);

  /// Takes one entry, in the code page, without its classes of affixes.
  void AddEntry(std::string_view entry);

  /// Ends the entries. Until then, every word passes.
  void Seal();

  /// False only for a word, in the code page, that no letter case of it lets the dictionary hold.
  bool MayHold(std::string_view word) const;

 private:
  struct Reading;

  /// Lets texts be looked up by views of them.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  /// Texts, in small letters like every text of the sieve, with the lengths that occur among them,
  /// so that the ends of a word are looked up once for each length rather than for each text.
  struct Texts {
    std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
    std::set<size_t> lengths;

    void Add(std::string text);
    bool Has(std::string_view text) const { return texts.contains(text); }
  };

  bool ReadLine(const std::vector<std::string_view>& fields, Reading& reading);
  bool ReadRule(const std::vector<std::string_view>& fields, bool is_prefix);
  void AddWord(std::string_view word);
  bool MayHoldAfterPrefix(std::string_view prefix_strip, std::string_view rest) const;
  bool HasStem(std::string_view stem) const;

  bool understood_ = false;
  Texts prefix_adds_;
  /// The letters that each prefix takes off, by the letters that it writes.
  std::unordered_map<std::string, std::unordered_set<std::string>, TextHash, std::equal_to<>>
      strips_of_prefix_;
  Texts suffix_strips_;
  Texts suffix_adds_;
  std::vector<uint64_t> keys_;  ///< of the stems, until sealed
  std::vector<uint64_t> bits_;  ///< a Bloom filter of the keys, once sealed
};

}  // namespace vrk::language
