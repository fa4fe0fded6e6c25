#include "companions/language/sieve.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>
#include <optional>
#include <ranges>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Lines that change no word that Hunspell holds: spelling suggestions and the letters of words.
/// Any other rule, say of compounds or of input conversions, may let it hold a word that no entry
/// and affixes spell.
constexpr std::string_view kHarmlessRules[] = {"TRY", "REP", "MAP", "KEY", "WORDCHARS", "BREAK"};

/// With this many bits for each stem and two for each key, about one word in seventy that the
/// dictionary lacks still goes to Hunspell.
constexpr size_t kBitsPerKey = 16;

/// An affix's letters as the file gives them, "0" for none. Nothing for a text that is not of whole
/// characters of the code page: Hunspell joins an affix's bytes to an entry's as they come.
std::optional<std::string> Letters(std::string_view field) {
  if (field == "0") return std::string();
  std::optional<std::string> letters = TryFromUtf8(field);
  if (letters) *letters = ToLower(*letters);
  return letters;
}

/// A break point lets Hunspell check the parts of a word apart, and one with "^" or "$" takes it
/// off the word's beginning or end; a word of letters only holds none without letters.
bool IsHarmless(const std::vector<std::string_view>& fields) {
  if (std::ranges::find(kHarmlessRules, fields[0]) == std::end(kHarmlessRules)) return false;
  const auto has_no_letter = [](std::string_view field) {
    const std::optional<std::string> text = TryFromUtf8(field);
    return text && std::ranges::none_of(*text, IsLetter);
  };
  return fields[0] != "BREAK" || std::ranges::all_of(fields | std::views::drop(1), has_no_letter);
}

uint64_t KeyOf(std::string_view stem) {
  constexpr uint64_t kMixer = 0x9e3779b97f4a7c15;
  return std::hash<std::string_view>()(stem) * kMixer;
}

}  // namespace

/// Where the reading of an affix file stands.
struct Sieve::Reading {
  bool utf8 = false;
  bool prefixes = false;   ///< whether the rules to come are of a class of prefixes
  int64_t rules_left = 0;  ///< of the class whose heading came last
};

void Sieve::Texts::Add(std::string text) {
  lengths.insert(text.size());
  texts.insert(std::move(text));
}

Sieve::Sieve(const std::string& affix_path) {
  // A word may lack a prefix or a suffix.
  prefix_adds_.Add("");
  strips_of_prefix_[""].emplace("");
  suffix_strips_.Add("");
  suffix_adds_.Add("");
  std::ifstream file(affix_path);
  Reading reading;
  for (std::string line; std::getline(file, line);) {
    if (!ReadLine(Split(line, " \t\r"), reading)) return;
  }
  // Hunspell reads a file without SET as one of 8-bit characters, with the letter case of Latin-1.
  understood_ = reading.utf8 && reading.rules_left == 0;
}

/// Hunspell takes the lines that follow the heading of a class for its rules, whatever they begin
/// with, and any other line for what its first word says.
bool Sieve::ReadLine(const std::vector<std::string_view>& fields, Reading& reading) {
  if (reading.rules_left > 0) {
    --reading.rules_left;
    return ReadRule(fields, reading.prefixes);
  }
  if (fields.empty() || fields[0].starts_with('#')) return true;
  if (fields[0] == "SET") {
    reading.utf8 = fields.size() > 1 && fields[1] == "UTF-8";
    return reading.utf8;
  }
  if (fields[0] != "PFX" && fields[0] != "SFX") return IsHarmless(fields);
  // The heading of a class reads "PFX flag Y count".
  const std::optional<int32_t> count = fields.size() < 4 ? std::nullopt : ParseInt(fields[3]);
  if (!count || *count < 0) return false;
  reading.prefixes = fields[0] == "PFX";
  reading.rules_left = *count;
  return true;
}

