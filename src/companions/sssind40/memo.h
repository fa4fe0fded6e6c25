// Answers of look-ups that are asked again, kept while what they were read from stays the same.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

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
    if (weight > budget_ || answers_.contains(key)) return;
    // Starting afresh costs one look-up each for the answers that are asked again.
    if (spent_ + weight > budget_) Clear();
    spent_ += weight;
    answers_.emplace(key, answer);
  }

  void Clear() {
    answers_.clear();
    spent_ = 0;
  }

 private:
  size_t budget_;
  Weigh weigh_;
  size_t spent_ = 0;
  std::unordered_map<std::string, Answer> answers_;
};

}  // namespace vrk::sssind
