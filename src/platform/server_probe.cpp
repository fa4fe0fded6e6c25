#include "platform/server_probe.h"

#include <netdb.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/descriptor.h"

namespace vrk {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a wait asks whether to go on.
constexpr std::chrono::milliseconds kStep{20};

/// More than a greeting takes.
constexpr size_t kGreetingLimit = 4096;

struct Addresses {
  Contact contact = Contact::kRefused;  ///< kAnswered when the name was found
  std::vector<SocketAddress> found;
};

Addresses Resolve(const std::string& host, const std::string& port, int flags) {
  const addrinfo hints = {.ai_flags = AI_NUMERICSERV | flags, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const int error = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
  if (error != 0) return {.contact = Contact::kSilent};
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, ::freeaddrinfo);
  Addresses addresses{.contact = Contact::kAnswered};
  for (const addrinfo* address = found; address; address = address->ai_next) {
    SocketAddress copy{.size = address->ai_addrlen};
    if (address->ai_addrlen > sizeof copy.bytes) continue;
    std::copy_n(reinterpret_cast<const char*>(address->ai_addr), address->ai_addrlen,
                reinterpret_cast<char*>(&copy.bytes));
    addresses.found.push_back(copy);
  }
  return addresses;
}

/// A lookup on a thread of its own, which the caller may stop waiting for: the resolver offers no
/// way to cut its own waits short.
class Lookup {
 public:
  Lookup(std::string host, std::string port) : state_(std::make_shared<State>()) {
    std::thread([state = state_, host = std::move(host), port = std::move(port)] {
      Addresses addresses = Resolve(host, port, 0);
      const std::lock_guard lock(state->mutex);
      state->addresses = std::move(addresses);
      state->done.notify_all();
    }).detach();
  }

  /// Nothing when `deadline` passed or `give_up` held first.
  std::optional<Addresses> Await(Clock::time_point deadline, const std::function<bool()>& give_up) {
    std::unique_lock lock(state_->mutex);
    while (!state_->addresses) {
      if (give_up() || Clock::now() >= deadline) return std::nullopt;
      state_->done.wait_for(lock, kStep);
    }
    return std::move(state_->addresses);
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Addresses> addresses;
  };

  std::shared_ptr<State> state_;  ///< shared with the thread, which may outlive the wait
};

Addresses LookUp(const std::string& host, uint16_t port, Clock::time_point deadline,
                 const std::function<bool()>& give_up) {
  const std::string service = std::to_string(port);
  // An address needs no resolver.
  Addresses numeric = Resolve(host, service, AI_NUMERICHOST);
  if (numeric.contact == Contact::kAnswered) return numeric;
  std::optional<Addresses> found = Lookup(host, service).Await(deadline, give_up);
  if (found) return *std::move(found);
  return {.contact = give_up() ? Contact::kGivenUp : Contact::kSilent};
}

/// Waits for `events` on `socket` until `deadline`: kAnswered stands for "they came".
Contact Await(const Descriptor& socket, short events, Clock::time_point deadline,
              const std::function<bool()>& give_up) {
  for (;;) {
    if (give_up()) return Contact::kGivenUp;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= std::chrono::milliseconds::zero()) return Contact::kSilent;
    pollfd ready = {.fd = socket.get(), .events = events};
    const int count = ::poll(&ready, 1, static_cast<int>(std::min(left, kStep).count()));
    if (count > 0) return Contact::kAnswered;
    if (count < 0 && errno != EINTR) return Contact::kRefused;
  }
}

/// Reads what the server has sent and ends the connection in order: closing on unread bytes would
/// reset it, which a server reports as an error.
bool TakeGreeting(const Descriptor& socket) {
  char bytes[kGreetingLimit];
  const ssize_t size = ::recv(socket.get(), bytes, sizeof bytes, 0);
  if (size <= 0) return false;
  static_cast<void>(::recv(socket.get(), bytes, sizeof bytes, 0));  // a greeting in two pieces
  ::shutdown(socket.get(), SHUT_WR);
  return true;
}

Contact ProbeAddress(const SocketAddress& address, Clock::time_point deadline,
                     const std::function<bool()>& give_up) {
  const Descriptor socket(
      ::socket(address.bytes.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket) return Contact::kRefused;
  if (::connect(socket.get(), address.get(), address.size) != 0) {
    if (errno != EINPROGRESS) return Contact::kRefused;
    const Contact connected = Await(socket, POLLOUT, deadline, give_up);
    if (connected != Contact::kAnswered) return connected;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      return Contact::kRefused;
    }
  }
  const Contact spoken = Await(socket, POLLIN, deadline, give_up);
  if (spoken != Contact::kAnswered) return spoken;
  return TakeGreeting(socket) ? Contact::kAnswered : Contact::kRefused;
}

}  // namespace

Probe ProbeServer(const std::string& host, uint16_t port, std::chrono::milliseconds wait,
                  const std::function<bool()>& give_up) {
  const Clock::time_point deadline = Clock::now() + wait;
  const Addresses addresses = LookUp(host, port, deadline, give_up);
  // A name that the resolver does not know, or not in time, is a server that does not answer.
  if (addresses.contact != Contact::kAnswered) return {.contact = addresses.contact};
  Probe probe;
  for (const SocketAddress& address : addresses.found) {
    probe.contact = ProbeAddress(address, deadline, give_up);
    if (probe.contact == Contact::kAnswered) probe.reached = address;
    if (probe.contact != Contact::kRefused) break;
  }
  return probe;
}

}  // namespace vrk
