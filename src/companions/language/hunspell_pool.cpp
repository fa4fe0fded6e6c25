#include "companions/language/hunspell_pool.h"

#include <hunspell.hxx>

namespace vrk::language {
namespace {

/// Dictionaries of one language at most; more threads than that wait for one another. Each holds
/// 10 to 20 MB, and four keep the threads that write an index busy.
constexpr size_t kMaxDictionaries = 4;

/// Hunspell shares tables among all its dictionaries, which it sets up and frees without a lock: so
/// the dictionaries of every pool are made and freed one at a time. The lock outlives the pools
/// that the process frees as it ends.
std::mutex& MakingLock() {
  static auto* const lock = new std::mutex;
  return *lock;
}

}  // namespace

HunspellPool::HunspellPool(std::string affix_path, std::string word_path)
    : affix_path_(std::move(affix_path)), word_path_(std::move(word_path)) {}

HunspellPool::~HunspellPool() {
  const std::lock_guard lock(MakingLock());
  made_.clear();
}

Hunspell& HunspellPool::Take() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!free_.empty()) {
      Hunspell& hunspell = *free_.back();
      free_.pop_back();
      return hunspell;
    }
    if (made_.size() + being_made_ < kMaxDictionaries) return Make(lock);
    given_back_.wait(lock);
  }
}

Hunspell& HunspellPool::Make(std::unique_lock<std::mutex>& lock) {
  // Reading the files takes a while, in which the other dictionaries stay free to lend.
  ++being_made_;
  lock.unlock();
  std::unique_ptr<Hunspell> hunspell;
  try {
    const std::lock_guard making(MakingLock());
    hunspell = std::make_unique<Hunspell>(affix_path_.c_str(), word_path_.c_str());
  } catch (...) {
    lock.lock();
    --being_made_;
    // A thread that waits may try to make one in its turn.
    given_back_.notify_one();
    throw;
  }
  lock.lock();
  --being_made_;
  made_.push_back(std::move(hunspell));
  return *made_.back();
}

void HunspellPool::Give(Hunspell& hunspell) {
  {
    const std::lock_guard lock(mutex_);
    free_.push_back(&hunspell);
  }
  given_back_.notify_one();
}

}  // namespace vrk::language
