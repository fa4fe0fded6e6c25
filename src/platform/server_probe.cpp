#include "platform/server_probe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/descriptor.h"

namespace vrk {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a wait asks whether to go on.
constexpr std::chrono::milliseconds kStep{20};

/// More than a greeting takes.
constexpr size_t kGreetingLimit = 4096;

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

Contact ProbeAddress(const addrinfo& address, const ContactTimes& times,
                     const std::function<bool()>& give_up) {
  const Descriptor socket(
      ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket) return Contact::kRefused;
  if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0) {
    if (errno != EINPROGRESS) return Contact::kRefused;
    const Contact connected = Await(socket, POLLOUT, Clock::now() + times.connect, give_up);
    if (connected != Contact::kAnswered) return connected;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      return Contact::kRefused;
    }
  }
  const Contact spoken = Await(socket, POLLIN, Clock::now() + times.answer, give_up);
  if (spoken != Contact::kAnswered) return spoken;
  return TakeGreeting(socket) ? Contact::kAnswered : Contact::kRefused;
}

}  // namespace

Contact ProbeServer(const std::string& host, uint16_t port, const ContactTimes& times,
                    const std::function<bool()>& give_up) {
  const addrinfo hints = {.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    return Contact::kRefused;
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, ::freeaddrinfo);
  Contact contact = Contact::kRefused;
  for (const addrinfo* address = found; address && contact == Contact::kRefused;
       address = address->ai_next) {
    contact = ProbeAddress(*address, times, give_up);
  }
  return contact;
}

}  // namespace vrk
