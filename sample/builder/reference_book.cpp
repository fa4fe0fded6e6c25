/*
 * Builds a reference book from ini text: the section Book gives its version and description, and
 * each other section becomes a table. A key there is either the table's title or a record, whose
 * code is the key itself in a plain table and a running number in a rubric table. Errors in a
 * record arise without a place and get the file and line in the loop over the keys.
 */
#include "builder/reference_book.h"

#include <algorithm>

#include "builder/error.h"
#include "builder/parse_act.h"
#include "platform/ini_file.h"

namespace vrk::builder {
namespace {

constexpr std::string_view kBookSection = "Book";
constexpr std::string_view kTitleKey = "Title";
constexpr std::string_view kRubricTablePrefix = "idx_ryb";

ReferenceRecord CodedRecord(const ReferenceTable& table, std::string_view key) {
  const int32_t code = ParseInt(key).value_or(-1);
  if (code < 0) throw BuildError("\"", key, "\" is no code");
  // Codes are compared as numbers, so two spellings of one number clash.
  if (std::ranges::count(table.records, code, &ReferenceRecord::code) > 0) {
    throw BuildError("the code ", key, " is given twice");
  }
  return {.code = code};
}

/// Rubrics get their codes in the order of the source.
ReferenceRecord RubricRecord(const ReferenceTable& table, std::string_view number) {
  const auto find = [&](std::string_view wanted) {
    return std::ranges::find(table.records, wanted, &ReferenceRecord::rubric_number);
  };
  const size_t dot = number.rfind('.');
  // With no dot, npos + 1 is 0 and the whole number is tested. An empty result of ParseInt
  // compares as less than 0, so text that is no number fails too.
  if (ParseInt(number.substr(dot + 1)) < 0 || find(number) != table.records.end()) {
    throw BuildError("\"", number, "\" is no new rubric number");
  }
  // Codes start at 1: the third rubric of a table gets 3.
  ReferenceRecord record{.code = static_cast<int32_t>(table.records.size() + 1),
                         .rubric_number = std::string(number)};
  if (dot == number.npos) return record;
  // The parent has to stand earlier in the source: "2.1.3" looks for "2.1" and takes its code.
  const auto parent = find(number.substr(0, dot));
  if (parent == table.records.end()) throw BuildError("the rubric above ", number, " comes first");
  record.parent = parent->code;
  return record;
}

void AddRecord(ReferenceTable& table, std::string_view key, std::string_view names) {
  ReferenceRecord record = table.rubrics ? RubricRecord(table, key) : CodedRecord(table, key);
  // "A | B" gives the names "A" and "B".
  for (const std::string_view name : Split(names, "|")) record.names.emplace_back(Trim(name));
  if (record.names.empty()) throw BuildError(key, " needs a name");
  table.records.push_back(std::move(record));
}

/// Sections share their keys, so the search for a line starts at its section.
size_t LineOf(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const auto heading = std::ranges::find(lines, Concat("[", section, "]"), Trim);
  // The key is what stands before the equals sign, so "12 = Name" is found as "12".
  const auto key_of = [](std::string_view line) { return Trim(Before(line, "=")); };
  return std::ranges::find(heading, lines.end(), key, key_of) - lines.begin();
}

}  // namespace

ReferenceBook ParseReferenceBook(std::string_view source, std::string_view file) {
  const std::string text = ParseText(source, file);
  const TIniFile ini = TIniFile::Parse(text);
  ReferenceBook book{.version = ini.ReadInteger(kBookSection, "Version", 1),
                     .description = ini.ReadString(kBookSection, kTitleKey)};
  for (const std::string& section : ini.Sections()) {
    if (EqualsIgnoringCase(section, kBookSection)) continue;
    // The prefix of the section's name, in upper or lower case, makes it a table of rubrics.
    ReferenceTable table{.name = section,
                         .title = ini.ReadString(section, kTitleKey),
                         .rubrics = ToLower(section).starts_with(kRubricTablePrefix)};
    for (const std::string& key : ini.Keys(section)) {
      try {
        if (!EqualsIgnoringCase(key, kTitleKey))
          AddRecord(table, key, ini.ReadString(section, key));
      } catch (const BuildError& error) {
        throw BuildError(PlaceOf(file, LineOf(text, section, key)), error);
      }
    }
    book.tables.push_back(std::move(table));
  }
  return book;
}

}  // namespace vrk::builder
