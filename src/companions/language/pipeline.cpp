#include "companions/language/pipeline.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/descriptor.h"
#include "platform/spawn.h"

namespace vrk::language {
namespace {

using Clock = std::chrono::steady_clock;

/// No signal lands on the calling thread from now on: a write into a pipe whose reader died
/// fails with EPIPE there instead of raising SIGPIPE in the host.
void BlockSignals() {
  sigset_t all;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

bool WriteAll(const Descriptor& output, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(output.get(), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

/// A filter's thread: it hands the filter one segment at a time, whole and alone, and passes on
/// each answer; it ends with its neighbours. A read from a pipe brings any number of bytes, part of
/// a segment or several, as the stage before happened to write them and this thread to keep up. A
/// filter that saw the next segment beside the last words of one would decide on them otherwise
/// than it does when they end the stream, and a text would translate one way on an idle machine
/// and another on a busy one.
void Pump(const Filter& filter, Descriptor input, Descriptor output) try {
  BlockSignals();
  std::string pending;  ///< the start of a segment that has not ended yet, which holds no zero byte
  std::string block(64 * 1024, '\0');
  for (ssize_t count; (count = ::read(input.get(), block.data(), block.size())) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return;
    size_t start = 0, end = pending.size();
    pending.append(block, 0, count);
    for (; (end = pending.find('\0', end)) != pending.npos; start = ++end) {
      const std::string_view segment = std::string_view(pending).substr(start, end + 1 - start);
      if (!WriteAll(output, filter(segment))) return;
    }
    pending.erase(0, start);
  }
} catch (...) {
}

}  // namespace

/// The stages while they run: their processes and threads, the pipe into the first and the pipe
/// out of the last.
class StandingPipeline::Running {
 public:
  static std::unique_ptr<Running> Start(const std::vector<Stage>& stages) {
    auto running = std::make_unique<Running>();
    Channel first = Pipe();
    running->feed_ = std::move(first.to);
    Descriptor from = std::move(first.from);
    for (const Stage& stage : stages) {
      Channel next = Pipe();
      if (!from || !next.to || !running->Add(stage, std::move(from), std::move(next.to))) {
        return nullptr;
      }
      from = std::move(next.from);
    }
    running->output_ = std::move(from);
    return running->output_ ? std::move(running) : nullptr;
  }

  Running() = default;

  bool OwnedHere() const { return ::getpid() == owner_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

  /// Closing the first pipe ends every stage in turn; those that outstay a moment are killed.
  ~Running() {
    feed_.Close();
    output_.Close();
    if (!OwnedHere()) {
      // A forked copy of the host owns neither the processes nor the threads.
      for (std::thread& thread : filters_) thread.detach();
      return;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    for (const pid_t child : children_) Reap(child, deadline);
    for (std::thread& thread : filters_) thread.join();
  }

  /// The answers to the segments of `input`; nothing when the stages fail to give them in time.
  std::optional<std::string> Answer(std::string_view input, Clock::time_point deadline) {
    const size_t segments = std::ranges::count(input, '\0');
    if (segments == 0 || input.back() != '\0' || Pending()) return std::nullopt;
    bool written = false;
    std::thread writer([&] {
      BlockSignals();
      written = WriteAll(feed_, input);
    });
    std::optional<std::string> answer = Collect(segments, deadline);
    if (!answer) Kill();  // which frees a writer that the stages no longer read
    writer.join();
    return written ? answer : std::nullopt;
  }

 private:
  bool Add(const Stage& stage, Descriptor input, Descriptor output) {
    if (const Filter* filter = std::get_if<Filter>(&stage)) {
      filters_.emplace_back(Pump, *filter, std::move(input), std::move(output));
      return true;
    }
    const auto child =
        Spawn(std::get<Command>(stage), input.get(), output.get(), {.fresh_signals = true});
    if (child) children_.push_back(*child);
    return child.has_value();
  }

  /// Whether the last stage has written anything that no call asked for.
  bool Pending() const {
    pollfd ready{.fd = output_.get(), .events = POLLIN, .revents = 0};
    return ::poll(&ready, 1, 0) != 0;
  }

  std::optional<std::string> Collect(size_t segments, Clock::time_point deadline) {
    std::string answer;
    size_t ends = 0;
    std::string block(64 * 1024, '\0');
    while (ends < segments) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{.fd = output_.get(), .events = POLLIN, .revents = 0};
      const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
      if (polled < 0 && errno == EINTR) continue;
      if (polled <= 0) return std::nullopt;
      const ssize_t count = ::read(output_.get(), block.data(), block.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return std::nullopt;
      answer.append(block, 0, count);
      ends += std::count(block.begin(), block.begin() + count, '\0');
    }
    // More than was asked puts every later answer out of step.
    if (ends != segments || answer.back() != '\0') return std::nullopt;
    return answer;
  }

  void Kill() {
    for (const pid_t child : children_) ::kill(child, SIGKILL);
  }

  static void Reap(pid_t child, Clock::time_point deadline) {
    for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      const pid_t ended = ::waitpid(child, &status, WNOHANG);
      if (ended == child || (ended < 0 && errno != EINTR)) return;
      if (Clock::now() >= deadline) ::kill(child, SIGKILL);
    }
  }

  const pid_t owner_ = ::getpid();
  Descriptor feed_, output_;
  std::vector<pid_t> children_;
  std::vector<std::thread> filters_;
};

StandingPipeline::StandingPipeline(Maker stages) : stages_(std::move(stages)) {}

StandingPipeline::~StandingPipeline() = default;

std::optional<std::string> StandingPipeline::Run(std::string_view input,
                                                 std::chrono::seconds time_limit) {
  if (input.empty()) return "";
  const std::lock_guard lock(mutex_);
  // A forked copy of the host leaves the stages to the process that started them.
  if (running_ && !running_->OwnedHere()) static_cast<void>(running_.release());
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool fresh = running_ == nullptr;
    if (fresh) running_ = Running::Start(stages_());
    if (running_ == nullptr) return std::nullopt;
    std::optional<std::string> answer = running_->Answer(input, Clock::now() + time_limit);
    if (answer) return answer;
    running_.reset();
    if (fresh) break;
  }
  return std::nullopt;
}

void StandingPipeline::End() {
  const std::lock_guard lock(mutex_);
  running_.reset();
}

}  // namespace vrk::language
