// Reading of ini files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vrk {

/// The settings of one ini file, read once. Sections and keys match in any letter case, the first
/// of two equal keys counts, and a line that begins with ";" is a comment.
class TIniFile {
 public:
  /// A file that cannot be read, or that is too long for an ini file, has no settings.
  static TIniFile Read(std::string_view path);
  static TIniFile Parse(std::string_view text);

  /// The value without the blanks and the pair of quotes around it; empty when it is missing.
  std::string ReadString(std::string_view section, std::string_view key) const;

  /// `fallback` when the value is missing or is no decimal integer.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;

  /// Names as the file spells them, in its order.
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> settings;
  };

  const Section* Find(std::string_view section) const;

  std::vector<Section> sections_;
};

}  // namespace vrk
