/*
 * Reads a source folder into an Installation. Entries of the top folder are told apart by name,
 * and the remaining folders go to a DatabaseReader, which takes the acts first and then the
 * settings and attachments. An act keeps only its card in memory: a callback reads its files again
 * on demand, so they must stay in place and unchanged until the last step that needs them.
 */
#include "builder/source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>

#include "builder/error.h"
#include "builder/parse_act.h"
#include "builder/parse_settings.h"
#include "engine/words.h"

namespace vrk::builder {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsName = "settings.ini";
constexpr std::string_view kReferenceBookName = "reference.ini";
constexpr std::string_view kCommonFolderName = "common";
constexpr std::string_view kActExtension = ".txt";
constexpr std::string_view kAdditionalTextExtension = ".dop";

// Path bytes are taken as UTF-8 and turned into the code page of the other strings.
std::string Shown(const fs::path& path) { return FromUtf8(path.native()); }

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // On Linux a folder can be opened as a stream, so the kind of file is checked as well.
  if (!fs::is_regular_file(path) || !file) throw BuildError(Shown(path), ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

/// In byte order, and without hidden ones.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::path& entry : fs::directory_iterator(folder)) names.push_back(entry.filename());
  std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
  // The iterator has no set order; sorting gives the acts the same record numbers on each run.
  std::ranges::sort(names);
  return names;
}

/// The files of an act, which are read again whenever a step needs its text.
struct BodyFiles {
  fs::path act;
  std::optional<fs::path> additional_text;
  std::vector<fs::path> attachments;

  Act Read() const {
    Act body;
    // The card is parsed again and dropped; only the text is kept.
    body.text = ParseAct(ReadFile(act), Shown(act)).text;
    if (additional_text) {
      body.additional_text = ParseText(ReadFile(*additional_text), Shown(*additional_text));
    }
    for (const fs::path& path : attachments) {
      body.attachments[Shown(path.extension())] = ReadFile(path);
    }
    return body;
  }
};

/// Gathers the files of one database's folder. The acts keep their cards in memory; their texts
/// and files are checked here and read again one act at a time by the steps that need them.
class DatabaseReader {
 public:
  DatabaseReader(fs::path folder, uint16_t number)
      : folder_(std::move(folder)), database_{.number = number} {}

  // Uses up the reader, since the database is moved out at the end. Two passes are needed because
  // 1.dop sorts before 1.txt, and an attachment can find its act only once that is entered in
  // act_of_stem_.
  Database Read() && {
    const std::vector<std::string> names = NamesIn(folder_);
    for (const std::string& name : names) {
      if (name.ends_with(kActExtension)) ReadAct(folder_ / name);
    }
    for (const std::string& name : names) {
      const fs::path path = folder_ / name;
      if (name == kSettingsName) {
        ParseDatabaseSettings(ReadFile(path), Shown(path), database_);
      } else if (!name.ends_with(kActExtension)) {
        ReadAttachment(path);
      }
    }
    return std::move(database_);
  }

 private:
  void ReadAct(const fs::path& path) {
    const std::string source = ReadFile(path);
    Act act = ParseAct(source, Shown(path));
    // Compared in the form that LowerFirstWord gives, which link targets take too when the back
    // references are written.
    const std::string key = LowerFirstWord(act.Value("Reg_num"));
    // On a clash emplace changes nothing, and `holder` is the act read earlier, which the message
    // names.
    const auto [holder, fresh] = file_of_reg_num_.emplace(key, Shown(path.filename()));
    if (key.empty() || !fresh) {
      throw BuildError(PlaceOfKey(Shown(path), source, "Reg_num"), ": ",
                       fresh ? "an act needs a Reg_num" : holder->second + " has this Reg_num too");
    }
    // Shared by the callback and the list, so the callback sees the files that ReadAttachment adds
    // later.
    const auto files = std::make_shared<BodyFiles>(BodyFiles{.act = path});
    act.text.clear();
    act.text.shrink_to_fit();
    act.read_body = [files] { return files->Read(); };
    files_of_act_.push_back(files);
    // The size is the act's index, as the act itself is added only on the next line.
    act_of_stem_.emplace(path.stem(), database_.acts.size());
    database_.acts.push_back(std::move(act));
  }

  void ReadAttachment(const fs::path& path) {
    // A7.xml goes with the act of A7.txt.
    const auto owner = act_of_stem_.find(path.stem());
    if (owner == act_of_stem_.end()) throw BuildError(Shown(path), ": belongs to no act");
    BodyFiles& files = *files_of_act_[owner->second];
    const std::string contents = ReadFile(path);
    if (path.extension() == kAdditionalTextExtension) {
      // Called for its exceptions alone; the converted text is dropped.
      ParseText(contents, Shown(path));
      files.additional_text = path;
    } else {
      files.attachments.push_back(path);
    }
  }

  fs::path folder_;
  Database database_;
  std::unordered_map<std::string, std::string> file_of_reg_num_;
  std::unordered_map<std::string, size_t> act_of_stem_;
  std::vector<std::shared_ptr<BodyFiles>> files_of_act_;  ///< by the acts' places
};

Files ReadCommonFiles(const fs::path& folder) {
  Files files;
  for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
    // Folders themselves are skipped, so an empty one leaves no trace.
    if (!fs::is_directory(path)) files[Shown(path.lexically_relative(folder))] = ReadFile(path);
  }
  return files;
}

Database ReadDatabase(const fs::path& folder) {
  const int32_t number = ParseInt(folder.filename().native()).value_or(-1);
  // A name that is no number is -1 here and fails along with 65536.
  if (!std::in_range<uint16_t>(number)) {
    throw BuildError(Shown(folder), ": a folder is named by its database number, 0 to 65535");
  }
  return DatabaseReader(folder, number).Read();
}

}  // namespace

Installation ReadSource(const fs::path& folder) {
  Installation installation;
  for (const std::string& name : NamesIn(folder)) {
    const fs::path path = folder / name;
    if (name == kSettingsName) {
      installation.settings = ParseSettings(ReadFile(path), Shown(path));
    } else if (name == kReferenceBookName) {
      installation.reference_book = ParseReferenceBook(ReadFile(path), Shown(path));
    } else if (name == kCommonFolderName) {
      installation.common_files = ReadCommonFiles(path);
    } else if (fs::is_directory(path)) {
      installation.databases.push_back(ReadDatabase(path));
    }
  }
  // By number, not by name: in byte order "10" stands before "9". Equal numbers keep the order of
  // their names.
  std::ranges::stable_sort(installation.databases, {}, &Database::number);
  return installation;
}

}  // namespace vrk::builder
