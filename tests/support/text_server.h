// A full-text server for one test.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "fulltext/text_engine.h"
#include "platform/descriptor.h"

namespace vrk::test {

/// A loopback address that no other running test has, so that all can use the engine's one port.
std::string OwnLoopbackAddress();

/// Runs xapian-tcpsrv on that address and port while this object lives; throws when it cannot.
class TextServer {
 public:
  /// `indexes` are local names, without ".ti0". A `port` other than the engine's suits a server
  /// behind a ServerProxy.
  explicit TextServer(const std::vector<std::string>& indexes, uint16_t port = kTextServerPort);
  TextServer(const TextServer&) = delete;
  TextServer& operator=(const TextServer&) = delete;
  ~TextServer();

  /// Leaves the connections open and every request unanswered.
  void Freeze() const;

 private:
  void Kill() const;

  pid_t group_ = 0;  ///< the server and the child that it starts for each connection
  Descriptor output_;
};

/// Listens where a TextServer would, accepts every connection and never says a word.
class SilentServer {
 public:
  SilentServer();

  /// How many connections it has accepted so far.
  int accepted() const { return accepted_; }

 private:
  void Serve(const std::stop_token& done);

  Descriptor listener_;
  std::atomic<int> accepted_ = 0;
  std::jthread thread_;  ///< keeps what it accepted open until it ends
};

}  // namespace vrk::test
