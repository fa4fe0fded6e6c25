// The way to the full-text server, which may be down, or up and silent.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/cancel_flag.h"
#include "fulltext/text_engine.h"
#include "platform/server_probe.h"
#include "platform/server_relay.h"

namespace vrk {

/// A server that kept a search waiting is left alone for this long, and the local indexes answer.
inline constexpr std::chrono::seconds kSilentServerRest{30};

/// A full-text server, and how long to wait for it to greet and then for each of its answers.
struct ServerChoice {
  std::string address;
  std::chrono::milliseconds wait;
};

/// Before the library connects, this makes sure that the server speaks, in a wait that StopP ends.
/// The library then talks to the server through a relay of ours, which ends the connection when
/// the user cancels, so that no wait in the library outlasts StopP either. A server that is down
/// costs no wait; one that is silent, or falls silent or hangs up while it answers, costs one wait,
/// and is then left to rest. The link must outlive the indexes that it opens.
class ServerLink {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ServerLink(const CancelFlag& cancel,
                      std::function<Clock::time_point()> now = &Clock::now)
      : cancel_(cancel), now_(std::move(now)) {}

  /// The index `name` on the server. Empty when the server is down, silent or resting, when it
  /// does not serve that index, and when the user cancels the wait.
  TextIndex Open(const ServerChoice& server, const std::string& name);

  /// Whether the server greets a connection now. False when it is down, silent or resting, and
  /// when the user cancels the wait; a silent server is left to rest.
  bool Answers(const ServerChoice& server) { return Reach(server).has_value(); }

  /// An index of the server at `address` failed while it answered: the server rests, as a silent
  /// one does.
  void Failed(const std::string& address) { StartRest(address); }

  /// Ends every relay and its thread; the next index that the link opens starts one afresh. No
  /// index of a server may be in use.
  void EndRelays() { relays_.clear(); }

 private:
  struct Rest {
    std::string address;
    Clock::time_point until;
  };

  /// The address at which the server greeted.
  std::optional<SocketAddress> Reach(const ServerChoice& server);
  ServerRelay& RelayFor(const std::string& address);

  bool IsResting(const std::string& address, Clock::time_point now) const;
  void StartRest(const std::string& address) { rest_ = Rest{address, now_() + kSilentServerRest}; }

  const CancelFlag& cancel_;
  std::function<Clock::time_point()> now_;
  std::optional<Rest> rest_;
  std::map<std::string, std::unique_ptr<ServerRelay>> relays_;  ///< by the server's address
};

}  // namespace vrk
