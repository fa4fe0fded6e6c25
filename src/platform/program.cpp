#include "platform/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/descriptor.h"
#include "platform/path.h"

namespace vrk {
namespace {

using Clock = std::chrono::steady_clock;

// The two ends of a pipeline are files in memory. Unlike pipes they never fill up, so there is
// nothing to pump and a program that dies cannot raise SIGPIPE in the host.
Descriptor MemoryFile(std::string_view content) {
  Descriptor file(::memfd_create("vrk_bd", MFD_CLOEXEC));
  const ssize_t written = ::pwrite(file.get(), content.data(), content.size(), 0);
  return written == std::ssize(content) ? std::move(file) : Descriptor();
}

std::optional<std::string> ContentOf(const Descriptor& file) {
  const off_t size = ::lseek(file.get(), 0, SEEK_END);
  if (size < 0) return std::nullopt;
  std::string content(size, '\0');
  if (::pread(file.get(), content.data(), size, 0) != size) return std::nullopt;
  return content;
}

std::optional<pid_t> Start(const Command& command, int input, int output, std::string_view folder) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const std::string native_folder = NativePath(folder);

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, native_folder.c_str());
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, arguments[0], &actions, nullptr, &arguments[0], environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(child) : std::nullopt;
}

/// Waits for the child, killing it at the deadline, and answers whether it ended well.
bool Finish(pid_t child, Clock::time_point deadline) {
  for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    if (Clock::now() >= deadline) ::kill(child, SIGKILL);
  }
}

}  // namespace

std::optional<std::string> RunPipeline(std::span<const Command> commands,
                                       const RunOptions& options) {
  Descriptor input = MemoryFile(options.input);
  const Descriptor output = MemoryFile({});
  if (!input || !output) return std::nullopt;

  std::vector<pid_t> children;
  for (const Command& command : commands) {
    const bool last = &command == &commands.back();
    int ends[2] = {-1, -1};
    if (!last && ::pipe2(ends, O_CLOEXEC) != 0) break;
    Descriptor next_input(ends[0]);
    const Descriptor to_next(ends[1]);
    const auto child = Start(command, input.get(), (last ? output : to_next).get(), options.folder);
    if (!child) break;
    children.push_back(*child);
    input = std::move(next_input);
  }
  input.Close();

  bool succeeded = children.size() == commands.size();
  const Clock::time_point deadline = Clock::now() + options.time_limit;
  for (const pid_t child : children) succeeded &= Finish(child, deadline);
  return succeeded ? ContentOf(output) : std::nullopt;
}

}  // namespace vrk
