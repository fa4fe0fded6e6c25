// A proxy that stands where the engine looks for its full-text server and passes the talk of a
// TextServer elsewhere on, with a fault of the test's choosing.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/descriptor.h"

namespace vrk::test {

struct ProxyFault {
  enum class Kind {
    kNone,
    kStallAfter,           ///< passes on `bytes` of the server's, then nothing, and stays open
    kCloseAfter,           ///< passes on `bytes` of the server's, then ends the connection
    kDelayEachConnection,  ///< connects to the server `delay` after the client came
    kByteASecond,          ///< passes on the server's bytes one a second
  };
  Kind kind = Kind::kNone;
  size_t bytes = 0;
  std::chrono::milliseconds delay{};
};

class ServerProxy {
 public:
  /// Listens on the loopback address and the port of a TextServer, and passes connections on to
  /// the TextServer at `server_port` of the same address.
  ServerProxy(uint16_t server_port, ProxyFault fault);

  /// How many connections came so far.
  int connections() const { return connections_; }

  /// The most bytes of the server's that one connection passed on.
  size_t most_passed() const { return most_passed_; }

 private:
  void Serve(const std::stop_token& done);
  void Pass(const std::stop_token& done, Descriptor client);

  uint16_t server_port_;
  ProxyFault fault_;
  Descriptor listener_;
  std::atomic<int> connections_ = 0;
  std::atomic<size_t> most_passed_ = 0;
  std::vector<std::jthread> passes_;  ///< one for each connection
  std::jthread thread_;
};

}  // namespace vrk::test
