// Answers of the dictionaries by word, remembered for the process and shared by its threads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vrk::language {

/// Starts afresh, part by part, when it holds `most_words` words. It is cut in parts by the words'
/// hashes, each with a lock of its own, so that threads seldom wait for one another; an answer is
/// found without any lock held, so two threads that ask for one word at once both find it.
template <typename Answer>
class WordCache {
 public:
  explicit WordCache(size_t most_words) : most_in_part_(std::max<size_t>(1, most_words / kParts)) {}

  template <typename Find>
  Answer Of(const std::string& word, Find find) {
    Part& part = parts_[std::hash<std::string>()(word) % kParts];
    {
      const std::lock_guard lock(part.mutex);
      if (const auto kept = part.answers.find(word); kept != part.answers.end())
        return kept->second;
    }
    Answer answer = find();
    const std::lock_guard lock(part.mutex);
    if (part.answers.size() >= most_in_part_) part.answers.clear();
    part.answers.emplace(word, answer);
    return answer;
  }

 private:
  static constexpr size_t kParts = 16;

  struct Part {
    std::mutex mutex;
    std::unordered_map<std::string, Answer> answers;
  };

  const size_t most_in_part_;
  Part parts_[kParts];
};

}  // namespace vrk::language
