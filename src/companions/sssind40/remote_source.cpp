// An index on a xapian-tcpsrv.
#include <signal.h>

#include <atomic>

#include "companions/sssind40/source.h"

namespace vrk::sssind {
namespace {

/// For a connection, and for each answer.
std::atomic<unsigned> server_wait_ms = kDefaultServerWaitMs;

/// Xapian writes to its socket with write(2), and to survive that makes the whole process ignore
/// SIGPIPE. This keeps the signal from the host, and gives the host its own handling back.
class PipeSignalGuard {
 public:
  PipeSignalGuard() {
    ::sigemptyset(&pipe_);
    ::sigaddset(&pipe_, SIGPIPE);
    ::sigaction(SIGPIPE, nullptr, &host_action_);
    ::pthread_sigmask(SIG_BLOCK, &pipe_, &host_mask_);
  }
  PipeSignalGuard(const PipeSignalGuard&) = delete;
  PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

  ~PipeSignalGuard() {
    const timespec at_once{};
    ::sigtimedwait(&pipe_, nullptr, &at_once);
    ::sigaction(SIGPIPE, &host_action_, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &host_mask_, nullptr);
  }

 private:
  sigset_t pipe_;
  sigset_t host_mask_;
  struct sigaction host_action_;
};

class Server final : public Source {
 public:
  Server(std::string_view host, uint16_t port, std::string_view name)
      : host_(host), port_(port), name_(name), wait_ms_(server_wait_ms) {}

  Store Open() override {
    return Store(Xapian::Remote::open(host_, port_, wait_ms_, wait_ms_), name_);
  }

  void Access(const std::function<void()>& work) override {
    const PipeSignalGuard guard;
    work();
  }

 private:
  std::string host_;
  uint16_t port_;
  std::string name_;
  unsigned wait_ms_;
};

}  // namespace

void SetServerWait(unsigned milliseconds) { server_wait_ms = milliseconds; }

std::unique_ptr<Source> RemoteSource(std::string_view host, uint16_t port, std::string_view name) {
  return std::make_unique<Server>(host, port, name);
}

}  // namespace vrk::sssind
