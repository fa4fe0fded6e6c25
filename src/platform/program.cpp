#include "platform/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <future>
#include <thread>

#include "platform/descriptor.h"
#include "platform/path.h"
#include "platform/spawn.h"

namespace vrk {
namespace {

using Clock = std::chrono::steady_clock;

// The two ends of a pipeline are files in memory. Unlike pipes they never fill up, so the caller
// has nothing to feed or drain, and a program that dies cannot raise SIGPIPE in the host.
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

Channel ChannelInto(const Descriptor& file) {
  return {Descriptor(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0)), Descriptor()};
}

/// When to end the programs of a run.
struct Ending {
  Clock::time_point deadline;
  GiveUp give_up;

  bool Due() const { return Clock::now() >= deadline || (give_up && give_up()); }
};

/// Waits for the child, polling `ending`, and answers whether it ended well. A child that is due
/// to end is killed with its process group, and has not ended well whatever it answers.
bool Finish(pid_t child, const Ending& ending) {
  bool killed = false;
  for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    if (!killed && ending.Due()) {
      ::kill(-child, SIGKILL);
      killed = true;
    }
  }
}

bool WriteAll(const Descriptor& output, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(output.get(), bytes.data(), bytes.size());
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

/// The body of a filter's thread. It ends when its neighbours do, and then closes both ends.
bool Pump(Filter filter, Descriptor input, Descriptor output) try {
  // Neither SIGPIPE from a reader that died nor any signal of the host's may land on this thread.
  sigset_t all;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, nullptr);

  std::string pending;
  std::string block(64 * 1024, '\0');
  for (ssize_t count; (count = ::read(input.get(), block.data(), block.size())) != 0;) {
    if (count < 0) return false;
    pending.append(block, 0, count);
    const size_t whole = pending.rfind('\0') + 1;
    if (!WriteAll(output, filter({pending.data(), whole}))) return false;
    pending.erase(0, whole);
  }
  return WriteAll(output, filter(pending));
} catch (...) {
  return false;
}

/// The stages that have been started.
class Running {
 public:
  bool Add(const Stage& stage, Descriptor input, Descriptor output, std::string_view folder) {
    if (const Filter* filter = std::get_if<Filter>(&stage)) {
      filters_.push_back(
          std::async(std::launch::async, Pump, *filter, std::move(input), std::move(output)));
      return true;
    }
    const auto child = Spawn(std::get<Command>(stage), input.get(), output.get(),
                             {.folder = folder, .own_group = true});
    if (child) children_.push_back(*child);
    return child.has_value();
  }

  /// Waits for all, and answers whether all ended well.
  bool FinishAll(const Ending& ending) {
    bool succeeded = true;
    for (const pid_t child : children_) succeeded &= Finish(child, ending);
    for (std::future<bool>& filter : filters_) succeeded &= filter.get();
    return succeeded;
  }

 private:
  std::vector<pid_t> children_;
  std::vector<std::future<bool>> filters_;
};

}  // namespace

std::optional<std::string> RunPipeline(std::span<const Stage> stages, const RunOptions& options) {
  Running running;
  Descriptor input = MemoryFile(options.input);
  const Descriptor output = MemoryFile({});
  bool started = input && output;
  for (const Stage& stage : stages) {
    if (!started) break;
    Channel next = &stage == &stages.back() ? ChannelInto(output) : Pipe();
    started = next.to && running.Add(stage, std::move(input), std::move(next.to), options.folder);
    input = std::move(next.from);
  }
  input.Close();
  const auto written_past_limit = [&] {
    struct stat status {};
    return ::fstat(output.get(), &status) == 0 &&
           static_cast<uint64_t>(status.st_size) > options.output_limit;
  };
  const Ending ending = {.deadline = Clock::now() + options.time_limit, .give_up = [&] {
                           return written_past_limit() || (options.give_up && options.give_up());
                         }};
  const bool succeeded = running.FinishAll(ending);
  return started && succeeded && !written_past_limit() ? ContentOf(output) : std::nullopt;
}

}  // namespace vrk
