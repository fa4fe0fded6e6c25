// Companion libraries, loaded at run time from the engine's own folder and from nowhere else.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Marks an entry of a companion library.
#define VRK_COMPANION_API extern "C" __attribute__((visibility("default")))

namespace vrk {

/// One loaded library, unloaded with this object.
class Module {
 public:
  /// Loads "name.so" for "name.dll". When that fails, `error` receives the system's reason.
  static std::optional<Module> Load(std::string_view name, std::string* error = nullptr);

  /// Whether the engine's folder holds that library.
  static bool Exists(std::string_view name);

  /// The entry of that name, valid while the module is loaded; null when there is none.
  template <typename Function>
  Function* Find(const char* entry) const {
    return reinterpret_cast<Function*>(FindAddress(entry));
  }

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  explicit Module(void* handle) : handle_(handle) {}
  void* FindAddress(const char* entry) const;

  std::unique_ptr<void, Unload> handle_;
};

/// The content of a data file that is shipped beside the engine; nothing when it is no regular
/// file of a sane size.
std::optional<std::string> ReadCompanionData(std::string_view name);

/// The full path of the host program; empty when the system does not tell.
std::string GetProgramPath();

}  // namespace vrk
