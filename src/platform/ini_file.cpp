/*
 * Turns the text of an ini file into a list of sections, each with its settings in file order, and
 * answers look-ups by scanning that list from the front. Read goes through Parse, so an unreadable
 * file ends up like an empty text, without sections. Nothing is merged in parsing: a repeated
 * section is stored twice, but Find stops at the first, so look-ups by name never reach the
 * settings of the second.
 */
#include "platform/ini_file.h"

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// A main ini file that lists all 512 databases takes some 60 KB. One of a megabyte is no settings
/// file of ours, and parsing one of hundreds would hold every call up for seconds.
constexpr uint64_t kIniFileLimit = 1 << 20;

std::string_view Unquoted(std::string_view value) {
  // A lone quote is its own front and back; the size check keeps it as the value and size - 2 from
  // wrapping around.
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

TIniFile TIniFile::Read(std::string_view path) {
  return Parse(ReadWholeFile(path, kIniFileLimit).value_or(""));
}

TIniFile TIniFile::Parse(std::string_view text) {
  TIniFile ini;
  for (std::string_view line : SplitLines(text)) {
    line = Trim(line);
    const size_t equals = line.find('=');
    // Tested before the equals sign counts, so a header such as [a=b] opens a section and is no
    // setting. Settings ahead of the first header have no section to go to and are dropped.
    if (line.starts_with('[')) {
      ini.sections_.push_back({std::string(Trim(Before(line.substr(1), "]"))), {}});
    } else if (!line.starts_with(';') && equals != line.npos && !ini.sections_.empty()) {
      // The first equals sign splits the line, so a value may hold more of them. Trimming comes
      // before unquoting, which keeps blanks inside the quotes.
      ini.sections_.back().settings.emplace_back(Trim(line.substr(0, equals)),
                                                 Unquoted(Trim(line.substr(equals + 1))));
    }
  }
  return ini;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key) const {
  if (const Section* found = Find(section)) {
    for (const auto& [name, value] : found->settings) {
      if (EqualsIgnoringCase(name, key)) return value;
    }
  }
  return {};
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                              int32_t fallback) const {
  return ParseInt(ReadString(section, key)).value_or(fallback);
}

std::vector<std::string> TIniFile::Sections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<std::string> TIniFile::Keys(std::string_view section) const {
  std::vector<std::string> names;
  if (const Section* found = Find(section)) {
    for (const auto& setting : found->settings) names.push_back(setting.first);
  }
  return names;
}

const TIniFile::Section* TIniFile::Find(std::string_view section) const {
  for (const Section& candidate : sections_) {
    if (EqualsIgnoringCase(candidate.name, section)) return &candidate;
  }
  return nullptr;
}

}  // namespace vrk
