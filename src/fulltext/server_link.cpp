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
  if (IsResting(address, start)) return {};
  const Contact contact =
      ProbeServer(address, kTextServerPort, kServerWaits, [this] { return cancel_.IsSet(); });
  TextIndex index;
  if (contact == Contact::kAnswered) index = OpenRemoteTextIndex(address, name);
  // A cancelled wait counts as a silent server: the user would rather not wait for it again.
  const bool waited = contact == Contact::kSilent || contact == Contact::kGivenUp ||
                      (contact == Contact::kAnswered && !index && now_() - start > kPromptOpening);
  if (waited) rest_ = Rest{address, now_() + kSilentServerRest};
  return index;
}

bool ServerLink::IsResting(const std::string& address, Clock::time_point now) const {
  return rest_ && rest_->address == address && now < rest_->until;
}

}  // namespace vrk
