// Keeps an index open, and turns what goes wrong with it into a status.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "companions/sssind40/plan.h"
#include "companions/sssind40/source.h"

namespace vrk::sssind {

class Connection {
 public:
  Connection(std::unique_ptr<Source> source, std::shared_ptr<const Alphabet> alphabet)
      : source_(std::move(source)), alphabet_(std::move(alphabet)) {}

  /// Opens the store where needed and runs `work`, which may be run a second time.
  TextStatus Use(const std::function<void(const Store&)>& work);

  /// Whether the last Use failed because the server did not answer, or hung up, rather than
  /// because it answered that the index is missing or damaged.
  bool LostTheServer() const { return lost_the_server_; }

  const Alphabet& alphabet() const { return *alphabet_; }

  /// What `search` finds in the open store by a query's text. A text searched before in the same
  /// files is answered from memory, which the local indexes of the process share; what it found
  /// then is shared, not copied.
  std::shared_ptr<const Found> Searched(const std::string& text,
                                        const std::function<Found()>& search);

 private:
  enum class Outcome {
    kOk,
    kStopped,
    kFailed,    ///< the index is damaged or missing
    kHungUp,    ///< the server ended the connection
    kTimedOut,  ///< the server kept the library waiting
  };

  Outcome Attempt(const std::function<void(const Store&)>& work);
  TextStatus Finish(Outcome outcome);

  std::unique_ptr<Source> source_;
  std::shared_ptr<const Alphabet> alphabet_;
  std::optional<Store> store_;
  uint64_t store_number_ = 0;  ///< of the open store, among all that the process opened
  bool lost_the_server_ = false;
};

}  // namespace vrk::sssind
