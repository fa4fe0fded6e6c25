// Whether a server on the network is there and speaks, found out in steps short enough to give up.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace vrk {

enum class Contact {
  kAnswered,  ///< the server sent its first bytes
  kRefused,   ///< nobody listens, or the connection was ended: found out without waiting
  kSilent,    ///< no connection, or no word on it, in the time allowed
  kGivenUp,   ///< the caller stopped the wait
};

struct ContactTimes {
  std::chrono::milliseconds connect;  ///< for the connection to be made
  std::chrono::milliseconds answer;   ///< for the server's first bytes after that
};

/// Connects to `host` (a name or an address) and waits for the server to speak first, as a server
/// that greets its clients does. Asks `give_up` every few milliseconds while it waits. The
/// connection is closed before it returns. Looking up a name is not part of what can be given up.
Contact ProbeServer(const std::string& host, uint16_t port, const ContactTimes& times,
                    const std::function<bool()>& give_up);

}  // namespace vrk
