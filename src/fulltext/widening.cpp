/*
 * Decides whether a text condition may be searched again with a larger window, and how large that
 * window becomes. WidenTxtWindow first asks MayWiden, which refuses bare numbers and the set
 * phrases, then doubles the window if nothing was found or else applies the growth table.
 * SearchBeyondZero calls MayWiden alone, since it brings its own windows.
 */
#include "fulltext/widening.h"

#include <algorithm>
#include <limits>

#include "fulltext/text_indexes.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

struct SetPhrase {
  std::string_view field;  ///< empty for any
  std::string_view text;
  bool as_part = false;  ///< also inside a longer condition
};

// Compared with the lower-cased text of the condition, so each phrase must be in lower case and
// end with the blank that follows its last word.
constexpr SetPhrase kSetPhrases[] = {
    {kTextField, "типовое положение юридической службе "_cp},
    {kTextField, "перечень государственных организаций подчиненных министерству "_cp, true},
    {kTitleField, "крестьянское хозяйство "_cp},
    {kTitleField, "крестьянском хозяйстве "_cp},
    {kTitleField, "инструкция листок нетрудоспособности "_cp},
    {kTitleField, "инструкция листке нетрудоспособности "_cp},
    {kTitleField, "инструкция листках нетрудоспособности "_cp},
    {"", "нецелевое использование бюджетных средств "_cp},
    {"", "лицензируемые виды деятельности "_cp},
    {"", "оплата труда работников лорк "_cp},
    {"", "административные процедуры отношении граждан "_cp},
    {"", "административные процедуры отношении юридических лиц "_cp},
    {"",
     "административные процедуры отношении юридических лиц индивидуальных предпринимателей "_cp},
    {"", "административные процедуры отношении юридических лиц индивидуальный предприниматель "_cp},
};

constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max();

struct Range {
  int32_t first;
  // A range written with one number, such as {3}, holds just that number; both ends are inclusive.
  int32_t last = first;

  bool Holds(int32_t value) const { return first <= value && value <= last; }
};

struct Widening {
  std::string_view field;
  Range window;
  Range words;
  size_t enough_hits;
  int32_t growth;
};

/// Every row applies to the window as the rows before it left it.
constexpr Widening kWidenings[] = {
    {kTextField, {3}, {2}, 10, 5},
    {kTextField, {3}, {3}, 15, 5},
    {kTextField, {3}, {4}, 15, 10},
    {kTextField, {3}, {6, kUnbounded}, 20, 10},
    {kTextField, {4, kUnbounded}, {0, kUnbounded}, 20, 10},
    {kTextField, {0, 2}, {0, kUnbounded}, 8, 2},
    {kTitleField, {1, kUnbounded}, {2}, 8, 2},
    {kTitleField, {1, kUnbounded}, {3}, 5, 2},
};

}  // namespace

bool MayWiden(const TextCondition& condition) {
  const std::string text = ToLower(condition.text);
  // An empty text is refused here too.
  if (text.find_first_not_of("1234567890 ") == std::string::npos) return false;
  return std::ranges::none_of(kSetPhrases, [&](const SetPhrase& phrase) {
    return (phrase.field.empty() || phrase.field == condition.field) &&
           (phrase.as_part ? Contains(text, phrase.text) : text == phrase.text);
  });
}

bool WidenTxtWindow(const TextCondition& condition, int32_t& window, size_t hits) {
  if (!MayWiden(condition)) return false;
  if (hits == 0) {
    // A window of 0 would stay 0, so callers come here with a larger one: 3 becomes 6.
    window *= 2;
    return true;
  }
  const int32_t before = window;
  // Growth can add up: two words in "Text" with window 3 and 4 hits go to 8 by the first row, then
  // to 18 by the row for windows from 4. With 12 hits no row applies, and the answer is false.
  for (const Widening& row : kWidenings) {
    if (row.field == condition.field && row.window.Holds(window) &&
        row.words.Holds(condition.words.size()) && hits < row.enough_hits) {
      window += row.growth;
    }
  }
  return window != before;
}

}  // namespace vrk
