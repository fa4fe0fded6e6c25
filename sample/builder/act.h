// One document as the builder takes it: card fields by name, a text and attached files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "builder/act_fields.h"

namespace vrk::builder {

/// The bytes of files, by name.
using Files = std::map<std::string, std::string>;

/// Of the attachment that is an act's text as XML.
inline constexpr char kXmlExtension[] = ".xml";

/// All texts are in code page 1251. The fields are those of VrkCard and the further keys of
/// act_fields.cpp. An empty value takes its place in the card and is not indexed.
class Act {
 public:
  /// Gives a field one more value. Throws BuildError for an unknown field, a value that the field
  /// cannot hold, and one value too many.
  Act& Add(std::string_view field, std::string_view value);
  Act& Add(std::string_view field, uint32_t value) { return Add(field, std::to_string(value)); }

  /// As Add, for a value that is not of the field's type and goes into the card as it is.
  Act& AddVerbatim(std::string_view field, std::string_view value);

  /// As Add, unless the field has a value already.
  Act& AddDefault(std::string_view field, std::string_view value);

  /// The views last until the next Add.
  std::vector<std::string_view> Values(FieldId field) const;
  std::vector<std::string_view> Values(std::string_view field) const {
    return Values(IdOfField(field));
  }

  /// The first value; empty when there is none.
  std::string_view Value(std::string_view field) const;

  /// Lines, of which those that begin with "# " are headings. Hidden text stands in {{ and }}.
  std::string text;

  /// What the additional text index holds of the act.
  std::string additional_text;

  /// Further forms of the text, as they are to be stored, by their extension with its dot.
  Files attachments;

 private:
  /// For each value a FieldId, its text and a zero byte: 300,000 cards take a few tens of MB.
  std::string values_;
};

struct TextLine {
  std::string_view text;  ///< without the mark of a heading
  bool heading;
};

std::vector<TextLine> LinesOf(std::string_view text);

/// `text` with the engine's mark of hidden text in place of every "{{" and "}}".
std::string WithHiddenTextMarks(std::string_view text);

}  // namespace vrk::builder
