/*
 * Converts text between UTF-8 and CP1251 through iconv, with one helper serving both directions.
 * Lower-casing goes through CP1251, where a letter is a single byte, and back again.
 */
#include "encoding.h"

#include <iconv.h>

#include <stdexcept>

namespace host {
namespace {

std::string Convert(std::string text, const char* from, const char* to) {
  constexpr size_t kLongestCharacter = 3;
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv lacks CP1251");

  // Room for the worst case: a CP1251 byte such as the euro sign takes three bytes in UTF-8. The
  // unused end is cut off below.
  std::string converted(kLongestCharacter * text.size(), '\0');
  char *in = text.data(), *out = converted.data();
  size_t in_left = text.size(), out_left = converted.size();
  iconv(converter, &in, &in_left, &out, &out_left);
  iconv_close(converter);
  // iconv stops at a character that it cannot convert, so input left over means failure.
  if (in_left != 0) throw std::runtime_error(std::string("a character cannot be written in ") + to);
  converted.resize(converted.size() - out_left);
  return converted;
}

}  // namespace

std::string ToEngine(std::string_view utf8) {
  return Convert(std::string(utf8), "UTF-8", "CP1251");
}

std::string FromEngine(std::string_view text) {
  return Convert(std::string(text), "CP1251", "UTF-8");
}

std::string Lowered(std::string_view utf8) {
  constexpr char kFirstCapital = '\xC0', kLastCapital = '\xDF', kSmallBit = 0x20;
  std::string text = ToEngine(utf8);
  for (char& c : text) {
    // In CP1251 these capitals lie 0x20 below their small letters, so 0xC0 becomes 0xE0.
    if (c >= kFirstCapital && c <= kLastCapital) c |= kSmallBit;
  }
  return FromEngine(text);
}

}  // namespace host
