// Running other programs, always from an argument list and never through a shell.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vrk {

/// A program, found on the search path, and its arguments, all in UTF-8.
using Command = std::vector<std::string>;

/// A stage that runs in this process, on a thread of its own. It is given the stream in pieces that
/// end with a zero byte, and then whatever follows the last one, and answers what to pass on.
using Filter = std::function<std::string(std::string_view piece)>;

using Stage = std::variant<Command, Filter>;

/// Asked every millisecond while programs run, whether to end them.
using GiveUp = std::function<bool()>;

struct RunOptions {
  std::string_view input;   ///< the standard input of the first stage
  std::string_view folder;  ///< the engine path of the folder to run in; empty for the current one
  std::chrono::seconds time_limit{120};
  GiveUp give_up;                      ///< may be empty
  uint64_t output_limit = UINT64_MAX;  ///< the most that the last stage may write
};

/// Runs the stages side by side, each reading what the one before writes, and answers what the
/// last one wrote. Nothing when any of them fails to start or fails. A program that outlasts the
/// time limit, writes past the output limit, or runs when `give_up` answers true is killed with
/// every process that it started, and the run fails.
std::optional<std::string> RunPipeline(std::span<const Stage> stages,
                                       const RunOptions& options = {});

inline std::optional<std::string> RunProgram(const Command& command,
                                             const RunOptions& options = {}) {
  const Stage stage = command;
  return RunPipeline({&stage, 1}, options);
}

}  // namespace vrk
