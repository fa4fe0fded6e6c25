/*
 * Gives each field a number, checks values against the field's type and turns them into card text
 * or binary keys. A FieldId is a row number that runs through kCardFields and on into
 * kFurtherKeys, so the order of both tables fixes the ids. Callers look a name up with IdOfField,
 * pass the id to DescribeField, and hand the description to CheckedValue and later BinaryValue.
 */
#include "builder/act_fields.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <unordered_map>

#include "builder/error.h"
#include "engine/dates.h"
#include "engine/words.h"
#include "platform/bytes.h"

namespace vrk::builder {
namespace {

using enum CardFieldType;

/// What an act may say of itself beyond its card.
constexpr CardField kFurtherKeys[] = {
    {"Ur_s", kNumber, 1, 4},       // legal force, for sorting; the act type unless given
    {"Ur_s_org", kNumber, 1, 2},   // rank of the issuing body; the first Org_pr unless given
    {"ForPPrakt", kNumber, 1, 2},  // the practice filter's value; 0 unless given
    {"Sl_priz", kText, 20, 24},    // service marks
    {"Deleted", kNumber, 1, 1},    // not 0: listed in del_c2.id1
    {"Form", kNumber, 1, 1},       // not 0: listed in frm.id1
    {"Ist_form", kNumber, 1, 1},   // not 0: listed in ist_frm.id1
};

// Empty text, a sign or trailing characters give nullopt. Parsing in 64 bits leaves room to see
// overflow: for one byte, 255 >> 8 is 0 and passes, while 256 >> 8 is 1 and fails. `bytes` must
// stay below 8, or the shift is undefined.
std::optional<uint32_t> ParseUnsigned(std::string_view text, uint32_t bytes) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || value >> (8 * bytes) != 0) return std::nullopt;
  return value;
}

bool IsDate(std::string_view text) {
  // The length is tested first, so that the fixed positions below can be read. Both separators
  // must be the same.
  if (text.size() != kNoEndDate.size() || !Contains("./", text[2]) || text[5] != text[2]) {
    return false;
  }
  const auto part = [&](size_t at, size_t size) { return ParseUnsigned(text.substr(at, size), 2); };
  const auto day = part(0, 2), month = part(3, 2), year = part(6, 4);
  // Refuses days that the calendar lacks, such as 31.02.2020.
  return day && month && year && (std::chrono::year(*year) / *month / *day).ok();
}

bool IsRubric(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ".");
  // Parts must outnumber dots by one, so "1..2", with two dots, needs three parts and is refused
  // even if splitting drops the empty one.
  return std::ssize(parts) == std::ranges::count(text, '.') + 1 &&
         parts.size() <= std::tuple_size_v<RubricNumber> &&
         std::ranges::all_of(parts, [](auto part) { return ParseUnsigned(part, 2).has_value(); });
}

}  // namespace

FieldId IdOfField(std::string_view name) {
  static const auto ids = [] {
    std::unordered_map<std::string_view, FieldId> by_name;
    // Both tables together may have at most 255 rows, or the one-byte counter wraps and the loop
    // never ends. If a name occurs twice, emplace keeps the earlier row.
    for (uint8_t row = 0; row < kCardFieldCount + std::size(kFurtherKeys); ++row) {
      by_name.emplace(DescribeField(FieldId{row}).name, FieldId{row});
    }
    return by_name;
  }();
  const auto found = ids.find(name);
  if (found == ids.end()) throw BuildError("there is no field \"", name, "\"");
  return found->second;
}

const CardField& DescribeField(FieldId id) {
  // The row is not checked against the end of kFurtherKeys, so `id` has to come from IdOfField.
  const auto row = static_cast<size_t>(id);
  return row < kCardFieldCount ? kCardFields[row] : kFurtherKeys[row - kCardFieldCount];
}

std::string CheckedValue(const CardField& field, std::string_view value) {
  if (value.empty()) return {};
  const auto require = [&](bool sound, std::string_view what) {
    if (!sound) throw BuildError(field.name, " takes ", what, ", not \"", value, "\"");
  };
  switch (field.type) {
    case kText:
      require(value.size() <= field.length && !Contains(value, '\0'),
              Concat("up to ", std::to_string(field.length), " characters"));
      break;
    case kNumber:
      require(ParseUnsigned(value, field.length).has_value(),
              Concat("a number of ", std::to_string(8 * field.length), " bits"));
      break;
    case kRubric:
      require(IsRubric(value), "up to five numbers joined by dots");
      break;
    case kDate:
      require(IsDate(value), "a date, dd.mm.yyyy");
      // The card gets the spelling of PackedDateToText, whichever separator the source used.
      return PackedDateToText(PackDate(value));
  }
  return std::string(value);
}

std::string BinaryValue(const CardField& field, std::string_view value) {
  if (field.type == kRubric) return std::string(BytesOf(ParseRubricNumber(value)));
  // An empty value, which CheckedValue lets through, becomes 0. The cut below keeps the low bytes
  // on a little-endian machine: 258 in two bytes is 02 01.
  const uint32_t number = ParseUnsigned(value, field.length).value_or(0);
  return std::string(BytesOf(number).substr(0, field.length));
}

}  // namespace vrk::builder
