/*
 * Finds registration numbers in the free string and rewrites act number conditions as masks.
 * ClassRegNumToken checks one word, and ExtractNumGosReg uses it to build a fresh query with that
 * number as its one condition. NormZaprosNumDate works on copies of the query and picks one of
 * three rewrites, testing for a state number, then an open date, then a compound number. The
 * helpers above them each change one part of such a copy. No value means that the query does not
 * fit.
 */
#include "query/recognisers/numbers.h"

#include <algorithm>

#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

/// A host that gets no date from the user writes this as both ends of the range.
constexpr std::string_view kOpenDate = "01.01.0001";
constexpr std::string_view kFarFuture = "01.01.2099";

constexpr size_t kLongestNumberPart = 19;
constexpr size_t kShortestCompoundNumber = 6;
constexpr size_t kMostCompoundNumbers = 3;

bool IsNumberBetween(std::string_view text, int32_t least, int32_t most) {
  const std::optional<int32_t> number = ParseInt(text);
  return number && *number >= least && *number <= most;
}

std::string_view WithoutSign(std::string_view text) {
  // The bool serves as the start position, so one sign at most is skipped.
  return text.substr(text.starts_with('+') || text.starts_with('-'));
}

/// Such as 2005, -1,5 or 2.5e3.
bool IsRealNumber(std::string_view word) {
  const size_t exponent = word.find_first_of("eE");
  if (exponent != word.npos && !IsDigitStr(WithoutSign(word.substr(exponent + 1)))) return false;
  std::string digits(WithoutSign(word.substr(0, exponent)));
  // One separator is removed, a point in preference to a comma. "1.2.3" turns into "12.3", which
  // is not all digits and so is no number.
  if (!ReplaceFirst(digits, ".", "")) ReplaceFirst(digits, ",", "");
  return IsDigitStr(digits);
}

std::string AsPartOfNumber(std::string_view number) {
  // The number is cut before the asterisks are added, so the mask has at most 21 characters; "123"
  // gives "*123*".
  return Concat("*", number.substr(0, kLongestNumberPart), "*");
}

bool IsDateOpen(const ZAPROS1& query) {
  return NamesCondition(query, VRK_COND_D_PR) &&
         FieldText(query.D_pr.entries[0].date) == kOpenDate &&
         FieldText(query.D_pr.entries[1].date) == kOpenDate;
}

/// The query for one act number by a mask, at any date if the date was left open.
ZAPROS1 WithNumberMask(const ZAPROS1& query, std::string_view mask) {
  ZAPROS1 out = query;
  SetFieldText(out.Num_pr.entries[0].word, mask);
  // Both ends hold the same day when the date is open. Moving the upper one makes the range run
  // from 01.01.0001 to 01.01.2099 instead of matching that single day.
  if (IsDateOpen(query)) SetFieldText(out.D_pr.entries[1].date, kFarFuture);
  return out;
}

/// The numbers among the text words belong to the card, and the text need not repeat them.
ZAPROS1 WithoutNumbersInText(const ZAPROS1& query) {
  ZAPROS1 out = query;
  WordList words = WordsOf(query.Text);
  std::erase_if(words, IsRealNumber);
  // When the text was nothing but numbers, its condition leaves the order list altogether, rather
  // than staying there without words.
  if (words.empty()) {
    ConditionOrder order = OrderOf(query);
    std::erase(order, VRK_COND_TEXT);
    SetOrder(out, order);
    return out;
  }
  // Padding with empty words makes the loop write over the entries behind the shorter list as
  // well, so no removed word is left at the end.
  words.resize(VRK_MAX_ENTRIES);
  for (size_t i = 0; i < words.size(); ++i) FillField(out.Text.entries[i].word, words[i]);
  return out;
}

