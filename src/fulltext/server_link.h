// The way to the full-text server, which may be down, or up and silent.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/cancel_flag.h"
#include "fulltext/text_engine.h"

namespace vrk {

/// A server that kept a search waiting is left alone for this long, and the local indexes answer.
inline constexpr std::chrono::seconds kSilentServerRest{30};

/// Before the library connects, this makes sure that the server speaks, in a wait that StopP ends.
/// A server that is down costs no wait; one that is silent costs one wait, and is then left to
/// rest.
class ServerLink {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ServerLink(const CancelFlag& cancel,
                      std::function<Clock::time_point()> now = &Clock::now)
      : cancel_(cancel), now_(std::move(now)) {}

  /// The index `name` on the server at `address`. Empty when the server is down, silent or resting,
  /// when it does not serve that index, and when the user cancels the wait.
  TextIndex Open(const std::string& address, const std::string& name);

  /// Whether the server at `address` greets a connection now. False when it is down, silent or
  /// resting, and when the user cancels the wait; a silent server is left to rest.
  bool Answers(const std::string& address);

 private:
  struct Rest {
    std::string address;
    Clock::time_point until;
  };

  bool IsResting(const std::string& address, Clock::time_point now) const;
  void StartRest(const std::string& address) { rest_ = Rest{address, now_() + kSilentServerRest}; }

  const CancelFlag& cancel_;
  std::function<Clock::time_point()> now_;
  std::optional<Rest> rest_;
};

}  // namespace vrk
