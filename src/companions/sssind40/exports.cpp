// The library's functions.
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include "companions/sssind40/index_files.h"
#include "companions/sssind40/text_index.h"
#include "companions/sssind40/writer.h"
#include "platform/file_system.h"

namespace vrk {
namespace {

using namespace sssind;

/// The alphabet of the indexes that are opened or written from now on. An open one keeps its own.
class DefaultAlphabet {
 public:
  // The caller gets a snapshot to read without the lock, because Change never edits an alphabet
  // that has been handed out.
  std::shared_ptr<const Alphabet> Get() {
    const std::lock_guard lock(mutex_);
    return alphabet_;
  }

  template <typename Edit>
  void Change(Edit edit) {
    const std::lock_guard lock(mutex_);
    // The edit works on a copy that takes the place of the old alphabet last. Holders of the old
    // one see no change, and an edit that throws leaves the defaults as they were.
    const auto changed = std::make_shared<Alphabet>(*alphabet_);
    edit(*changed);
    alphabet_ = changed;
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<const Alphabet> alphabet_ = std::make_shared<Alphabet>();
};

DefaultAlphabet default_alphabet;

// Runs an operation that does nothing, so the status tells only whether the store could be
// reached.
bool Connect(Connection& connection) {
  return connection.Use([](const Store&) {}) == TextStatus::kOk;
}

/// A wait in milliseconds, written in decimal.
std::optional<unsigned> ServerWait(const char* text) {
  constexpr unsigned kMostMs = 600'000;
  unsigned milliseconds = 0;
  const char* const end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, milliseconds);
  // The number must fill the whole text: "500" passes, while "500ms", "0", "600001" and an empty
  // text are refused.
  if (error != std::errc() || stop != end || milliseconds == 0 || milliseconds > kMostMs) {
    return std::nullopt;
  }
  return milliseconds;
}

}  // namespace

bool tsInitialize(const char* folder) try { return folder && FolderExists(folder); } catch (...) {
  return false;
}

bool tsSetDefaultCharSet(const char* characters, const char* normalised, const char* lower,
                         const char* joiners) try {
  if (!characters || !normalised || !lower || !joiners) return false;
  const size_t count = std::strlen(characters);
  // The tables match by position, so they need equal byte counts. The joiners are a set of their
  // own and may have any length.
  if (std::strlen(normalised) != count || std::strlen(lower) != count) return false;
  // No search tells capitals apart, and the lower-case forms are normalised too.
  default_alphabet.Change([&](Alphabet& next) { next.SetCharacters(characters, lower, joiners); });
  return true;
} catch (...) {
  return false;
}

bool tsSetDefaultIndexParam(int32_t param, const char* value) try {
  if (!value) return false;
  if (param == kServerWaitParam) {
    const std::optional<unsigned> wait = ServerWait(value);
    // A value that is refused leaves the wait in force as it was.
    if (wait) SetServerWait(*wait);
    return wait.has_value();
  }
  if (param != kStopWordsParam) return false;
  default_alphabet.Change([&](Alphabet& next) { next.SetStopWords(value); });
  return true;
} catch (...) {
  return false;
}

bool tsOpenIndex(const char* name, int32_t /*mode*/, ITextIndex** out, uint8_t /*flag*/) try {
  if (!name || !out || !FileExists(Concat(name, kDatabaseExtension))) return false;
  // Fetched once, so that the source and the connection share one alphabet even if another thread
  // changes the defaults in between.
  const auto alphabet = default_alphabet.Get();
  const auto connection = std::make_shared<Connection>(LocalSource(name, *alphabet), alphabet);
  Connect(*connection);  // Damage is reported by the operations, where it differs from absence.
  *out = MakeTextIndex(connection).Detach();
  return true;
} catch (...) {
  return false;
}

bool tsOpenRemoteIndex(const char* ip, int32_t port, const char* name, ITextIndex** out) try {
  // The resolver would take an empty address for this machine.
  if (!ip || !*ip || !std::in_range<uint16_t>(port) || !name || !out) return false;
  const auto connection =
      std::make_shared<Connection>(RemoteSource(ip, port, name), default_alphabet.Get());
  // When connecting fails though the server was not lost, the answer is true and `*out` stays
  // untouched. True alone therefore does not mean that an index was handed out.
  if (!Connect(*connection)) return !connection->LostTheServer();
  *out = MakeTextIndex(connection).Detach();
  return true;
} catch (...) {
  return false;
}

// The writer keeps the defaults of this moment; later changes make a new alphabet and do not reach
// it.
bool tsCreateWriter(ITextIndexWriter** out) try {
  if (!out) return false;
  *out = MakeWriter(default_alphabet.Get()).Detach();
  return true;
} catch (...) {
  return false;
}

}  // namespace vrk
