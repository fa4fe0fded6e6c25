// The answers that a language library gave, so that a word is analysed once in a process.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vrk {

/// Answers by the folder that the library was started with and the text that it was asked. The
/// libraries answer a text always alike, so an answer found here is the one the library would give.
/// It starts afresh when full, which keeps it to a few megabytes.
template <typename Answer>
class AnswerCache {
 public:
  static constexpr size_t kMaxAnswers = 20'000;

  const Answer* Find(std::string_view folder, std::string_view text) const {
    const auto found = answers_.find(Key(folder, text));
    return found == answers_.end() ? nullptr : &found->second;
  }

  const Answer& Keep(std::string_view folder, std::string_view text, Answer answer) {
    if (answers_.size() >= kMaxAnswers) answers_.clear();
    return answers_.insert_or_assign(Key(folder, text), std::move(answer)).first->second;
  }

  size_t size() const { return answers_.size(); }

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

  std::unordered_map<std::string, Answer> answers_;
};

}  // namespace vrk
