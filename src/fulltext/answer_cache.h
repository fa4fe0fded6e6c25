// The answers that a language library gave, so that a word is analysed once in a process.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace vrk {

/// Answers by the folder that the library was started with and the text that it was asked. The
/// libraries answer a text always alike, so an answer found here is the one the library would give.
/// It starts afresh when full: at kMaxAnswers answers, or at kBudget bytes of keys and answers,
/// which a language detection of long conditions would reach first.
template <typename Answer>
class AnswerCache {
 public:
  static constexpr size_t kMaxAnswers = 20'000;
  static constexpr size_t kBudget = 4 << 20;

  /// One that holds at most `max_answers`, and at least the last.
  explicit AnswerCache(size_t max_answers = kMaxAnswers) : max_answers_(max_answers) {}

  const Answer* Find(std::string_view folder, std::string_view text) const {
    const auto found = answers_.find(Key(folder, text));
    return found == answers_.end() ? nullptr : &found->second;
  }

  const Answer& Keep(std::string_view folder, std::string_view text, Answer answer) {
    const std::string& key = Key(folder, text);
    if (const auto kept = answers_.find(key); kept != answers_.end()) {
      spent_ -= WeightOf(key, kept->second);
      answers_.erase(kept);
    }
    const size_t weight = WeightOf(key, answer);
    if (answers_.size() >= max_answers_ || spent_ + weight > kBudget) {
      answers_.clear();
      spent_ = 0;
    }
    spent_ += weight;
    return answers_.emplace(key, std::move(answer)).first->second;
  }

  size_t size() const { return answers_.size(); }

  /// What the answers kept now take, by the measure of kBudget.
  size_t bytes() const { return spent_; }

 private:
  /// A folder holds no zero byte, so no two pairs make the same key. Each thread builds its keys
  /// in a buffer of its own, since every word of every query asks.
  static const std::string& Key(std::string_view folder, std::string_view text) {
    thread_local std::string key;
    key.assign(folder);
    key.push_back('\0');
    key.append(text);
    return key;
  }

  /// A map entry costs about this much beside the letters of its key and its answer.
  static constexpr size_t kEntryBytes = 128;

  static size_t WeightOf(const std::string& key, const Answer& answer) {
    size_t weight = kEntryBytes + key.size();
    if constexpr (std::is_same_v<Answer, std::string>) weight += answer.size();
    return weight;
  }

  size_t max_answers_;
  std::unordered_map<std::string, Answer> answers_;
  size_t spent_ = 0;
};

}  // namespace vrk
