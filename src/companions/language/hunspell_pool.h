// Hunspell dictionaries of one language, lent to the threads that ask at once.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Hunspell;

namespace vrk::language {

/// A Hunspell dictionary answers one question at a time. The pool lends each thread that asks a
/// dictionary of its own, made when no other is free, up to a few: each holds some 10 to 20 MB. A
/// program that asks from one thread makes one.
class HunspellPool {
 public:
  HunspellPool(std::string affix_path, std::string word_path);
  ~HunspellPool();
  HunspellPool(const HunspellPool&) = delete;
  HunspellPool& operator=(const HunspellPool&) = delete;

  /// What `ask` answers with a dictionary that no other thread uses meanwhile.
  template <typename Ask>
  auto With(Ask ask) {
    const Lease lease(*this);
    return ask(lease.hunspell);
  }

 private:
  struct Lease {
    explicit Lease(HunspellPool& lender) : pool(lender), hunspell(lender.Take()) {}
    ~Lease() { pool.Give(hunspell); }
    HunspellPool& pool;
    Hunspell& hunspell;
  };

  Hunspell& Take();
  /// Makes a dictionary to lend, with `lock` taken and given back meanwhile.
  Hunspell& Make(std::unique_lock<std::mutex>& lock);
  void Give(Hunspell& hunspell);

  const std::string affix_path_;
  const std::string word_path_;
  std::mutex mutex_;  ///< over all below
  std::condition_variable given_back_;
  std::vector<std::unique_ptr<Hunspell>> made_;
  std::vector<Hunspell*> free_;
  size_t being_made_ = 0;
};

}  // namespace vrk::language
