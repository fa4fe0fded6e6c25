#include "documents/texts/formats.h"

#include <algorithm>
#include <bit>
#include <span>

namespace vrk {
namespace {

std::optional<VrkTextFormat> FormatOf(std::span<const MarkedFormat> formats, char mark) {
  const auto found = std::ranges::find(formats, mark, &MarkedFormat::mark);
  return found == formats.end() ? std::nullopt : std::optional(found->format);
}

bool IsTextFormat(uint16_t format) {
  return std::ranges::any_of(kTextMarks, [&](MarkedFormat text) { return text.format == format; });
}

}  // namespace

FormatMarks MarksOf(const VrkCard& card) { return std::bit_cast<FormatMarks>(card.Slush); }

std::optional<VrkTextFormat> StoredFormat(const FormatMarks& marks, TextKind kind) {
  if (kind == TextKind::kPlain) return FormatOf(kTextMarks, marks.text);
  return FormatOf(kFormMarks, kind == TextKind::kBinary ? marks.binary : marks.calculation);
}

Code AnswerFormat(TextKind kind, VrkTextFormat stored, uint16_t& format_word) {
  const uint16_t asked = AskedFormat(format_word);
  if (kind == TextKind::kPlain && asked != VRK_FORMAT_ANY && !IsTextFormat(asked)) return VRK_OK;
  format_word = stored;
  return asked == VRK_FORMAT_ANY || asked == stored ? VRK_OK : VRK_OTHER_FORMAT;
}

}  // namespace vrk