bool IsCompound(const WordList& numbers) {
  // The list must not be empty. Length and slash are checked on the first number alone: "12/345"
  // has six characters and qualifies, "1/234" has five and does not.
  return numbers.size() <= kMostCompoundNumbers && numbers[0].size() >= kShortestCompoundNumber &&
         Contains(numbers[0], '/');
}

ZAPROS1 WithAnyOfNumbers(const ZAPROS1& query, const WordList& numbers) {
  ZAPROS1 out = query;
  // The group as a whole is required, while its numbers are alternatives to one another.
  out.Num_pr.op = VRK_AND;
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out.Num_pr.entries[i].op = VRK_OR;
    SetFieldText(out.Num_pr.entries[i].word, AsPartOfNumber(numbers[i]));
  }
  return out;
}

}  // namespace

RegNumForm ClassRegNumToken(std::string_view word) {
  const bool hyphen = Contains(word, '-');
  // The two flags are equal when the word has both separators or neither, and such a word is
  // rejected.
  if (hyphen == Contains(word, '.')) return RegNumForm::kNone;
  const size_t separator = word.find_first_of("-.");
  const size_t slash = word.find('/');
  // The slash must exist and stand behind the separator before the parts are cut out, or the
  // length in the second substr would wrap around. "2-1/1234" passes as kHyphen and "2.1/1234" as
  // kDot; "100-1/5" fails because 100 > 99.
  const bool valid = slash != word.npos && slash > separator &&
                     IsNumberBetween(word.substr(0, separator), 1, 99) &&
                     IsNumberBetween(word.substr(separator + 1, slash - separator - 1), 1, 99) &&
                     IsNumberBetween(word.substr(slash + 1), 0, 999'999);
  if (!valid) return RegNumForm::kNone;
  return hyphen ? RegNumForm::kHyphen : RegNumForm::kDot;
}

std::optional<StateNumberQuery> ExtractNumGosReg(const ZAPROS1& query) {
  const WordList words = SplitWords(FreeString(query), NextTokenNoDash);
  // The search runs from the back, so of several fitting words the last one is taken.
  const auto number = std::find_if(words.rbegin(), words.rend(), [](std::string_view word) {
    return ClassRegNumToken(word) != RegNumForm::kNone;
  });
  if (number == words.rend()) return std::nullopt;

  StateNumberQuery found{.alone = words.size() == 1};
  SetOrder(found.query, {VRK_COND_NUM_GOS_REG});
  found.query.Num_gos_reg.op = VRK_AND;
  found.query.Num_gos_reg.entries[0].op = VRK_AND;
  SetFieldText(found.query.Num_gos_reg.entries[0].word, *number);
  return found;
}

std::optional<NormalisedQuery> NormZaprosNumDate(const ZAPROS1& query) {
  const WordList numbers = WordsOf(query.Num_pr);
  if (!NamesCondition(query, VRK_COND_NUM_PR) || numbers.empty()) return std::nullopt;
  const std::string mask = AsPartOfNumber(numbers[0]);

  if (NamesCondition(query, VRK_COND_NUM_GOS_REG)) {
    // Several numbers end the attempt here; they do not fall through to the compound case below.
    if (numbers.size() > 1) return std::nullopt;
    // The state number comes first and the mask follows directly: "2/1234" and "56" give
    // "2/1234*56*".
    const std::string joined = Concat(WordOf(query.Num_gos_reg.entries[0]), mask);
    return NormalisedQuery{NormalisedQuery::kJoinedNumbers, WithNumberMask(query, joined)};
  }
  if (IsDateOpen(query)) {
    if (numbers.size() > 1) return std::nullopt;
    return NormalisedQuery{NormalisedQuery::kOpenDate,
                           WithoutNumbersInText(WithNumberMask(query, mask))};
  }
  if (!IsCompound(numbers)) return std::nullopt;
  // This rewrite leaves the date and the text as they are, unlike the one for an open date.
  return NormalisedQuery{NormalisedQuery::kCompoundNumber, WithAnyOfNumbers(query, numbers)};
}

}  // namespace vrk
