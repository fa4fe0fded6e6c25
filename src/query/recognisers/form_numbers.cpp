/*
 * Sorts number texts by shape and repairs form numbers typed without a hyphen. Both parsers split
 * the text into words with SplitNumber and judge them by whether they are digits, but only
 * ParseFormNumEx puts the text in lower case and drops the word for "form" first. The other two
 * functions prepare text for the forms recogniser.
 */
#include "query/recognisers/form_numbers.h"

#include <algorithm>

#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

constexpr std::string_view kFormWords[] = {"форма"_cp,  "формы"_cp, "форм"_cp,   "форме"_cp,
                                           "формой"_cp, "форму"_cp, "формами"_cp};

/// The largest number that a form has before its letters, and behind them.
constexpr int32_t kLargestLeadingNumber = 999;
constexpr int32_t kLargestTrailingNumber = 12;

WordList SplitNumber(std::string_view text) {
  constexpr size_t kMostWords = 32;
  return SplitWords(text, NextTokenNoDot, kMostWords);
}

bool IsNumberAbove(std::string_view word, int32_t limit) {
  return IsDigitStr(word) && AsciiToInt(word) > limit;
}

bool IsComposite(const WordList& words) {
  // A single Roman letter is let through, since it may just as well be the letter of a form.
  const auto is_roman = [](std::string_view word) { return word.size() > 1 && IsRomanStr(word); };
  if (words.size() < 2) return false;
  if (std::ranges::all_of(words, IsDigitStr) || std::ranges::any_of(words, is_roman)) return true;
  // The words "1000" and "т" are composite because 1000 > 999, while "999" and "т" are not. Behind
  // the letters the limit is 12, so "т" and "13" are composite.
  return words.size() == 2 && (IsNumberAbove(words[0], kLargestLeadingNumber) ||
                               IsNumberAbove(words[1], kLargestTrailingNumber));
}

}  // namespace

NumberShape ParseFormNum(std::string_view text) {
  const WordList words = SplitNumber(text);
  // This test precedes IsComposite, which would claim "1200" and "з" for its large number. The
  // text is not put in lower case here, so a capital "З" does not match.
  if (words.size() == 2 && IsDigitStr(words[0]) && words[1] == "з"_cp) return NumberShape::kOfLaw;
  if (IsComposite(words)) return NumberShape::kComposite;
  return text.find_first_of("/-.") == text.npos ? NumberShape::kPlain : NumberShape::kPunctuated;
}

std::optional<std::string> ParseFormNumEx(std::string_view text) {
  const std::string lower = ToLower(text);
  WordList words = SplitNumber(lower);
  std::erase_if(words, [](std::string_view word) { return EqualsAny(word, kFormWords); });

  // Exactly one of the two words must be digits, in either order: "1 т" gives "1-т" and "т 1"
  // gives "т-1".
  if (words.size() == 2 && IsDigitStr(words[0]) != IsDigitStr(words[1])) {
    return Concat(words[0], "-", words[1]);
  }
  if (words.size() != 1) return std::nullopt;
  const std::string_view word = words[0];
  for (size_t i = 1; i < word.size(); ++i) {
    // The cut falls at the first change between digit and non-digit, so "12аб3" gives "12-аб3". A
    // word without such a change gives no number.
    if (IsDigit(word[i - 1]) != IsDigit(word[i])) {
      return Concat(word.substr(0, i), "-", word.substr(i));
    }
  }
  return std::nullopt;
}

std::string AsFormName(std::string_view text) {
  std::string name = ToUpper(text);
  if (name.starts_with("ФОРМ"_cp)) ReplaceFirst(name, " РЕГИСТРАЦИИ"_cp, "");
  return name;
}

std::string WithFormWord(std::string_view number) { return Concat("форма "_cp, number); }

}  // namespace vrk
