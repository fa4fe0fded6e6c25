#include "query/canonical/word_log.h"

#include "platform/file.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr size_t kChunkSize = 1 << 20;

/// A longer line is no word that a run adds, and is not kept to be compared.
constexpr size_t kLongestWord = 4096;
constexpr std::string_view kLineEnd = "\r\n";

/// A log longer than this is neither read nor copied, so that a run costs neither minutes nor the
/// disk's room: its words stay as they are, and the run's new words are not kept.
constexpr uint64_t kWordLogCopyLimit = uint64_t{256} << 20;

}  // namespace

WordLog WordLog::Open(std::string_view path) {
  WordLog log(WriteLock::Take(path, WriteLock::IfAbsent::kCreate));
  // An absent log is a link, which the log takes the place of.
  log.usable_ = log.lock_.status() == WriteLock::Status::kAbsent;
  if (log.lock_.status() != WriteLock::Status::kHeld) return log;
  const std::optional<File> file = File::Open(path);
  if (!file) return log;
  if (file->Size() > kWordLogCopyLimit) return log;
  log.too_long_ = file->Size() > kWordListLimit;
  const std::optional<std::string> content =
      log.too_long_ ? std::string() : file->ReadAll(kWordListLimit);
  if (!content) return log;
  for (const std::string_view line : SplitLines(*content)) log.words_.Add(line);
  log.usable_ = true;
  return log;
}

bool WordLog::Save() {
  if (!usable_) return false;
  return too_long_ ? Append() : words_.Save(lock_);
}

/// Copies the log piece by piece, so that no size of it costs memory, and drops from the new words
/// those that a line of it holds already.
bool WordLog::Append() {
  const std::optional<File> old = File::Open(lock_.path());
  std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(lock_.path());
  if (!old || !staged) return false;
  File& file = staged->file();
  std::string chunk(kChunkSize, '\0'), line;
  bool overlong = false;
  const auto end_line = [&] {
    if (!overlong) words_.Remove(line);
    line.clear();
    overlong = false;
  };
  uint64_t at = 0;
  for (;;) {
    const std::optional<size_t> read = old->ReadSomeAt(at, chunk);
    if (!read) return false;
    if (*read == 0) break;
    const std::string_view piece(chunk.data(), *read);
    if (!file.WriteAt(at, piece)) return false;
    at += *read;
    for (const char c : piece) {
      if (c == '\r' || c == '\n') {
        end_line();
      } else if (line.size() < kLongestWord) {
        line += c;
      } else {
        overlong = true;
      }
    }
  }
  const bool ends_open = !line.empty() || overlong;
  end_line();
  std::string added = ends_open ? std::string(kLineEnd) : "";
  words_.ForEach([&](const std::string& word) { added.append(word).append(kLineEnd); });
  return file.WriteAt(at, added) && staged->Replace(lock_);
}

}  // namespace vrk
