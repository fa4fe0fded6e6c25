#include "fulltext/server_link.h"

#include "platform/server_probe.h"

namespace vrk {
namespace {

/// As long as the library waits for a connection and then for an answer.
constexpr ContactTimes kServerWaits = {.connect = std::chrono::seconds(2),
                                       .answer = std::chrono::seconds(3)};

/// Longer than a server that answers takes to open an index; a failure that took longer was a
/// wait for a server that fell silent after its greeting.
constexpr std::chrono::milliseconds kPromptOpening{500};

}  // namespace

TextIndex ServerLink::Open(const std::string& address, const std::string& name) {
  const Clock::time_point start = now_();
  if (!Answers(address)) return {};
  TextIndex index = OpenRemoteTextIndex(address, name);
  if (!index && now_() - start > kPromptOpening) StartRest(address);
  return index;
}

bool ServerLink::Answers(const std::string& address) {
  if (IsResting(address, now_())) return false;
  const Contact contact =
      ProbeServer(address, kTextServerPort, kServerWaits, [this] { return cancel_.IsSet(); });
  // A cancelled wait counts as a silent server: the user would rather not wait for it again.
  if (contact == Contact::kSilent || contact == Contact::kGivenUp) StartRest(address);
  return contact == Contact::kAnswered;
}

bool ServerLink::IsResting(const std::string& address, Clock::time_point now) const {
  return rest_ && rest_->address == address && now < rest_->until;
}

}  // namespace vrk
