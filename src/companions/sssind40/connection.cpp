#include "companions/sssind40/connection.h"

namespace vrk::sssind {

size_t Connection::WeightOf(const Found& found) {
  constexpr size_t kAnswer = 256;
  size_t weight = kAnswer + found.hits.size() * sizeof(uint32_t);
  for (const Reading& reading : found.plan) {
    for (const Stretch& stretch : reading) {
      for (const Slot& slot : stretch.slots) {
        for (const std::string& term : slot) weight += sizeof term + term.size();
      }
    }
  }
  return weight;
}

Found Connection::Searched(const std::string& text, const std::function<Found()>& search) {
  return source_->NoticesChanges() ? searches_.Of(text, search) : search();
}

void Connection::Close() {
  store_.reset();
  searches_.Clear();
}

TextStatus Connection::Use(const std::function<void(const Store&)>& work) {
  if (store_ && source_->IsUnchanged()) {
    // A server hangs up on an idle client, so an old connection that fails proves nothing.
    const TextStatus status = Attempt(work);
    if (status != TextStatus::kFailed) return status;
  }
  Close();
  return Attempt(work);
}

TextStatus Connection::Attempt(const std::function<void(const Store&)>& work) try {
  source_->Access([&] {
    if (!store_) store_.emplace(source_->Open());
    work(*store_);
  });
  return TextStatus::kOk;
} catch (const Stopped&) {
  return TextStatus::kStopped;
} catch (...) {
  Close();
  return TextStatus::kFailed;
}

}  // namespace vrk::sssind
