/*
 * Converts text between code page 1251 and UTF-8, and maps and compares letters through tables of
 * 256 entries built while compiling. The two alphabets below are the source of both case tables
 * and of the sorting weights, so a letter's position in them decides its partner and its rank.
 */
#include "platform/cp1251.h"

#include <algorithm>

namespace vrk {
namespace {

// The order is that of the dictionary, not of the bytes, and each letter must stand at the same
// position as its capital in the next string.
constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyzабвгґѓдђеёєжзѕиіїйјкќлљмнњопрстћуўфхцчџшщъыьэюя"_cp;
constexpr std::string_view kCapitals =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГҐЃДЂЕЁЄЖЗЅИІЇЙЈКЌЛЉМНЊОПРСТЋУЎФХЦЧЏШЩЪЫЬЭЮЯ"_cp;
static_assert(kSmallLetters.size() == kCapitals.size());

// A char may be signed, and a Cyrillic byte would then give a negative index.
constexpr size_t Index(char c) { return static_cast<unsigned char>(c); }

constexpr std::array<char, 256> CaseTable(std::string_view from, std::string_view to) {
  std::array<char, 256> table{};
  // Every byte first maps to itself, so signs and digits pass through unchanged.
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(i);
  for (size_t i = 0; i < from.size(); ++i) table[Index(from[i])] = to[i];
  return table;
}

constexpr auto kToLower = CaseTable(kCapitals, kSmallLetters);
constexpr auto kToUpper = CaseTable(kSmallLetters, kCapitals);

// Signs weigh less than 0x100, digits 0x130 to 0x139 and letters from 0x200 up, so the groups
// cannot mix. B and b both weigh 0x201.
constexpr auto kWeights = [] {
  constexpr int kDigits = 0x100, kLetters = 0x200;
  std::array<int, 256> weights{};
  for (int i = 0; i < 256; ++i) weights[i] = IsDigit(static_cast<char>(i)) ? kDigits + i : i;
  for (size_t i = 0; i < kCapitals.size(); ++i) {
    weights[Index(kCapitals[i])] = weights[Index(kSmallLetters[i])] = kLetters + i;
  }
  return weights;
}();

std::string Map(std::string_view text, const std::array<char, 256>& table) {
  std::string mapped(text);
  for (char& c : mapped) c = table[Index(c)];
  return mapped;
}

}  // namespace

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const char32_t code_point = cp1251::Decode(c);
    if (code_point < 0x80) {
      utf8 += c;
      continue;
    }
    if (code_point < 0x800) {
      // The letter А, U+0410, becomes the bytes D0 90.
      utf8 += static_cast<char>(0xC0 | code_point >> 6);
    } else {
      // The euro sign, U+20AC, becomes the bytes E2 82 AC.
      utf8 += static_cast<char>(0xE0 | code_point >> 12);
      utf8 += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code_point & 0x3F));
  }
  return utf8;
}

// A malformed sequence arrives as U+FFFD, which the code page lacks, and so also becomes a
// question mark.
std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += cp1251::Encode(cp1251::TakeCodePoint(utf8)).value_or('?');
  return text;
}

std::optional<std::string> TryFromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::optional<char> c = cp1251::Encode(cp1251::TakeCodePoint(utf8));
    if (!c) return std::nullopt;
    text += *c;
  }
  return text;
}

char ToLower(char c) { return kToLower[Index(c)]; }
char ToUpper(char c) { return kToUpper[Index(c)]; }
std::string ToLower(std::string_view text) { return Map(text, kToLower); }
std::string ToUpper(std::string_view text) { return Map(text, kToUpper); }

std::string WithCyrillicI(std::string_view text) {
  std::string result(text);
  std::ranges::replace(result, 'i', U'і'_cp);
  std::ranges::replace(result, 'I', U'І'_cp);
  return result;
}

// Only letters have two cases; any other byte is the same in both tables.
bool IsLetter(char c) { return ToLower(c) != ToUpper(c); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Collate(a, b) == 0;
}

int Collate(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (const int order = kWeights[Index(a[i])] - kWeights[Index(b[i])]) return order;
  }
  // When one text begins with the other, the shorter comes first.
  return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace vrk
