/*
 * Converts a UTF-8 source to code page 1251 line by line, then cuts the result into card fields
 * and text. Errors of the conversion and of a field line both carry their place in the source,
 * which other readers can also work out from a line index or a key.
 */
#include "builder/parse_act.h"

#include "builder/error.h"

namespace vrk::builder {
namespace {

void AddField(Act& act, std::string_view line) {
  // Only the first colon divides, so a value may hold more: "A: b:c" gives "A" and "b:c".
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    throw BuildError("expected \"Field: value\", or an empty line before the text");
  }
  act.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

}  // namespace

std::string PlaceOf(std::string_view file, size_t line_index) {
  return Concat(file, ":", std::to_string(line_index + 1));
}

std::string PlaceOfKey(std::string_view file, std::string_view source, std::string_view key) {
  const std::vector<std::string_view> lines = SplitLines(source);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Trim(lines[i]).starts_with(key)) return PlaceOf(file, i);
  }
  return PlaceOf(file, 0);
}

std::string ParseText(std::string_view source, std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first field's name.
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> lines = SplitLines(source);
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::optional<std::string> line = TryFromUtf8(lines[i]);
    if (!line) {
      throw BuildError(PlaceOf(file, i), ": not UTF-8, or a character that code page 1251 lacks");
    }
    text += Concat(*line, '\n');
  }
  return text;
}

Act ParseAct(std::string_view source, std::string_view file) {
  const std::string whole = ParseText(source, file);
  Act act;
  std::string_view rest = whole;
  for (size_t i = 0; !rest.empty(); ++i) {
    const std::string_view line = Before(rest, "\n");
    // The added 1 is the line feed, which ParseText puts after every line, the last one too.
    rest.remove_prefix(line.size() + 1);
    if (Trim(line).empty()) break;
    try {
      AddField(act, line);
    } catch (const BuildError& error) {
      throw BuildError(PlaceOf(file, i), error);
    }
  }
  // Without an empty line the loop uses up the source, and the text is empty.
  act.text = rest;
  return act;
}

}  // namespace vrk::builder
