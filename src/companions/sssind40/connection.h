// Keeps an index open, and turns what goes wrong with it into a status.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "companions/sssind40/source.h"

namespace vrk::sssind {

class Connection {
 public:
  Connection(std::unique_ptr<Source> source, std::shared_ptr<const Alphabet> alphabet)
      : source_(std::move(source)), alphabet_(std::move(alphabet)) {}

  /// Opens the store where needed and runs `work`, which may be run a second time.
  TextStatus Use(const std::function<void(const Store&)>& work);

  const Alphabet& alphabet() const { return *alphabet_; }

 private:
  TextStatus Attempt(const std::function<void(const Store&)>& work);

  std::unique_ptr<Source> source_;
  std::shared_ptr<const Alphabet> alphabet_;
  std::optional<Store> store_;
};

}  // namespace vrk::sssind
