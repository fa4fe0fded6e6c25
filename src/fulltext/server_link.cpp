#include "fulltext/server_link.h"

namespace vrk {

TextIndex ServerLink::Open(const ServerChoice& server, const std::string& name) {
  const std::optional<SocketAddress> reached = Reach(server);
  if (!reached) return {};
  SetServerWait(server.wait);
  ServerRelay& relay = RelayFor(server.address);
  ServerOpening opening;
  if (relay.port() != 0) {
    relay.Aim(*reached, server.wait);
    opening = OpenServerTextIndex(ServerRelay::kAddress, relay.port(), name);
  } else {
    // Without a relay, the library's own waits bound every wait; StopP ends them no sooner.
    opening = OpenServerTextIndex(server.address, kTextServerPort, name);
  }
  // A server that answered that it lacks the index is sound, and serves the others. One that fell
  // silent or hung up after its greeting, or whose wait the user cancelled, is not.
  if (!opening.answered) StartRest(server.address);
  return std::move(opening.index);
}

std::optional<SocketAddress> ServerLink::Reach(const ServerChoice& server) {
  if (IsResting(server.address, now_())) return std::nullopt;
  const Probe probe =
      ProbeServer(server.address, kTextServerPort, server.wait, [this] { return cancel_.IsSet(); });
  // A cancelled wait counts as a silent server: the user would rather not wait for it again.
  if (probe.contact == Contact::kSilent || probe.contact == Contact::kGivenUp) {
    StartRest(server.address);
  }
  return probe.reached;
}

ServerRelay& ServerLink::RelayFor(const std::string& address) {
  std::unique_ptr<ServerRelay>& relay = relays_[address];
  if (!relay) relay = std::make_unique<ServerRelay>([&cancel = cancel_] { return cancel.IsSet(); });
  return *relay;
}

bool ServerLink::IsResting(const std::string& address, Clock::time_point now) const {
  return rest_ && rest_->address == address && now < rest_->until;
}

}  // namespace vrk
