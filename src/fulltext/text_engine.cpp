/*
 * Starts the full-text library once for the process and opens its indexes, either by a local name
 * or through a server. InitTextEngine sets defaults of the library, so it belongs before the first
 * opening. SetServerWait changes another such default, not a setting of one connection, so it has
 * to come before the opening it is meant for.
 */
#include "fulltext/text_engine.h"

#include <mutex>

#include "fulltext/alphabet.h"
#include "platform/message.h"
#include "platform/path.h"

namespace vrk {
namespace {

constexpr size_t kMaxAddressLength = 63;

}  // namespace

void InitTextEngine(std::string_view folder) {
  static std::once_flag started;
  // A thread that arrives while the first call is still running waits here until the defaults are
  // set.
  std::call_once(started, [&] {
    tsInitialize(WithSeparator(folder).c_str());
    tsSetDefaultCharSet(kWordCharacters.data(), kNormalCharacters.data(), kLowerCharacters.data(),
                        kWordJoiners.data());
    tsSetDefaultIndexParam(kStopWordsParam, kStopWords.data());
  });
}

std::optional<std::string> GetTextServerAddress(const IndexConfig& config) {
  if (!config.remote) return std::nullopt;
  if (config.server_address.empty()) {
    ShowMessage("TypeIndex: Не задан IP полнотекстового сервера в client.ini"_cp);
    return std::nullopt;
  }
  // A length of 63 passes and 64 is refused.
  if (config.server_address.size() > kMaxAddressLength) {
    ShowMessage("TypeIndex: Недопустимая длина IP полнотекстового сервера в client.ini "_cp);
    return std::nullopt;
  }
  return config.server_address;
}

TextIndex OpenLocalTextIndex(const std::string& name, int32_t mode) {
  TextIndex index;
  // Reset makes a failed opening come back empty, whatever the call left in the handle.
  if (!tsOpenIndex(name.c_str(), mode, index.Receive(), 0)) index.Reset();
  return index;
}

// Drops `answered`, so the caller cannot tell a silent server from one that lacks the index.
TextIndex OpenRemoteTextIndex(const std::string& address, const std::string& name) {
  return OpenServerTextIndex(address, kTextServerPort, name).index;
}

ServerOpening OpenServerTextIndex(const std::string& host, int32_t port, const std::string& name) {
  ServerOpening opening;
  opening.answered = tsOpenRemoteIndex(host.c_str(), port, name.c_str(), opening.index.Receive());
  return opening;
}

void SetServerWait(std::chrono::milliseconds wait) {
  tsSetDefaultIndexParam(kServerWaitParam, std::to_string(wait.count()).c_str());
}

}  // namespace vrk
