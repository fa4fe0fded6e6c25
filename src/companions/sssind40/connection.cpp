#include "companions/sssind40/connection.h"

namespace vrk::sssind {

TextStatus Connection::Use(const std::function<void(const Store&)>& work) {
  if (store_ && source_->IsUnchanged()) {
    // A server hangs up on an idle client, so an old connection that fails proves nothing.
    const TextStatus status = Attempt(work);
    if (status != TextStatus::kFailed) return status;
  }
  store_.reset();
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
  store_.reset();
  return TextStatus::kFailed;
}

}  // namespace vrk::sssind
