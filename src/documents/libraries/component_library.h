// Reading of component libraries: single files that hold many named components.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/libraries/arj.h"
#include "documents/libraries/library_format.h"
#include "documents/streams.h"
#include "engine/result.h"
#include "platform/file.h"

namespace vrk {

inline constexpr Code kLibraryUnopenable = -1;
inline constexpr Code kLibraryLacksText = -2;
inline constexpr Code kLibraryDamaged = -3;
inline constexpr Code kLibraryOutputFailed = -4;
inline constexpr Code kLibraryOfOtherKind = -12;
inline constexpr Code kLibraryLacksComponent = -100;

/// One open library.
class ComponentLibrary {
 public:
  struct Entry {
    LibraryEntryHeader header;
    uint64_t data_offset;
  };

  /// The header must bear `tag` and, unless it is empty, `name`.
  static Result<std::optional<ComponentLibrary>> Open(std::string_view path, std::string_view tag,
                                                      std::string_view name = {});

  /// The first entry, or the first behind `after`, with exactly these names. An empty second name
  /// fits any.
  std::optional<Entry> FindComponent(std::string_view name, std::string_view second_name = {},
                                     const std::optional<Entry>& after = {}) const;

  /// The first entry with the file name of `pattern`; letter case and blanks do not count.
  std::optional<Entry> FindFile(std::string_view pattern) const;

  std::vector<std::string> ComponentNames() const;

  /// Hands the entry's stored file to `reader`, out of its arj archive where it lies in one, and
  /// answers whether there was such a file and the reader succeeded.
  bool Read(const Entry& entry, const std::function<bool(FileRange)>& reader,
            const ArjBounds& bounds = {}) const;

 private:
  explicit ComponentLibrary(File file) : file_(std::move(file)) {}

  std::optional<Entry> Next(const std::optional<Entry>& entry) const;

  File file_;
};

/// Names a component. Where both are given, the component name holds over the pattern.
struct ComponentName {
  std::string_view file_pattern;
  std::string_view component;
  std::string_view second_name;
};

/// Writes a component's stored file to `output`, which a failure leaves as it was. Tells the user
/// when there is no such component.
Code LibGetFile(std::string_view library_path, std::string_view tag, const ComponentName& name,
                std::string_view output);

/// Decompresses a component of a text library into `sink`. kLibraryUnopenable for any file that is
/// no such library, kLibraryLacksText, or kLibraryDamaged when the text did not arrive whole.
Code LibExtractFile(std::string_view library_path, std::string_view component, const ByteSink& sink,
                    const ArjBounds& bounds = {});

}  // namespace vrk
