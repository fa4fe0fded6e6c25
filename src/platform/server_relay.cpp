#include "platform/server_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace vrk {
namespace {

using Clock = std::chrono::steady_clock;

/// How often the relay asks whether to give up while a client may be waiting.
constexpr std::chrono::milliseconds kStep{20};

/// A client waits for a server at most as long as the relay would wait to connect to it; after
/// this much more with nothing said, nobody waits on that connection.
constexpr std::chrono::seconds kIdleAfterWait{1};

/// What the relay holds for one side before it reads more from the other.
constexpr size_t kBufferLimit = 1 << 16;

bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

/// Reads what `from` has into `into`; false when it ended or failed.
bool Take(const Descriptor& from, std::string& into) {
  // Called with a full buffer only when `from` hung up or failed.
  if (into.size() >= kBufferLimit) return false;
  char bytes[kBufferLimit];
  const ssize_t size = ::recv(from.get(), bytes, kBufferLimit - into.size(), 0);
  if (size > 0) into.append(bytes, size);
  return size > 0 || (size < 0 && WouldBlock());
}

/// Writes what it can of `bytes` to `to`; false when that failed.
bool Give(const Descriptor& to, std::string& bytes) {
  const ssize_t size = ::send(to.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (size > 0) bytes.erase(0, size);
  return size >= 0 || WouldBlock();
}

short Wanted(const std::string& to_read_into, const std::string& to_write) {
  short events = 0;
  if (to_read_into.size() < kBufferLimit) events |= POLLIN;
  if (!to_write.empty()) events |= POLLOUT;
  return events;
}

}  // namespace

struct ServerRelay::Pair {
  Descriptor client;
  Descriptor server;
  bool connecting = true;
  Clock::time_point deadline;      ///< for the connection to the server
  Clock::time_point last_traffic;  ///< or the connection's start
  std::chrono::milliseconds wait;
  std::string to_server;
  std::string to_client;

  bool MayBeWaitedFor(Clock::time_point now) const {
    return connecting || now < last_traffic + wait + kIdleAfterWait;
  }

  /// False when the pair has ended.
  bool Step(short client_events, short server_events, Clock::time_point now) {
    if (client_events || server_events) last_traffic = now;
    if (connecting && server_events != 0) {
      int error = 0;
      socklen_t size = sizeof error;
      if (::getsockopt(server.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        return false;
      }
      connecting = false;
      server_events = 0;
    } else if (connecting && now >= deadline) {
      return false;
    }
    if ((client_events & (POLLIN | POLLHUP | POLLERR)) && !Take(client, to_server)) return false;
    if (!connecting && (server_events & (POLLIN | POLLHUP | POLLERR)) && !Take(server, to_client)) {
      static_cast<void>(Give(client, to_client));  // the server's last words
      return false;
    }
    if (!connecting && !to_server.empty() && !Give(server, to_server)) return false;
    return to_client.empty() || Give(client, to_client);
  }
};

ServerRelay::ServerRelay(std::function<bool()> give_up)
    : give_up_(std::move(give_up)),
      listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  sockaddr_in address = {.sin_family = AF_INET, .sin_port = 0};
  ::inet_pton(AF_INET, kAddress, &address.sin_addr);
  socklen_t size = sizeof address;
  if (!listener_ || !wake_ ||
      ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
      ::listen(listener_.get(), SOMAXCONN) != 0 ||
      ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

ServerRelay::~ServerRelay() {
  if (!thread_.joinable()) return;
  ending_ = true;
  const uint64_t one = 1;
  static_cast<void>(::write(wake_.get(), &one, sizeof one));
  thread_.join();
}

void ServerRelay::Aim(const SocketAddress& server, std::chrono::milliseconds wait) {
  const std::lock_guard lock(mutex_);
  server_ = server;
  wait_ = wait;
}

void ServerRelay::Serve() {
  std::vector<Pair> pairs;
  std::vector<pollfd> ready;
  while (!ending_) {
    Clock::time_point now = Clock::now();
    bool waited_for = false;
    ready = {{.fd = wake_.get(), .events = POLLIN}, {.fd = listener_.get(), .events = POLLIN}};
    for (const Pair& pair : pairs) {
      waited_for |= pair.MayBeWaitedFor(now);
      ready.push_back({.fd = pair.client.get(), .events = Wanted(pair.to_server, pair.to_client)});
      ready.push_back(
          {.fd = pair.server.get(),
           .events = pair.connecting ? short{POLLOUT} : Wanted(pair.to_client, pair.to_server)});
    }
    // A client that nobody keeps waiting needs no watch.
    const int timeout = waited_for ? static_cast<int>(kStep.count()) : -1;
    if (::poll(ready.data(), ready.size(), timeout) < 0 && errno != EINTR) return;
    std::vector<Pair> going;
    if (!give_up_()) {
      now = Clock::now();
      for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].Step(ready[2 + 2 * i].revents, ready[3 + 2 * i].revents, now)) {
          going.push_back(std::move(pairs[i]));
        }
      }
    }
    pairs = std::move(going);
    if (ready[1].revents & POLLIN) Accept(pairs);
  }
}

void ServerRelay::Accept(std::vector<Pair>& pairs) {
  for (;;) {
    Descriptor client(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!client) return;
    std::optional<SocketAddress> server;
    std::chrono::milliseconds wait;
    {
      const std::lock_guard lock(mutex_);
      server = server_;
      wait = wait_;
    }
    if (!server || give_up_()) continue;  // the client finds its connection ended
    Descriptor socket(
        ::socket(server->bytes.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket) continue;
    const bool connected = ::connect(socket.get(), server->get(), server->size) == 0;
    if (!connected && errno != EINPROGRESS) continue;
    const Clock::time_point now = Clock::now();
    pairs.push_back({.client = std::move(client),
                     .server = std::move(socket),
                     .connecting = !connected,
                     .deadline = now + wait,
                     .last_traffic = now,
                     .wait = wait});
  }
}

}  // namespace vrk
