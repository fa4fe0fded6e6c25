// Code page 1251, the encoding of all data: literals, conversion and letter case.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

namespace cp1251 {

/// The code points of the bytes 0x80 to 0xBF. Below them lies ASCII, above them А to я.
inline constexpr std::u16string_view kMiddleRange =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
static_assert(kMiddleRange.size() == 0x40);

constexpr char32_t Decode(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x80) return byte;
  return byte < 0xC0 ? kMiddleRange[byte - 0x80] : U'А' + (byte - 0xC0);
}

constexpr std::optional<char> Encode(char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  if (code_point >= U'А' && code_point <= U'я') return static_cast<char>(0xC0 + code_point - U'А');
  for (size_t i = 0; i < kMiddleRange.size(); ++i) {
    if (kMiddleRange[i] == code_point) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

/// Takes the first character off a non-empty UTF-8 text; U+FFFD for a malformed one.
constexpr char32_t TakeCodePoint(std::string_view& utf8) {
  constexpr char32_t kMalformed = 0xFFFD;
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kMalformed;
  const int tail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t code_point = lead & (0x3F >> tail);
  for (int i = 0; i < tail; ++i) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kMalformed;
    code_point = code_point << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  const bool overlong = tail > 1 && code_point < (tail == 2 ? 0x800 : 0x10000);
  return overlong ? kMalformed : code_point;
}

/// A source literal, converted while compiling. A character that the code page lacks does not
/// compile.
template <size_t N>
struct Literal {
  consteval Literal(const char (&source)[N]) {
    for (std::string_view rest(source, N - 1); !rest.empty();) {
      bytes[size++] = Encode(TakeCodePoint(rest)).value();
    }
  }

  char bytes[N] = {};
  size_t size = 0;
};

}  // namespace cp1251

/// "закон"_cp is that text in code page 1251, in static storage and followed by a zero byte.
template <cp1251::Literal kText>
consteval std::string_view operator""_cp() {
  return {kText.bytes, kText.size};
}

/// U'ё'_cp is that character in code page 1251.
consteval char operator""_cp(char32_t code_point) { return cp1251::Encode(code_point).value(); }

std::string ToUtf8(std::string_view text);

/// A character that the code page lacks becomes "?".
std::string FromUtf8(std::string_view utf8);

/// Nothing when the text is malformed or holds a character that the code page lacks.
std::optional<std::string> TryFromUtf8(std::string_view utf8);

/// The case mapping of every letter of the code page, whatever the process's locale.
char ToLower(char c);
char ToUpper(char c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The text with the Belarusian і and І for the Latin i and I, which are often typed in their
/// place.
std::string WithCyrillicI(std::string_view text);

bool IsLetter(char c);
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Dictionary order, case ignored: signs, digits, Latin, then Cyrillic with ё, і and ў in their
/// places. Negative when `a` comes first, 0 when the texts differ in case at most.
int Collate(std::string_view a, std::string_view b);

}  // namespace vrk
