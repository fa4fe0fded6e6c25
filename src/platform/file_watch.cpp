#include "platform/file_watch.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/path.h"

namespace vrk {
namespace {

/// What changes a file's stamp: its content, size, times, links or permissions, or its own name.
constexpr uint32_t kFileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF | IN_DONT_FOLLOW;

/// What changes where a path leads: an entry of a folder on it made, removed, renamed or given
/// other permissions, or the folder itself renamed, removed or given other permissions.
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                   IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

/// File systems that report every change that any process of this machine makes. A network file
/// system also changes through other machines, of which nothing is reported here.
constexpr long kReportingFileSystems[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC,
                                          TMPFS_MAGIC, F2FS_SUPER_MAGIC};

/// The engine asks after a few files of each database; beyond this many, paths are looked at.
constexpr size_t kMostFiles = 1024;

bool IsOnReportingFileSystem(const std::string& native) {
  struct statfs status;
  return ::statfs(native.c_str(), &status) == 0 &&
         std::ranges::count(kReportingFileSystems, static_cast<long>(status.f_type)) > 0;
}

/// Each folder of an absolute native path with the name of its entry on the path: "/" with "a"
/// and "/a" with "b" for "/a/b".
std::vector<std::pair<std::string, std::string>> StepsOf(const std::string& native) {
  std::vector<std::pair<std::string, std::string>> steps;
  for (size_t slash = 0; slash != std::string::npos;) {
    const size_t next = native.find('/', slash + 1);
    const size_t length = next == std::string::npos ? std::string::npos : next - slash - 1;
    steps.emplace_back(slash == 0 ? "/" : native.substr(0, slash),
                       native.substr(slash + 1, length));
    slash = next;
  }
  return steps;
}

bool IsRegularFile(const std::string& native) {
  struct stat status;
  return ::lstat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Whether the notices can cover everything that decides where the path leads and what is
/// there: an absolute path of a regular file, without links or dot steps, on file systems that
/// report all changes.
bool CanBeWatched(const std::string& native) {
  struct stat status;
  if (!native.starts_with('/') || ::lstat(native.c_str(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return false;
  }
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(native.c_str(), nullptr),
                                                         &std::free);
  if (!real || native != real.get() || !IsOnReportingFileSystem(native)) return false;
  return std::ranges::all_of(StepsOf(native),
                             [](const auto& step) { return IsOnReportingFileSystem(step.first); });
}

/// Tells the process that made it from its children, however they were started: the kernel gives
/// a child this page zeroed, where fork handlers run only for some ways of starting one.
class ParentMark {
 public:
  ParentMark() {
    void* page =
        ::mmap(nullptr, sizeof(bool), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return;
    if (::madvise(page, sizeof(bool), MADV_WIPEONFORK) != 0) {
      ::munmap(page, sizeof(bool));
      return;
    }
    mark_ = new (page) std::atomic<bool>(true);
  }
  ParentMark(const ParentMark&) = delete;
  ParentMark& operator=(const ParentMark&) = delete;

  /// False also where the kernel cannot clear a page for children.
  bool InParent() const { return mark_ && mark_->load(std::memory_order_relaxed); }

 private:
  std::atomic<bool>* mark_ = nullptr;
};

/// The round that a thread is in, if any, and what its first read of the notices found.
struct RoundOfThread {
  int depth = 0;
  std::optional<bool> notices_taken;
};

thread_local RoundOfThread round_of_thread;

/// The stamps of the files that have been looked at, each kept while nothing on its path is
/// reported to have changed.
class Watcher {
 public:
  static Watcher& Shared() {
    static Watcher watcher;
    return watcher;
  }

  std::optional<FileStamp> StampOf(std::string_view path) {
    // A child process shares the parent's notices, and whatever it read the parent would miss.
    if (!parent_.InParent()) return FileStampOf(path);
    const std::lock_guard lock(mutex_);
    const std::string key(path);
    // Judging a path costs more than a look at it; one that cannot be watched is looked at.
    if (unwatchable_.contains(key) || !NoticesTaken()) return FileStampOf(path);
    if (const auto known = files_.find(key); known != files_.end() && known->second.current) {
      return known->second.stamp;
    }
    return Look(key);
  }

 private:
  struct Watched {
    FileStamp stamp;
    bool current = false;
    std::vector<int> watches;
  };

  /// A file whose stamp a watch bears on, and the entry of the watched folder that leads to it;
  /// none for the watched file itself.
  struct Interest {
    const std::string* path;
    std::string entry;
  };

  Watcher()
      : notices_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        mounts_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {}

  void Distrust() {
    for (auto& [path, watched] : files_) watched.current = false;
  }

  /// As TakeNotices, once for a round.
  bool NoticesTaken() {
    RoundOfThread& round = round_of_thread;
    if (round.depth == 0) return TakeNotices();
    if (!round.notices_taken) round.notices_taken = TakeNotices();
    return *round.notices_taken;
  }

  /// False when the kernel's notices cannot be had or trusted any longer.
  bool TakeNotices() {
    if (!notices_ || !mounts_) return false;
    // A file system mounted on a folder of a path, or taken off it, changes where the path leads
    // without a notice on any watched folder; the table of mounts tells of it instead.
    pollfd ready[] = {{notices_.get(), POLLIN, 0}, {mounts_.get(), POLLPRI, 0}};
    if (::poll(ready, std::size(ready), 0) < 0) {
      Distrust();
      return false;
    }
    // A descriptor closed by another part of the program tells of no change ever again.
    if ((ready[0].revents | ready[1].revents) & POLLNVAL) {
      Distrust();
      if (ready[0].revents & POLLNVAL) notices_.Abandon();
      if (ready[1].revents & POLLNVAL) mounts_.Abandon();
      return false;
    }
    if (ready[1].revents & (POLLPRI | POLLERR)) Distrust();
    if (!(ready[0].revents & POLLIN)) return true;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
      const ssize_t size = ::read(notices_.get(), buffer, sizeof buffer);
      if (size < 0 && errno == EINTR) continue;
      if (size < 0 && errno == EAGAIN) return true;
      if (size <= 0) {
        Distrust();
        if (size < 0 && errno == EBADF) {
          notices_.Abandon();
        } else {
          notices_.Close();
        }
        return false;
      }
      for (ssize_t at = 0; at < size;) {
        const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
        Take(*notice);
        at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
      }
    }
  }

  void Take(const inotify_event& notice) {
    if (notice.mask & IN_Q_OVERFLOW) {
      Distrust();
      return;
    }
    const auto interests = interests_.find(notice.wd);
    if (interests == interests_.end()) return;
    // The name comes padded with zeros.
    const std::string_view entry = notice.len > 0 ? std::string_view(notice.name) : "";
    for (const Interest& interest : interests->second) {
      if (entry.empty() || entry == interest.entry) files_.at(*interest.path).current = false;
    }
    if (notice.mask & IN_IGNORED) interests_.erase(interests);
  }

  /// The watches that the path had are given back only once it is watched anew: a folder that is
  /// still on it keeps its watch, which the kernel takes long to set up on a folder of many names.
  std::optional<FileStamp> Look(const std::string& path) {
    const std::vector<int> former = Detach(path);
    std::optional<FileStamp> stamp = Rewatch(path);
    Release(former);
    return stamp;
  }

  /// Watches the path before judging it again and looking at it, so that any change from then on
  /// is reported.
  std::optional<FileStamp> Rewatch(const std::string& path) {
    const std::string native = ExactNativePath(path);
    if (files_.size() >= kMostFiles) return FileStampOf(path);
    if (!CanBeWatched(native)) return IsRegularFile(native) ? Unwatchable(path) : FileStampOf(path);
    const auto [watched, added] = files_.try_emplace(path);
    if (!Watch(watched->first, native, watched->second.watches)) {
      Forget(path);
      return Unwatchable(path);
    }
    if (!CanBeWatched(native)) {
      Forget(path);
      return FileStampOf(path);
    }
    const std::optional<FileStamp> stamp = FileStampOf(path);
    if (!stamp) {
      Forget(path);
      return stamp;
    }
    watched->second.stamp = *stamp;
    watched->second.current = true;
    return stamp;
  }

  /// A file that is there and cannot be watched is looked at from now on, even if it could be
  /// watched later: a path through a link, or on a file system that other machines may change,
  /// costs what it cost before anything was watched. One that is missing is judged again, which
  /// costs little.
  std::optional<FileStamp> Unwatchable(const std::string& path) {
    if (unwatchable_.size() >= kMostFiles) unwatchable_.clear();
    unwatchable_.insert(path);
    return FileStampOf(path);
  }

  bool Watch(const std::string& path, const std::string& native, std::vector<int>& watches) {
    const auto add = [&](const std::string& watched, uint32_t events, std::string entry) {
      const int watch = ::inotify_add_watch(notices_.get(), watched.c_str(), events);
      if (watch < 0) return false;
      interests_[watch].push_back({&path, std::move(entry)});
      watches.push_back(watch);
      return true;
    };
    // From the root down: each folder and at last the file are watched only once a change of
    // their entry in the folder above would be reported, so that no watch lands unnoticed on what
    // the path no longer leads to.
    for (auto& [folder, entry] : StepsOf(native)) {
      if (!add(folder, kFolderEvents, std::move(entry))) return false;
    }
    return add(native, kFileEvents, "");
  }

  void Forget(const std::string& path) { Release(Detach(path)); }

  /// Drops the path and what its watches bear on it, and hands back the watches.
  std::vector<int> Detach(const std::string& path) {
    const auto watched = files_.find(path);
    if (watched == files_.end()) return {};
    for (const int watch : watched->second.watches) {
      const auto interests = interests_.find(watch);
      if (interests == interests_.end()) continue;
      std::erase_if(interests->second,
                    [&](const Interest& interest) { return interest.path == &watched->first; });
    }
    std::vector<int> watches = std::move(watched->second.watches);
    files_.erase(watched);
    return watches;
  }

  /// Removes those of the watches that bear on no file any longer: such a watch would stay as long
  /// as its folder or file does, and count against the watches that the system allows each user.
  void Release(const std::vector<int>& watches) {
    for (const int watch : watches) {
      const auto interests = interests_.find(watch);
      if (interests == interests_.end() || !interests->second.empty()) continue;
      if (notices_) ::inotify_rm_watch(notices_.get(), watch);
      interests_.erase(interests);
    }
  }

  const ParentMark parent_;
  std::mutex mutex_;
  Descriptor notices_;
  Descriptor mounts_;
  std::unordered_map<std::string, Watched> files_;
  std::unordered_set<std::string> unwatchable_;
  std::unordered_map<int, std::vector<Interest>> interests_;
};

}  // namespace

WatchRound::WatchRound() { ++round_of_thread.depth; }

WatchRound::~WatchRound() {
  if (--round_of_thread.depth == 0) round_of_thread.notices_taken.reset();
}

std::optional<FileStamp> WatchedFileStampOf(std::string_view path) {
  return Watcher::Shared().StampOf(path);
}

std::optional<uint64_t> WatchedFileSize(std::string_view path) {
  const std::optional<FileStamp> stamp = WatchedFileStampOf(path);
  return stamp ? std::optional(stamp->size) : std::nullopt;
}

}  // namespace vrk
