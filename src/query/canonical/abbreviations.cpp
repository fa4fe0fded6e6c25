/*
 * Resolves an abbreviation through two files: its line in the first holds, after "==", the number
 * of a line in the second. The constructor reads the first file, and LoadExpansions must have run
 * before Expansion can answer, since with no lines loaded every number is out of range.
 */
#include "query/canonical/abbreviations.h"

#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kAbbreviationsFile = "smal_abr_sps.txt";
constexpr std::string_view kExpansionsFile = "big_abr_sps.txt";
constexpr std::string_view kMark = "==";

/// The lines of one of the two files; none unless both exist.
std::vector<std::string> ReadLines(std::string_view path) {
  if (!FileExists(kAbbreviationsFile) || !FileExists(kExpansionsFile)) return {};
  const std::string content = ReadWholeFile(path, kWordListLimit).value_or("");
  const std::vector<std::string_view> lines = SplitLines(content);
  return {lines.begin(), lines.end()};
}

}  // namespace

Abbreviations::Abbreviations() {
  for (const std::string& line : ReadLines(kAbbreviationsFile)) {
    entries_.Add(Before(line, kMark));
    entries_.Add(line);
  }
}

void Abbreviations::LoadExpansions() {
  if (expansions_.empty()) expansions_ = ReadLines(kExpansionsFile);
}

std::optional<std::string_view> Abbreviations::Expansion(const std::string& key) const {
  const std::string prefix = Concat(key, kMark);
  const std::string* entry = entries_.FindByPrefix(prefix);
  if (entry == nullptr) return std::nullopt;
  // The entry's last character closes the number.
  const std::string_view rest = std::string_view(*entry).substr(prefix.size());
  // Lines count from 0: a rest of "12;" gives 12, the thirteenth line. For an empty rest size() -
  // 1 wraps round, substr clamps it, and ParseInt gets an empty text.
  const std::optional<int32_t> line = ParseInt(rest.substr(0, rest.size() - 1));
  if (!line || *line < 0 || *line >= std::ssize(expansions_)) return std::nullopt;
  return expansions_[*line];
}

}  // namespace vrk
