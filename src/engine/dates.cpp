/*
 * Converts dates between text, a packed number and the wording used in indexed texts. Texts are
 * cut by position, so the day, month and year must stand at characters 0, 3 and 6, whatever lies
 * between them. PackDate takes what it finds, while ReadDate refuses fields that are not numbers
 * or are too large for a day or month.
 */
#include "engine/dates.h"

#include <algorithm>
#include <ctime>

#include "engine/words.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

// Each name carries its trailing blank, so that DateToWords can drop the month without leaving two
// blanks: 07.13.1999 gives "07 1999".
constexpr std::string_view kMonthNames[] = {
    "январь "_cp, "февраль "_cp, "март "_cp,     "апрель "_cp,  "май "_cp,    "июнь "_cp,
    "июль "_cp,   "август "_cp,  "сентябрь "_cp, "октябрь "_cp, "ноябрь "_cp, "декабрь "_cp};

struct DateFields {
  std::string_view day, month, year;
};

DateFields FieldsOf(std::string_view text) {
  const auto field = [&](size_t at, size_t size) {
    // substr throws when it starts beyond the end, so the start is clamped and a short text gives
    // empty fields.
    return text.substr(std::min(at, text.size()), size);
  };
  return {field(0, 2), field(3, 2), field(6, 4)};
}

/// The number that a field holds, when it holds nothing else but blanks around it. A field left
/// blank is 0, as PackDate reads it, so that a date without its day or month still bounds a range.
std::optional<uint32_t> NumberIn(std::string_view field) {
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const std::string_view digits = field.substr(first, field.find_last_not_of(' ') + 1 - first);
  if (!std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  return AsciiToInt(digits);
}

// 07.03.1999 packs as 1999 * 512 + 3 * 32 + 7 = 1023591. Nothing is masked, so a day above 31
// carries into the month.
constexpr PackedDate Pack(uint32_t year, uint32_t month, uint32_t day) {
  return year * 512 + month * 32 + day;
}

}  // namespace

PackedDate PackDate(std::string_view text) {
  const auto [day, month, year] = FieldsOf(text);
  return Pack(AsciiToInt(year), AsciiToInt(month), AsciiToInt(day));
}

std::optional<PackedDate> ReadDate(std::string_view text) {
  constexpr uint32_t kLastDay = 31, kLastMonth = 12;
  const auto [day_field, month_field, year_field] = FieldsOf(text);
  const auto day = NumberIn(day_field), month = NumberIn(month_field), year = NumberIn(year_field);
  if (!day || !month || !year || *day > kLastDay || *month > kLastMonth) return std::nullopt;
  return Pack(*year, *month, *day);
}

std::string PackedDateToText(PackedDate date) {
  constexpr size_t kLength = 10;
  // Undoes Pack: 1023591 % 32 is 7, 1023591 / 32 % 16 is 3 and 1023591 / 512 is 1999. The cut
  // matters only for a year of more than four digits.
  return Concat(ZeroPadded(date % 32, 2), "/", ZeroPadded(date / 32 % 16, 2), "/",
                ZeroPadded(date / 512, 4))
      .substr(0, kLength);
}

std::string DateToWords(std::string_view text) {
  const auto [day, month, year] = FieldsOf(text);
  const int32_t number = AsciiToInt(month);
  return Concat(day, " ", number >= 1 && number <= 12 ? kMonthNames[number - 1] : "", year);
}

PackedDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return Pack(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace vrk
