// Puts several new files in place, one after another, so that all of them change or none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/temporary.h"

namespace vrk::sssind {

/// Each new file is written whole beside its target before anything is renamed, and so is a copy
/// of each old file but the last, so that undoing the first renames takes only renames too.
class FileSwitch {
 public:
  /// Writes `bytes` beside `target` and syncs them; false when that fails.
  [[nodiscard]] bool Stage(std::string_view target, std::string_view bytes);

  /// Takes a file that was written beside `target` already; false when it cannot be synced.
  [[nodiscard]] bool Stage(std::string_view target, TemporaryFile file);

  /// Renames the staged files over their targets in the order in which they were staged. When one
  /// fails, those before it are put back as they were, dates and all, and the answer is false.
  [[nodiscard]] bool Commit();

 private:
  struct Step {
    std::string target;
    TemporaryFile file;
  };

  /// What stood at a target before it was replaced: a copy of it, or nothing.
  struct Kept {
    std::optional<TemporaryFile> copy;
  };

  static std::optional<Kept> Keep(const std::string& target);
  static void PutBack(const std::string& target, Kept& kept);

  std::vector<Step> steps_;
};

}  // namespace vrk::sssind
