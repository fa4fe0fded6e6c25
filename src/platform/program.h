// Running other programs, always from an argument list and never through a shell.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

/// A program, found on the search path, and its arguments, all in UTF-8.
using Command = std::vector<std::string>;

struct RunOptions {
  std::string_view input;   ///< the standard input of the first program
  std::string_view folder;  ///< the engine path of the folder to run in; empty for the current one
  std::chrono::seconds time_limit{120};
};

/// Runs the programs side by side, each reading what the one before writes, and answers what the
/// last one wrote. Nothing when any of them fails to start, fails, or outlasts the time limit.
std::optional<std::string> RunPipeline(std::span<const Command> commands,
                                       const RunOptions& options = {});

inline std::optional<std::string> RunProgram(const Command& command,
                                             const RunOptions& options = {}) {
  return RunPipeline({&command, 1}, options);
}

}  // namespace vrk
