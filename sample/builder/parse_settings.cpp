/*
 * Reads ini text into a map of sections and, for a database, moves the section BUILDER out of it
 * into typed options. Choices, flags and numbers are checked on the way, and a bad one throws; the
 * caller then adds the place of the key in the source. Options that are not given keep their
 * defaults.
 */
#include "builder/parse_settings.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "builder/error.h"
#include "builder/parse_act.h"
#include "platform/ini_file.h"

namespace vrk::builder {
namespace {

// Compares without regard to case. The names passed over are gathered on the way, so the message
// can list all the choices when none fits.
template <typename T>
T OneOf(std::string_view value, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, choice] : choices) {
    if (EqualsIgnoringCase(name, value)) return choice;
    names += Concat(names.empty() ? "" : ", ", name);
  }
  throw BuildError("\"", value, "\" is none of ", names);
}

bool Flag(std::string_view value) { return OneOf<bool>(value, {{"0", false}, {"1", true}}); }

uint32_t Number(std::string_view value, int32_t most) {
  // Text that is no number becomes -1 and fails the same test as a negative one. With a `most` of
  // 55, "55" passes and "56" throws.
  const int32_t number = ParseInt(value).value_or(-1);
  if (number < 0 || number > most) {
    throw BuildError("\"", value, "\" is no number from 0 to ", std::to_string(most));
  }
  return number;
}

void SetOption(DatabaseOptions& options, std::string_view key, std::string_view value) {
  const auto is = [&](std::string_view name) { return EqualsIgnoringCase(key, name); };
  // A lambda, so that the value is checked as a date only under the two date keys.
  const auto date = [&] { return CheckedValue({key, CardFieldType::kDate}, value); };
  if (is("IndexType")) {
    options.index_type = OneOf<int32_t>(value, {{"1", 1}, {"2", 2}});
  } else if (is("AdditionalTextIndex")) {
    options.additional_text_index = Flag(value);
  } else if (is("Packed")) {
    options.packed = Flag(value);
  } else if (is("FieldCount")) {
    options.field_count = Number(value, kCardFieldCount);
  } else if (is("TextStore")) {
    options.text_store = OneOf<TextStore>(value, {{"library", TextStore::kComponentLibraries},
                                                  {"zip", TextStore::kZipArchives},
                                                  {"none", TextStore::kNone}});
  } else if (is("BackReferences")) {
    options.back_references = OneOf<BackReferences>(
        value, {{"obr", BackReferences::kIndex}, {"tbl", BackReferences::kTable}});
  } else if (is("UpdateNumber")) {
    options.update_number = Number(value, INT32_MAX);
  } else if (is("Date")) {
    options.date = date();
  } else if (is("LastUpdateDate")) {
    options.last_update_date = date();
  } else {
    throw BuildError("there is no option \"", key, "\"");
  }
}

}  // namespace

// Sections go by their upper-case names, so that the writer's own values join them.
Settings ParseSettings(std::string_view source, std::string_view file) {
  const TIniFile ini = TIniFile::Parse(ParseText(source, file));
  Settings settings;
  for (const std::string& section : ini.Sections()) {
    for (const std::string& key : ini.Keys(section)) {
      // Sections whose names differ only in case share one map here.
      settings[ToUpper(section)][key] = ini.ReadString(section, key);
    }
  }
  return settings;
}

void ParseDatabaseSettings(std::string_view source, std::string_view file, Database& database) {
  database.settings = ParseSettings(source, file);
  // Taken out of the map, so that the options do not reach the database's ini file.
  const auto options = database.settings.extract("BUILDER");
  if (!options) return;
  for (const auto& [key, value] : options.mapped()) {
    try {
      SetOption(database.options, key, value);
    } catch (const BuildError& error) {
      // The key is in code page 1251 by now and `source` is still UTF-8, so it is turned back for
      // the search.
      throw BuildError(PlaceOfKey(file, source, ToUtf8(key)), error);
    }
  }
}

}  // namespace vrk::builder
