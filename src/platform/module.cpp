#include "platform/module.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/cp1251.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

/// The data shipped beside the engine are short lists that people keep: a few kilobytes each. A
/// file far beyond that is no list of ours, and reading it whole would cost seconds and memory.
constexpr uint64_t kCompanionDataLimit = 8 << 20;

fs::path NativeProgramPath() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored);
}

/// The folder of the file that this code is mapped from. The kernel knows it by its full name,
/// whereas the loader may remember a path relative to a folder that the host has since left.
fs::path FindOwnFolder() {
  const auto address = reinterpret_cast<uintptr_t>(&FindOwnFolder);
  std::ifstream maps("/proc/self/maps");
  uintptr_t begin = 0, end = 0;
  char dash = 0;
  for (std::string rest; maps >> std::hex >> begin >> dash >> end && std::getline(maps, rest);) {
    const size_t name = rest.find('/');
    if (begin <= address && address < end && name != rest.npos) {
      return fs::path(rest.substr(name)).parent_path();
    }
  }
  return "/";
}

fs::path BesideEngine(std::string_view name) {
  static const fs::path folder = FindOwnFolder();
  return folder / ToUtf8(FileNameOf(name));
}

fs::path LibraryPath(std::string_view name) { return BesideEngine(WithExtension(name, ".so")); }

/// Which file a path leads to; nothing when it is no regular file. The loader would wait without
/// end in opening a pipe, so the file is opened here without waiting and asked what it is.
std::optional<std::pair<dev_t, ino_t>> RegularFileAt(const fs::path& path) {
  const std::optional<File> file = File::OpenNative(path.c_str());
  if (!file) return std::nullopt;
  struct stat status;
  if (::fstat(file->descriptor(), &status) != 0) return std::nullopt;
  return std::pair(status.st_dev, status.st_ino);
}

}  // namespace

std::optional<Module> Module::Load(std::string_view name, std::string* error) {
  const fs::path path = LibraryPath(name);
  // The loader must be given the path itself, not a descriptor's name: a library finds the
  // libraries that it needs by the folder of its path, and the loader knows loaded libraries by
  // their paths. So the file is asked before and after, and a library whose file another took
  // the place of in between is unloaded unused. A pipe put there in that instant would still hold
  // the loader, but only one who may write the engine's own folder can do that.
  const auto before = RegularFileAt(path);
  if (!before) {
    if (error != nullptr) *error = FromUtf8(Concat(path.native(), ": no regular file"));
    return std::nullopt;
  }
  if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    Module module(handle);
    if (RegularFileAt(path) == before) return module;
    if (error != nullptr) *error = FromUtf8(Concat(path.native(), ": replaced while loading"));
    return std::nullopt;
  }
  const char* reason = ::dlerror();
  if (error != nullptr && reason != nullptr) *error = FromUtf8(reason);
  return std::nullopt;
}

bool Module::Exists(std::string_view name) {
  std::error_code ignored;
  return fs::is_regular_file(LibraryPath(name), ignored);
}

void Module::Unload::operator()(void* handle) const { ::dlclose(handle); }

void* Module::FindAddress(const char* entry) const { return ::dlsym(handle_.get(), entry); }

std::optional<std::string> ReadCompanionData(std::string_view name) {
  const std::optional<File> file = File::OpenNative(BesideEngine(name).c_str());
  return file ? file->ReadAll(kCompanionDataLimit) : std::nullopt;
}

std::string GetProgramPath() { return FromUtf8(NativeProgramPath().native()); }

}  // namespace vrk
