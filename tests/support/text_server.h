// A full-text server for one test.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/descriptor.h"

namespace vrk::test {

/// A loopback address that no other running test has, so that all can use the engine's one port.
std::string OwnLoopbackAddress();

/// Runs xapian-tcpsrv on that address and port while this object lives; throws when it cannot.
class TextServer {
 public:
  /// `indexes` are local names, without ".ti0".
  explicit TextServer(const std::vector<std::string>& indexes);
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

}  // namespace vrk::test
