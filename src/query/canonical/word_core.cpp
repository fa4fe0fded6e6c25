/*
 * Cuts a line into tokens, and a token into a word and what stands around it. The text is in code
 * page 1251, one byte a letter, so a position found in a respelt copy is the same in the original.
 * ExtractWordCore lets CheckToken decide whether the piece counts as one word or only its first
 * run of letters does.
 */
#include "query/canonical/word_core.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr size_t kCheckedLength = 80;

bool IsLatinI(char c) { return c == 'i' || c == 'I'; }

/// Whether the piece is a Belarusian word typed with the Latin i, followed by one sign at most.
/// The numerals II and III are not.
bool HasLatinIForCyrillic(std::string_view piece) {
  const auto fits = [](char c) { return IsRusBelLetter(c) || IsLatinI(c); };
  return std::ranges::all_of(piece.substr(0, piece.size() - 1), fits) &&
         std::ranges::any_of(piece, IsRusBelLetter);
}

}  // namespace

bool IsRusBelLetter(char c) {
  // In code page 1251 the letters from А to я fill the range up to 255 without a gap; those listed
  // lie below it.
  return static_cast<unsigned char>(c) >= static_cast<unsigned char>(U'А'_cp) ||
         Contains("ЁёЎўІі"_cp, c);
}

std::string_view NextLineToken(std::string_view& line) {
  std::string_view token;
  while (token.size() < line.size() && !token.ends_with(' ') && !token.ends_with("&nbsp;")) {
    // A "<" ends the token unless the line itself begins with one, so at least one character is
    // taken and the caller's loop ends: "закон<b>" gives "закон", then "<b>".
    if (line[token.size()] == '<' && !line.starts_with('<')) break;
    token = line.substr(0, token.size() + 1);
  }
  line.remove_prefix(token.size());
  return token;
}

bool CheckToken(std::string_view word) {
  if (word.size() == 3 && word[1] == '.') return false;
  word = word.substr(0, kCheckedLength);
  const auto fits = [](char c) { return IsRusBelLetter(c) || Contains("'-.", c); };
  return std::ranges::all_of(word, fits) && std::ranges::any_of(word, IsRusBelLetter);
}

std::optional<WordCore> ExtractWordCore(std::string_view piece) {
  const std::string respelt = HasLatinIForCyrillic(piece) ? WithCyrillicI(piece) : "";
  const std::string_view text = respelt.empty() ? piece : respelt;

  const auto begin = std::ranges::find_if(text, IsRusBelLetter);
  const auto end = CheckToken(text)
                       ? std::find_if(text.rbegin(), text.rend(), IsRusBelLetter).base()
                       : std::find_if_not(begin, text.end(), IsRusBelLetter);
  if (end - begin < 2) return std::nullopt;

  // Head and tail are cut from the piece, not from `respelt`, which is gone after the return; the
  // word is copied.
  const std::string_view head = piece.substr(0, begin - text.begin());
  const std::string_view word(begin, end);
  return WordCore{head, head.empty() ? WithFullU(word) : std::string(word),
                  piece.substr(end - text.begin())};
}

std::string WithFullU(std::string_view text) {
  std::string result(text);
  if (text.starts_with(U'ў'_cp)) result.front() = U'у'_cp;
  if (text.starts_with(U'Ў'_cp)) result.front() = U'У'_cp;
  return result;
}

}  // namespace vrk
