#include "documents/texts/dated_versions.h"

#include <set>
#include <vector>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kBlanks = " \r\n";

struct DictionaryOrder {
  bool operator()(std::string_view a, std::string_view b) const { return Collate(a, b) < 0; }
};

using Versions = std::set<std::string, DictionaryOrder>;

/// yyyy-mm-dd, the form in which a list's dates compare as text.
std::string VersionDateText(PackedDate date) {
  const std::string text = PackedDateToText(date);
  const std::vector<std::string_view> fields = Split(text, "/");
  return Concat(fields[2], "-", fields[1], "-", fields[0]);
}

bool IsDateToken(std::string_view token) { return token.front() == '1' || token.front() == '2'; }

/// A last token without a blank after it may be cut off, and is not read.
std::vector<std::string_view> TokensOf(std::string_view list) {
  list = FieldText(list);
  return Split(list.substr(0, list.find_last_of(kBlanks) + 1), kBlanks);
}

Versions VersionsUpTo(std::string_view list, std::string_view last_date) {
  const std::vector<std::string_view> tokens = TokensOf(list);
  Versions versions;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!IsDateToken(tokens[i]) || DateOfVersion(tokens[i]) > last_date) continue;
    const bool named = i + 1 < tokens.size() && !IsDateToken(tokens[i + 1]);
    versions.insert(named ? Concat(tokens[i], ";", tokens[i + 1]) : std::string(tokens[i]));
  }
  return versions;
}

}  // namespace

std::optional<std::string> GetTextVersionToday(std::string_view list, PackedDate today) {
  std::optional<std::string> latest;
  for (const std::string& version : VersionsUpTo(list, VersionDateText(today))) {
    const std::string_view date = DateOfVersion(version);
    if (latest && DateOfVersion(*latest) == date) {
      latest->append(version, date.size());
    } else {
      latest = version;
    }
  }
  return latest;
}

std::string_view DateOfVersion(std::string_view version) {
  return version.substr(0, std::string_view("yyyy-mm-dd").size());
}

bool IsVersionOf(std::string_view version, std::string_view card_date) {
  const std::string_view date = DateOfVersion(version);
  return date == card_date || date == VersionDateText(PackDate(card_date));
}

}  // namespace vrk
