// The known forms of statistical reporting, and where a text names them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vrk {

struct FormMention {
  size_t offset = 0;  ///< where the form's number begins in the text
  std::string key;    ///< the form as one word: "ФОРМА1TIREТ" for 1-т

  /// The term under which an index holds the mention, and by which a query asks for it.
  std::string Term() const { return "@@SF" + key; }
};

/// A form is known from the list alone: by its shape, every act number would pass for one.
class FormList {
 public:
  /// `lines` is UTF-8 with one form number a line. A line that begins with "#" is a comment.
  explicit FormList(std::string_view lines);

  /// The list that lies beside the engine; empty when it is missing.
  static const FormList& Shipped();

  /// The listed numbers that closely follow the word "форма", in any of its cases, or another such
  /// number. The hyphen may be left out, and directly after that word be a blank.
  std::vector<FormMention> Find(std::string_view text) const;

 private:
  const std::string* KeyOf(const std::string& bare_number) const;

  std::unordered_map<std::string, std::string> keys_;  ///< by number, without its hyphens
};

}  // namespace vrk
