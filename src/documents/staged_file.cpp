/*
 * Streams a source into a temporary file beside the target, which Deliver commits only after Fill
 * has reported kDone. The temporary file is created at the first write, so a source that fails
 * before it gives a block creates no file.
 */
#include "documents/staged_file.h"

#include <utility>

#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk {

Delivery StagedFile::Fill(const ByteSource& source) {
  bool written = true;
  // A refused write makes the source fail too, so `written` remembers which side failed first.
  const bool whole = source([&](std::string_view block) { return written = Write(block); });
  if (!whole) return written ? Delivery::kSourceFailed : Delivery::kWriteFailed;
  return Write({}) ? Delivery::kDone : Delivery::kWriteFailed;  // an empty source makes a file too
}

bool StagedFile::Write(std::string_view block) {
  if (!staged_ && !FileNameOf(target_).empty() && !FolderExists(target_)) {
    staged_ = TemporaryFile::CreateBeside(target_);
  }
  return staged_ && staged_->file().WriteAt(std::exchange(size_, size_ + block.size()), block);
}

Delivery Deliver(const ByteSource& source, std::string_view target) {
  StagedFile file(target);
  const Delivery delivery = file.Fill(source);
  return delivery == Delivery::kDone && !file.Commit() ? Delivery::kWriteFailed : delivery;
}

}  // namespace vrk
