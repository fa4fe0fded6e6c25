// A stand-in on this machine for a server elsewhere, through which a client's every wait for that
// server can be cut short.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/descriptor.h"
#include "platform/server_probe.h"

namespace vrk {

/// Listens on the loopback interface and joins each connection that comes there to one of its own
/// with the server, byte for byte. While `give_up` holds, it ends every connection and takes no
/// new one, so that a client that waits for the server stops waiting at once. A client must not
/// use a connection to it once the relay is gone.
class ServerRelay {
 public:
  /// `give_up` is asked on the relay's own thread.
  explicit ServerRelay(std::function<bool()> give_up);
  ServerRelay(const ServerRelay&) = delete;
  ServerRelay& operator=(const ServerRelay&) = delete;
  ~ServerRelay();

  /// The loopback address and the port where clients connect.
  static constexpr const char* kAddress = "127.0.0.1";
  uint16_t port() const { return port_; }

  /// The server that the connections that come from now on reach, and how long the relay waits
  /// for a connection to it.
  void Aim(const SocketAddress& server, std::chrono::milliseconds wait);

 private:
  struct Pair;

  void Serve();
  void Accept(std::vector<Pair>& pairs);

  std::function<bool()> give_up_;
  Descriptor listener_;
  Descriptor wake_;  ///< readable when the relay is to end
  uint16_t port_ = 0;
  std::atomic<bool> ending_ = false;

  std::mutex mutex_;  ///< for the aim
  std::optional<SocketAddress> server_;
  std::chrono::milliseconds wait_{};

  std::thread thread_;
};

}  // namespace vrk
