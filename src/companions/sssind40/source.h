// Where an index comes from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "companions/sssind40/alphabet.h"
#include "companions/sssind40/store.h"

namespace vrk::sssind {

class Source {
 public:
  virtual ~Source() = default;

  /// Throws when the index is damaged or out of reach.
  virtual Store Open() = 0;

  /// Whether the store that was opened last may still be read.
  virtual bool IsUnchanged() const { return true; }

  /// Whether IsUnchanged notices every change of the index. A server can restart on other files
  /// unnoticed until the next exchange with it.
  virtual bool NoticesChanges() const { return false; }

  /// Whatever opens or reads a store of this source runs inside this call.
  virtual void Access(const std::function<void()>& work) { work(); }
};

/// The files of the index `name`, which must have been written with this alphabet. The alphabet
/// must outlive the source.
std::unique_ptr<Source> LocalSource(std::string_view name, const Alphabet& alphabet);

/// Waits for the server as long as SetServerWait said when it was made.
std::unique_ptr<Source> RemoteSource(std::string_view host, uint16_t port, std::string_view name);

inline constexpr unsigned kDefaultServerWaitMs = 1000;

/// How long the servers' indexes opened from now on wait for a connection and for each answer.
void SetServerWait(unsigned milliseconds);

}  // namespace vrk::sssind
