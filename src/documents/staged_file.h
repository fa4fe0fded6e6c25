// A file that takes its target's place only once it is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/streams.h"
#include "platform/temporary.h"

namespace vrk {

enum class Delivery { kDone, kSourceFailed, kWriteFailed };

/// Lies beside its target, hence on the same file system, and vanishes unless it is committed. It
/// is committed as TemporaryFile::Replace puts a file in place: synced, under the target's write
/// lock, and never over a write-protected target.
class StagedFile {
 public:
  explicit StagedFile(std::string_view target) : target_(target) {}

  /// Receives the content, once. A source that has nothing to give fails as a source even where
  /// nothing could be written.
  [[nodiscard]] Delivery Fill(const ByteSource& source);

  /// Puts the filled file in the target's place.
  [[nodiscard]] bool Commit() { return staged_->Replace(target_); }

 private:
  bool Write(std::string_view block);

  std::string target_;
  std::optional<TemporaryFile> staged_;
  uint64_t size_ = 0;
};

/// Creates or replaces `target`. After a failure it is as it was.
[[nodiscard]] Delivery Deliver(const ByteSource& source, std::string_view target);

}  // namespace vrk
