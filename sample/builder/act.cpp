/*
 * Keeps a document's field values in one flat string and prepares its text for the writers. Values
 * enter through AddVerbatim, which Add reaches after checking them, and are found again by walking
 * the string from its start. Every lookup by name goes through IdOfField, so an unknown name
 * throws on reading too.
 */
#include "builder/act.h"

#include "builder/error.h"
#include "documents/texts/hidden_text.h"

namespace vrk::builder {

Act& Act::Add(std::string_view field, std::string_view value) {
  return AddVerbatim(field, CheckedValue(DescribeField(IdOfField(field)), value));
}

Act& Act::AddVerbatim(std::string_view field, std::string_view value) {
  const FieldId id = IdOfField(field);
  const CardField& description = DescribeField(id);
  if (Values(id).size() == description.count) {
    throw BuildError("too many values of ", field, ": it holds ",
                     std::to_string(description.count));
  }
  // The value must hold no zero byte, since the first one ends it for Values.
  values_ += Concat(static_cast<char>(id), value, '\0');
  return *this;
}

Act& Act::AddDefault(std::string_view field, std::string_view value) {
  return Values(field).empty() ? Add(field, value) : *this;
}

std::vector<std::string_view> Act::Values(FieldId field) const {
  std::vector<std::string_view> values;
  for (size_t at = 0; at < values_.size();) {
    // The view is built from a pointer and so stops at the zero byte. With "ab" the entry is id,
    // a, b, zero: size 2 plus 2 moves on by 4.
    const std::string_view value = &values_[at + 1];
    if (values_[at] == static_cast<char>(field)) values.push_back(value);
    at += value.size() + 2;
  }
  return values;
}

std::string_view Act::Value(std::string_view field) const {
  const std::vector<std::string_view> values = Values(field);
  return values.empty() ? std::string_view() : values.front();
}

std::vector<TextLine> LinesOf(std::string_view text) {
  constexpr std::string_view kHeadingMark = "# ";
  std::vector<TextLine> lines;
  for (const std::string_view line : SplitLines(text)) {
    const bool heading = line.starts_with(kHeadingMark);
    lines.push_back({heading ? line.substr(kHeadingMark.size()) : line, heading});
  }
  return lines;
}

std::string WithHiddenTextMarks(std::string_view text) {
  std::string marked(text);
  for (const std::string_view bracket : {"{{", "}}"}) {
    ReplaceAll(marked, bracket, {&kHiddenTextMark, 1});
  }
  return marked;
}

}  // namespace vrk::builder
