#include "companions/language/sieve.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Lines that change no word that Hunspell holds: the code page, spelling suggestions and the
/// letters of words. Any other rule, say of compounds or of input conversions, may let it hold a
/// word that no entry and affixes spell.
constexpr std::string_view kHarmlessRules[] = {"SET", "TRY",       "REP",  "MAP",
                                               "KEY", "WORDCHARS", "BREAK"};

/// With this many bits for each remainder and two for each key, about one word in seventy that
/// the dictionary lacks still goes to Hunspell.
constexpr size_t kBitsPerKey = 16;

/// An affix's letters as the file gives them, "0" for none.
std::string Letters(std::string_view field) {
  return field == "0" ? std::string() : ToLower(FromUtf8(field));
}

size_t IndexOf(std::vector<std::string>& texts, std::string text) {
  const auto found = std::ranges::find(texts, text);
  if (found != texts.end()) return found - texts.begin();
  texts.push_back(std::move(text));
  return texts.size() - 1;
}

}  // namespace

Sieve::Sieve(const std::string& affix_path) {
  std::ifstream file(affix_path);
  if (!file) return;
  for (std::string line; std::getline(file, line);) {
    const std::vector<std::string_view> fields = Split(line, " \t\r");
    if (fields.empty() || fields[0].starts_with('#')) continue;
    if (fields[0] == "SET" && (fields.size() < 2 || fields[1] != "UTF-8")) return;
    const bool harmless = std::ranges::find(kHarmlessRules, fields[0]) != std::end(kHarmlessRules);
    if (!harmless && !ReadRule(fields)) return;
  }
  std::ranges::sort(suffix_strips_);
  understood_ = true;
}

/// A rule reads "PFX flag strip add condition", and the heading of a class "PFX flag Y count".
bool Sieve::ReadRule(const std::vector<std::string_view>& fields) {
  const bool is_prefix = fields[0] == "PFX";
  if ((!is_prefix && fields[0] != "SFX") || fields.size() < 4) return false;
  const bool is_heading = fields.size() == 4 && (fields[2] == "Y" || fields[2] == "N");
  if (is_heading) return ParseInt(fields[3]).has_value();
  // Classes after the letters that a suffix writes would let another suffix follow.
  if (Contains(fields[3], '/')) return false;
  std::string strip = Letters(fields[2]);
  std::string add = Letters(fields[3]);
  if (is_prefix) {
    Prefix prefix{IndexOf(prefix_strips_, std::move(strip)), std::move(add)};
    const auto same = [&](const Prefix& other) {
      return other.strip == prefix.strip && other.add == prefix.add;
    };
    if (std::ranges::none_of(prefixes_, same)) prefixes_.push_back(std::move(prefix));
  } else {
    longest_suffix_strip_ = std::max(longest_suffix_strip_, strip.size());
    IndexOf(suffix_strips_, std::move(strip));
    longest_suffix_add_ = std::max(longest_suffix_add_, add.size());
    IndexOf(suffix_adds_, std::move(add));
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
  for (size_t prefix_strip = 0; prefix_strip < prefix_strips_.size(); ++prefix_strip) {
    if (!small.starts_with(prefix_strips_[prefix_strip])) continue;
    const std::string_view rest =
        std::string_view(small).substr(prefix_strips_[prefix_strip].size());
    for (size_t strip = 0; strip <= std::min(longest_suffix_strip_, rest.size()); ++strip) {
      const std::string_view remainder = rest.substr(0, rest.size() - strip);
      if (std::ranges::binary_search(suffix_strips_, rest.substr(remainder.size()))) {
        keys_.push_back(KeyOf(prefix_strip, remainder));
      }
    }
  }
}

void Sieve::Seal() {
  std::ranges::sort(suffix_adds_);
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
  for (const Prefix& prefix : prefixes_) {
    if (!small.starts_with(prefix.add)) continue;
    const std::string_view rest = std::string_view(small).substr(prefix.add.size());
    const size_t shortest = rest.size() - std::min(rest.size(), longest_suffix_add_);
    for (size_t length = shortest; length <= rest.size(); ++length) {
      if (std::ranges::binary_search(suffix_adds_, rest.substr(length)) &&
          HasRemainder(prefix.strip, rest.substr(0, length))) {
        return true;
      }
    }
  }
  return false;
}

uint64_t Sieve::KeyOf(size_t prefix_strip, std::string_view remainder) const {
  constexpr uint64_t kMixer = 0x9e3779b97f4a7c15;
  return (std::hash<std::string_view>()(remainder) ^ prefix_strip) * kMixer;
}

bool Sieve::HasRemainder(size_t prefix_strip, std::string_view remainder) const {
  const uint64_t key = KeyOf(prefix_strip, remainder);
  const uint64_t mask = bits_.size() * 64 - 1;
  const uint64_t first = key & mask;
  const uint64_t second = (key >> 32 | key << 32) & mask;
  return (bits_[first / 64] >> first % 64 & 1) != 0 && (bits_[second / 64] >> second % 64 & 1) != 0;
}

}  // namespace vrk::language
