// One document as the builder takes it: card fields by name, a text and attached files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

  /// For an act whose text and files stay where the source keeps them, so that memory holds the
  /// cards alone: reads them into an act that has nothing else. Empty when they are in memory.
  std::function<Act()> read_body;

 private:
  /// For each value a FieldId, its text and a zero byte: 300,000 cards take a few tens of MB.
  std::string values_;
};

/// An act with its text and attached files in memory for as long as this lives: the act itself,
/// or what its `read_body` reads. The steps hold one at a time.
class WithBody {
 public:
  explicit WithBody(const Act& act)
      : read_(act.read_body ? std::optional(act.read_body()) : std::nullopt),
        act_(read_ ? &*read_ : &act) {}
  WithBody(const WithBody&) = delete;
  WithBody& operator=(const WithBody&) = delete;

  const Act& operator*() const { return *act_; }
  const Act* operator->() const { return act_; }

 private:
  std::optional<Act> read_;
  const Act* act_;
};

struct TextLine {
  std::string_view text;  ///< without the mark of a heading
  bool heading;
};

std::vector<TextLine> LinesOf(std::string_view text);

/// `text` with the engine's mark of hidden text in place of every "{{" and "}}".
std::string WithHiddenTextMarks(std::string_view text);

}  // namespace vrk::builder
