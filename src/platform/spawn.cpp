/*
 * Makes pipes and starts programs on given descriptors, reporting failure as empty descriptors or
 * an empty optional. Nothing here waits for a started child, so reaping the returned pid is left
 * to the caller.
 */
#include "platform/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/path.h"

namespace vrk {

Channel Pipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {Descriptor(), Descriptor()};
  // pipe2 gives the reading end first, while Channel lists the writing end first, hence the swap.
  return {Descriptor(ends[1]), Descriptor(ends[0])};
}

std::optional<pid_t> Spawn(const Command& command, int input, int output,
                           const SpawnOptions& options) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const std::string native_folder = NativePath(options.folder);

  // The child carries these actions out in order before it runs the program. The copies that dup2
  // makes lose the close-on-exec mark, so the streams stay open there while the pipe's original
  // ends close.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!options.folder.empty()) {
    ::posix_spawn_file_actions_addchdir_np(&actions, native_folder.c_str());
  }
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  short flags = 0;
  if (options.own_group) {
    // Group 0 stands for the child's own pid, so the returned pid names the group too.
    flags |= POSIX_SPAWN_SETPGROUP;
    ::posix_spawnattr_setpgroup(&attributes, 0);
  }
  // Blocked and ignored signals would otherwise pass through exec to the program.
  if (options.fresh_signals) {
    sigset_t none, all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    flags |= POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  }
  ::posix_spawnattr_setflags(&attributes, flags);
  pid_t child = 0;
  const int error =
      ::posix_spawnp(&child, arguments[0], &actions, &attributes, &arguments[0], environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace vrk