/// A rule reads "PFX flag strip add condition". One that begins otherwise than its heading may be
/// read by Hunspell as a rule of the class all the same, so the sieve does not try to.
bool Sieve::ReadRule(const std::vector<std::string_view>& fields, bool is_prefix) {
  if (fields.size() < 4 || fields[0] != (is_prefix ? "PFX" : "SFX")) return false;
  // Classes after the letters that an affix writes would let another affix follow.
  if (Contains(fields[3], '/')) return false;
  std::optional<std::string> strip = Letters(fields[2]);
  std::optional<std::string> add = Letters(fields[3]);
  if (!strip || !add) return false;
  if (is_prefix) {
    strips_of_prefix_[*add].insert(std::move(*strip));
    prefix_adds_.Add(std::move(*add));
  } else {
    suffix_strips_.Add(std::move(*strip));
    suffix_adds_.Add(std::move(*add));
  }
  return true;
}

void Sieve::AddEntry(std::string_view entry) {
  // A blank may begin the entry's description rather than be part of its word.
  if (const size_t blank = entry.find_first_of(" \t"); blank != std::string_view::npos) {
    AddWord(entry.substr(0, blank));
  }
  AddWord(entry);
}

void Sieve::AddWord(std::string_view word) {
  const std::string small = ToLower(word);
  for (const size_t length : suffix_strips_.lengths) {
    if (length > small.size()) break;
    const std::string_view stem = std::string_view(small).substr(0, small.size() - length);
    if (suffix_strips_.Has(std::string_view(small).substr(stem.size()))) {
      keys_.push_back(KeyOf(stem));
    }
  }
}

void Sieve::Seal() {
  const size_t bits = std::bit_ceil(std::max<size_t>(keys_.size() * kBitsPerKey, 64));
  bits_.assign(bits / 64, 0);
  for (const uint64_t key : keys_) {
    const uint64_t mask = bits - 1;
    const uint64_t first = key & mask;
    const uint64_t second = (key >> 32 | key << 32) & mask;
    bits_[first / 64] |= uint64_t{1} << first % 64;
    bits_[second / 64] |= uint64_t{1} << second % 64;
  }
  std::vector<uint64_t>().swap(keys_);
}

bool Sieve::MayHold(std::string_view word) const {
  // Hunspell reads apostrophes, dashes and dots in ways of its own.
  if (!understood_ || bits_.empty() || !std::ranges::all_of(word, IsLetter)) return true;
  const std::string small = ToLower(word);
  for (const size_t length : prefix_adds_.lengths) {
    if (length > small.size()) break;
    const auto strips = strips_of_prefix_.find(std::string_view(small).substr(0, length));
    if (strips == strips_of_prefix_.end()) continue;
    for (const std::string& strip : strips->second) {
      if (MayHoldAfterPrefix(strip, std::string_view(small).substr(length))) return true;
    }
  }
  return false;
}

/// Whether the letters of a word after its prefix, with those that the prefix took off put back,
/// are a stem followed by letters that a suffix writes. On a short word, the suffix may have
/// written letters that the prefix then took off.
bool Sieve::MayHoldAfterPrefix(std::string_view prefix_strip, std::string_view rest) const {
  const std::string suffixed = Concat(prefix_strip, rest);
  for (const size_t length : suffix_adds_.lengths) {
    if (length > suffixed.size()) break;
    const std::string_view stem = std::string_view(suffixed).substr(0, suffixed.size() - length);
    if (suffix_adds_.Has(std::string_view(suffixed).substr(stem.size())) && HasStem(stem)) {
      return true;
    }
  }
  return false;
}

bool Sieve::HasStem(std::string_view stem) const {
  const uint64_t key = KeyOf(stem);
  const uint64_t mask = bits_.size() * 64 - 1;
  const uint64_t first = key & mask;
  const uint64_t second = (key >> 32 | key << 32) & mask;
  return (bits_[first / 64] >> first % 64 & 1) != 0 && (bits_[second / 64] >> second % 64 & 1) != 0;
}

}  // namespace vrk::language
