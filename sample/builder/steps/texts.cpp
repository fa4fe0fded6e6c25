// The texts of the acts with their attached forms, and the marks on the cards that announce them.
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <random>
#include <thread>

#include "builder/error.h"
#include "builder/output.h"
#include "builder/steps/steps.h"
#include "builder/text_volume.h"
#include "documents/texts/dated_versions.h"
#include "documents/texts/formats.h"
#include "documents/texts/stored_texts.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::builder {
namespace {

using enum TextEntry;

/// A record stores Slush as a text, so a mark that says nothing must not be a zero byte.
constexpr char kNoMark = '-';
constexpr char kPlainMark = '0', kXmlMark = '3', kFormMark = kFormMarks[0].mark;

const std::map<std::string_view, TextEntry> kEntryOfExtension = {{kXmlExtension, kText},
                                                                 {".bi", kBinaryForm},
                                                                 {".bc", kCalculationForm},
                                                                 {".sdt", kVersionList},
                                                                 {".ks", kDatedText}};

using Entries = std::map<TextEntry, std::string>;

std::string PlainText(std::string_view source) {
  std::string text;
  for (const TextLine& line : LinesOf(source)) text.append(line.text) += '\n';
  return WithHiddenTextMarks(text);
}

Entries EntriesOf(const Act& act, bool in_zip) {
  Entries entries;
  if (!act.text.empty()) entries[kText] = PlainText(act.text);
  for (const auto& [extension, bytes] : act.attachments) {
    const auto known = kEntryOfExtension.find(extension);
    if (known == kEntryOfExtension.end())
      throw BuildError("an act has no file of the kind ", extension);
    entries[known->second] = bytes;
  }
  if (!in_zip && entries.contains(kBinaryForm)) entries.erase(kText);  // they share one name
  return entries;
}

/// The engine delivers the dated text while the card bears the date of the version in force.
void DateVersion(Act& act, std::string_view list) {
  const std::optional<std::string> version = GetTextVersionToday(list, Today());
  if (!version) return;
  while (act.Values("D_updT").size() < kDatedTextUpdate) act.Add("D_updT", "");
  if (act.Values("D_updT").size() == kDatedTextUpdate)
    act.AddVerbatim("D_updT", DateOfVersion(*version));
}

void MarkFormats(Act& act, const Entries& entries, bool has_xml) {
  const auto mark = [&](TextEntry entry, char value) {
    return entries.contains(entry) ? value : kNoMark;
  };
  const FormatMarks marks = {.valid = FormatMarks::kValid,
                             .dated = mark(kVersionList, FormatMarks::kDated),
                             .text = mark(kText, has_xml ? kXmlMark : kPlainMark),
                             .unused1 = kNoMark,
                             .binary = mark(kBinaryForm, kFormMark),
                             .unused2 = kNoMark,
                             .calculation = mark(kCalculationForm, kFormMark)};
  if (entries.contains(kVersionList)) {
    if (marks.text != kXmlMark || !entries.contains(kDatedText)) {
      throw BuildError("dated versions need the files .xml, .sdt and .ks");
    }
    DateVersion(act, entries.at(kVersionList));
  }
  act.AddDefault("Slush", FieldText(BytesOf(marks)));
}

void AddToVolume(Act& act, bool in_zip, Files& volume) {
  const std::string reg_num(act.Value("Reg_num"));
  try {
    const WithBody body(act);
    Entries entries = EntriesOf(*body, in_zip);
    if (!entries.empty()) MarkFormats(act, entries, body->attachments.contains(kXmlExtension));
    for (auto& [entry, bytes] : entries) {
      const std::string name = TextEntryName(reg_num, entry, in_zip);
      if (!volume.emplace(name, std::move(bytes)).second)
        throw BuildError("another act has the entry ", name);
    }
  } catch (const BuildError& error) {
    throw BuildError("act " + reg_num, error);
  }
}

/// The one that the settings give; otherwise a new one, which is added to them.
std::string ArchivePassword(Settings& settings) {
  constexpr char kKey[] = "ArchivePassword";
  for (const auto& [key, value] : settings["KEYS"]) {
    if (EqualsIgnoringCase(key, kKey)) return value;
  }
  std::random_device random;
  return settings["KEYS"][kKey] = std::to_string(random()) + std::to_string(random());
}

void RemoveVolumes(std::string_view folder, std::string_view name) {
  for (const std::string& file : ListFolder(folder)) {
    const bool is_volume =
        file.starts_with(Concat(name, ".")) && ParseInt(file.substr(name.size() + 1));
    if (is_volume) CheckWritten(RemoveFile(JoinPath(folder, file)), file);
  }
}

/// What one volume adds to the counts of the bank block.
struct VolumeWritten {
  uint32_t archives = 0;
  uint32_t texts = 0;
};

/// Volumes written side by side: each reads, packs and writes the texts of its own acts.
constexpr unsigned kMaxVolumeWriters = 8;

/// Calls `write` with each of the numbers 0 to `count` - 1 on a few threads. The error of the
/// first volume that fails goes to the caller, as if they had been written one after the other.
template <typename Write>
void ForEachVolume(size_t count, const Write& write) {
  std::atomic<size_t> next = 0;
  std::vector<std::exception_ptr> errors(count);
  const auto take = [&] {
    for (size_t index; (index = next++) < count;) {
      try {
        write(index);
      } catch (...) {
        errors[index] = std::current_exception();
      }
    }
  };
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxVolumeWriters);
  std::vector<std::thread> writers(std::min<size_t>(count, cores));
  for (std::thread& writer : writers) writer = std::thread(take);
  for (std::thread& writer : writers) writer.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace

void WriteTexts(DatabaseJob& job) {
  const std::string_view name = SplitPath(job.paths.base).name;
  RemoveVolumes(job.paths.text_folder, name);
  if (job.database.options.text_store == TextStore::kNone) return;
  const bool in_zip = job.database.options.text_store == TextStore::kZipArchives;
  job.bank.texts_in_zip = in_zip;

  std::map<uint32_t, std::vector<Act*>> acts_of_volume;
  uint32_t record = 0;
  for (Act& act : job.database.acts) acts_of_volume[TextVolumeOf(++record)].push_back(&act);
  const std::vector<std::pair<uint32_t, std::vector<Act*>>> volumes(acts_of_volume.begin(),
                                                                    acts_of_volume.end());

  std::mutex password_mutex;
  const auto password = [&] {
    const std::lock_guard lock(password_mutex);
    return ArchivePassword(job.whole.installation.settings);
  };
  std::vector<VolumeWritten> written(volumes.size());
  ForEachVolume(volumes.size(), [&](size_t index) {
    const auto& [number, acts] = volumes[index];
    Files volume;
    for (Act* const act : acts) AddToVolume(*act, in_zip, volume);
    if (volume.empty()) return;
    const std::string path = Concat(job.paths.text_folder, name, ".", std::to_string(number));
    if (in_zip) {
      WriteZipArchive(path, volume, password());
      const auto is_text = [](const auto& entry) {
        return SplitPath(entry.first).extension.empty();
      };
      written[index] = {.archives = 1,
                        .texts = static_cast<uint32_t>(std::ranges::count_if(volume, is_text))};
    } else {
      WriteFile(path, ComponentLibraryOf(volume));
    }
  });
  for (const VolumeWritten& volume : written) {
    job.bank.archive_count += volume.archives;
    job.bank.text_count += volume.texts;
  }
}

}  // namespace vrk::builder
