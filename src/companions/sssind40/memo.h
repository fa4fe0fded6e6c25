// Answers of look-ups that are asked again, kept while what they were read from stays the same.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vrk::sssind {

/// The answers of look-ups, by a key that names the look-up and all it depends on beside the
/// store they were read from. Whoever holds a memo drops it with that store, or names the store in
/// each key.
template <typename Answer>
class Memo {
 public:
  /// What keeping an answer by its key costs; the answers kept cost at most the budget together.
  using Weigh = size_t (*)(const std::string& key, const Answer&);

  Memo(size_t budget, Weigh weigh) : budget_(budget), weigh_(weigh) {}

  template <typename LookUp>
  Answer Of(const std::string& key, LookUp look_up) {
    if (const Answer* known = Find(key)) return *known;
    Answer answer = look_up();  // It may throw, and then nothing is kept.
    Keep(key, answer);
    return answer;
  }

  const Answer* Find(const std::string& key) const {
    const auto found = answers_.find(key);
    return found == answers_.end() ? nullptr : &found->second;
  }

  void Keep(const std::string& key, const Answer& answer) {
    const size_t weight = weigh_(key, answer);
    if (weight > budget_) return;
    // Starting afresh costs one look-up each for the answers that are asked again.
    if (spent_ + weight > budget_) {
      if (answers_.contains(key)) return;
      Clear();
    }
    // A key that is kept already keeps its answer, which is the same.
    if (answers_.try_emplace(key, answer).second) spent_ += weight;
  }

  void Clear() {
    answers_.clear();
    spent_ = 0;
  }

  /// What the answers kept now cost together.
  size_t spent() const { return spent_; }

 private:
  size_t budget_;
  Weigh weigh_;
  size_t spent_ = 0;
  std::unordered_map<std::string, Answer> answers_;
};

/// What a map entry costs beside what its key and its answer hold.
inline constexpr size_t kMemoEntryBytes = 64;

/// The bytes that a list of words takes, its own size included.
inline size_t MemoryOfWords(const std::vector<std::string>& words) {
  size_t bytes = sizeof words;
  for (const std::string& word : words) bytes += sizeof word + word.size();
  return bytes;
}

/// The weight of an answer that is a list of words, for a Memo.
inline size_t WeightOfWords(const std::string& key, const std::vector<std::string>& words) {
  return kMemoEntryBytes + sizeof key + key.size() + MemoryOfWords(words);
}

/// One memo of the process, whose budget holds the answers of however many stores are open. Each
/// store asks through a part of its own, whose answers no other part can meet. The answers of a
/// store that was closed are never asked for again, and go when the memo starts afresh. Parts may
/// be used from several threads at once.
template <typename Answer>
class SharedMemo {
 public:
  class Part {
   public:
    template <typename LookUp>
    Answer Of(const std::string& key, LookUp look_up) const {
      const std::string own = OwnKey(key);
      if (std::optional<Answer> known = memo_->Find(own)) return *std::move(known);
      Answer answer = look_up();  // It may throw, and then nothing is kept.
      memo_->Keep(own, answer);
      return answer;
    }

    /// Keeps what a look-up by `key` would answer, learnt on the way of another one.
    void Keep(const std::string& key, const Answer& answer) const {
      memo_->Keep(OwnKey(key), answer);
    }

   private:
    friend class SharedMemo;
    Part(SharedMemo& memo, uint64_t number) : memo_(&memo), number_(number) {}

    std::string OwnKey(const std::string& key) const {
      std::string own(reinterpret_cast<const char*>(&number_), sizeof number_);
      own += key;
      return own;
    }

    SharedMemo* memo_;
    uint64_t number_;
  };

  SharedMemo(size_t budget, typename Memo<Answer>::Weigh weigh) : memo_(budget, weigh) {}

  Part NewPart() { return Part(*this, ++parts_); }

  size_t spent() {
    const std::lock_guard lock(mutex_);
    return memo_.spent();
  }

 private:
  std::optional<Answer> Find(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Answer* known = memo_.Find(key);
    return known ? std::optional(*known) : std::nullopt;
  }

  void Keep(const std::string& key, const Answer& answer) {
    const std::lock_guard lock(mutex_);
    memo_.Keep(key, answer);
  }

  std::mutex mutex_;
  Memo<Answer> memo_;
  std::atomic<uint64_t> parts_{0};
};

/// What the word look-ups of all stores answered, within the budget that the remembered searches
/// have too.
inline SharedMemo<std::vector<std::string>>& WordLookUps() {
  static constexpr size_t kBudget = 32 << 20;
  static SharedMemo<std::vector<std::string>> memo(kBudget, WeightOfWords);
  return memo;
}

}  // namespace vrk::sssind
