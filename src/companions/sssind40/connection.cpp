#include "companions/sssind40/connection.h"

#include <atomic>
#include <mutex>

#include "companions/sssind40/memo.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

/// A document number costs four bytes, and each answer about as much as a short plan. The key
/// holds the query text, which may well outweigh what it found.
size_t WeightOf(const std::string& key, const std::shared_ptr<const Found>& found) {
  constexpr size_t kAnswer = 256;
  size_t weight = kAnswer + sizeof key + key.size() + found->hits.size() * sizeof(uint32_t);
  for (const Reading& reading : found->plan) {
    for (const Stretch& stretch : reading) {
      for (const Slot& slot : stretch.slots) {
        for (const std::string& term : slot) weight += sizeof term + term.size();
      }
    }
  }
  return weight;
}

/// What the searches in all local indexes of the process found, by the store and the text. One
/// budget holds however many indexes are open. The answers of a store that was closed are never
/// asked for again, and go when the memo starts afresh.
class Searches {
 public:
  std::shared_ptr<const Found> Find(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const std::shared_ptr<const Found>* known = memo_.Find(key);
    return known ? *known : nullptr;
  }

  void Keep(const std::string& key, const std::shared_ptr<const Found>& found) {
    const std::lock_guard lock(mutex_);
    memo_.Keep(key, found);
  }

 private:
  static constexpr size_t kBudget = 32 << 20;

  std::mutex mutex_;
  Memo<std::shared_ptr<const Found>> memo_{kBudget, WeightOf};
};

Searches& RememberedSearches() {
  static Searches searches;
  return searches;
}

uint64_t NewStoreNumber() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

std::shared_ptr<const Found> Connection::Searched(const std::string& text,
                                                  const std::function<Found()>& search) {
  if (!source_->NoticesChanges()) return std::make_shared<const Found>(search());
  const std::string key = Concat(std::to_string(store_number_), ":", text);
  if (std::shared_ptr<const Found> known = RememberedSearches().Find(key)) return known;
  // A search that was stopped leaves nothing behind.
  auto found = std::make_shared<const Found>(search());
  RememberedSearches().Keep(key, found);
  return found;
}

TextStatus Connection::Use(const std::function<void(const Store&)>& work) {
  if (store_ && source_->IsUnchanged()) {
    // A server hangs up on an idle client, so an old connection that fails proves nothing. One
    // that kept the library waiting has had its wait.
    const Outcome outcome = Attempt(work);
    if (outcome != Outcome::kFailed && outcome != Outcome::kHungUp) return Finish(outcome);
  }
  store_.reset();
  return Finish(Attempt(work));
}

TextStatus Connection::Finish(Outcome outcome) {
  lost_the_server_ = outcome == Outcome::kHungUp || outcome == Outcome::kTimedOut;
  switch (outcome) {
    case Outcome::kOk:
      return TextStatus::kOk;
    case Outcome::kStopped:
      return TextStatus::kStopped;
    default:
      return TextStatus::kFailed;
  }
}

Connection::Outcome Connection::Attempt(const std::function<void(const Store&)>& work) try {
  source_->Access([&] {
    if (!store_) {
      store_.emplace(source_->Open());
      store_number_ = NewStoreNumber();
    }
    work(*store_);
  });
  return Outcome::kOk;
} catch (const Stopped&) {
  return Outcome::kStopped;
} catch (const Xapian::NetworkTimeoutError&) {
  store_.reset();
  return Outcome::kTimedOut;
} catch (const Xapian::NetworkError&) {
  store_.reset();
  return Outcome::kHungUp;
} catch (...) {
  store_.reset();
  return Outcome::kFailed;
}

}  // namespace vrk::sssind
