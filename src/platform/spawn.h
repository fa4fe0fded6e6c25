// Starting one program with its standard streams joined to descriptors of ours.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/program.h"

namespace vrk {

/// What a stage writes to, and where the next one reads that.
struct Channel {
  Descriptor to, from;
};

/// A pipe whose ends stay out of programs that are started; empty ends when none can be had.
Channel Pipe();

struct SpawnOptions {
  std::string_view folder;  ///< the engine path of the folder to run in; empty for the current one
  bool own_group = false;   ///< lead a process group of its own, to be ended with all it starts
  bool fresh_signals = false;  ///< start with the signals as a new process has them
};

/// Starts the program from the search path, reading `input`, writing `output`, with its errors
/// thrown away. Nothing when it cannot start.
std::optional<pid_t> Spawn(const Command& command, int input, int output,
                           const SpawnOptions& options = {});

}  // namespace vrk
