// Whether a server on the network is there and speaks, found out in steps short enough to give up.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vrk {

enum class Contact {
  kAnswered,  ///< the server sent its first bytes
  kRefused,   ///< nobody listens, or the connection was ended: found out without waiting
  kSilent,    ///< no address for the name, no connection, or no word on it, in the time allowed
  kGivenUp,   ///< the caller stopped the wait
};

/// An address that a socket connects to.
struct SocketAddress {
  sockaddr_storage bytes{};
  socklen_t size = 0;

  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&bytes); }
};

struct Probe {
  Contact contact = Contact::kRefused;
  std::optional<SocketAddress> reached;  ///< the address that answered
};

/// Looks up `host` (a name or an address), connects to it and waits for the server to speak first,
/// as a server that greets its clients does, all within `wait`. Asks `give_up` every few
/// milliseconds while it waits. The connection is closed before it returns. A lookup that does not
/// end in time is left to end on its own.
Probe ProbeServer(const std::string& host, uint16_t port, std::chrono::milliseconds wait,
                  const std::function<bool()>& give_up);

}  // namespace vrk
