#include "platform/module.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "platform/cp1251.h"
#include "platform/file.h"
#include "platform/path.h"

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

}  // namespace

std::optional<Module> Module::Load(std::string_view name, std::string* error) {
  if (void* handle = ::dlopen(LibraryPath(name).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    return Module(handle);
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
