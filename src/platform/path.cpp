#include "platform/path.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

bool IsAbsolute(std::string_view path) { return !path.empty() && IsSeparator(path.front()); }

bool Exists(const std::string& native) {
  struct stat status;
  return ::lstat(native.c_str(), &status) == 0;
}

/// How the folder `native_folder` (empty, or ending in a slash) spells its entry `name`. Of several
/// spellings the smallest wins, so that the answer does not depend on the order of the scan.
std::string SpellingOnDisk(const std::string& native_folder, std::string_view name) {
  const std::string exact = ToUtf8(name);
  if (Exists(native_folder + exact)) return exact;
  std::optional<std::string> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(native_folder + ".", error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = it->path().filename();
    if (entry.size() != exact.size() || (found && *found < entry)) continue;
    if (EqualsIgnoringCase(TryFromUtf8(entry).value_or(""), name)) found = std::move(entry);
  }
  return found.value_or(exact);
}

template <typename Spell>
std::string JoinNativeSteps(std::string_view path, Spell spell) {
  std::string native = IsAbsolute(path) ? "/" : "";
  for (const std::string_view step : Split(path, kSeparators)) {
    if (!native.empty() && native.back() != '/') native += '/';
    native += spell(native, step);
  }
  return native;
}

std::string CurrentFolder() {
  std::error_code error;
  return TryFromUtf8(std::filesystem::current_path(error).native()).value_or("");
}

std::string WithoutDotSteps(std::string_view path) {
  std::vector<std::string_view> steps;
  for (const std::string_view step : Split(path, kSeparators)) {
    if (step == ".." && !steps.empty() && steps.back() != "..") {
      steps.pop_back();
    } else if (step != "." && !(step == ".." && IsAbsolute(path))) {
      steps.push_back(step);
    }
  }
  std::string plain = IsAbsolute(path) ? "\\" : "";
  for (const std::string_view step : steps) plain = JoinPath(plain, step);
  if (plain.empty()) plain = ".";
  return !path.empty() && IsSeparator(path.back()) ? WithSeparator(plain) : plain;
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  if (path.size() >= 2 && path[1] == ':') parts.drive = path.substr(0, 2);
  path.remove_prefix(parts.drive.size());
  parts.folder = path.substr(0, path.find_last_of(kSeparators) + 1);
  path.remove_prefix(parts.folder.size());
  parts.name = path.substr(0, path.rfind('.'));
  parts.extension = path.substr(parts.name.size());
  return parts;
}

std::string_view FolderOf(std::string_view path) {
  const PathParts parts = SplitPath(path);
  return path.substr(0, parts.drive.size() + parts.folder.size());
}

std::string_view FileNameOf(std::string_view path) { return path.substr(FolderOf(path).size()); }

std::string WithExtension(std::string_view path, std::string_view extension) {
  path.remove_suffix(SplitPath(path).extension.size());
  return Concat(path, extension);
}

std::string WithSeparator(std::string_view folder) {
  return Concat(folder, folder.empty() || IsSeparator(folder.back()) ? "" : "\\");
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return Concat(WithSeparator(folder), name);
}

std::string FullPath(std::string_view path, std::string_view folder) {
  std::string full(path);
  if (!IsAbsolute(full)) full = JoinPath(folder, full);
  if (!IsAbsolute(full)) full = JoinPath(CurrentFolder(), full);
  return WithoutDotSteps(full);
}

std::string ExactNativePath(std::string_view path) {
  // The steps are joined as JoinNativeSteps joins them, and converted at once: this is asked for
  // every file that a search looks at.
  std::string joined = IsAbsolute(path) ? "/" : "";
  bool after_separator = false;
  for (const char c : path) {
    if (IsSeparator(c)) {
      after_separator = true;
      continue;
    }
    if (after_separator && !joined.empty() && joined.back() != '/') joined += '/';
    after_separator = false;
    joined += c;
  }
  return ToUtf8(joined);
}

std::string NativePath(std::string_view path) {
  const std::string exact = ExactNativePath(path);
  return Exists(exact) ? exact : JoinNativeSteps(path, SpellingOnDisk);
}

}  // namespace vrk
