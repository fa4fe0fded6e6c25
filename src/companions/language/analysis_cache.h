// The analyses of words, remembered compactly for the process and shared by its threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::language {

struct Analysis {
  std::vector<std::string> forms;  ///< the likeliest first

  /// Whether the analyser knows the word. Its vocabulary is the everyday one, whereas the speller
  /// also holds words that hardly occur.
  bool common = false;

  bool operator==(const Analysis&) const = default;
};

/// Keeps each word with its analysis in a few dozen bytes, so that it can hold the whole vocabulary
/// of a large body of texts: an installation's builder asks for each of its words more than once,
/// in steps far apart. It is cut in parts by the words' hashes, each with a lock of its own, and a
/// part starts afresh when it has used its share of the bytes. An answer is found without any lock
/// held, so two threads that ask for one word at once both find it.
class AnalysisCache {
 public:
  explicit AnalysisCache(size_t most_bytes) : most_in_part_(most_bytes / kParts) {}

  /// Of the records and tables of all parts.
  size_t bytes() {
    size_t bytes = 0;
    for (Part& part : parts_) {
      const std::lock_guard lock(part.mutex);
      bytes += part.Bytes();
    }
    return bytes;
  }

  template <typename Find>
  Analysis Of(const std::string& word, Find find) {
    const size_t hash = std::hash<std::string_view>()(word);
    Part& part = parts_[hash % kParts];
    {
      const std::lock_guard lock(part.mutex);
      if (std::optional<Analysis> kept = part.Find(word, hash)) return std::move(*kept);
    }
    Analysis analysis = find();
    const std::lock_guard lock(part.mutex);
    part.Keep(word, hash, analysis, most_in_part_);
    return analysis;
  }

 private:
  static constexpr size_t kParts = 16;

  /// A record is the word, its size first, a byte of flags and the forms, the count first and
  /// each form's size before it: every size in one byte.
  class Part {
   public:
    std::optional<Analysis> Find(std::string_view word, size_t hash) const;
    /// Leaves out an analysis that a record cannot hold.
    void Keep(std::string_view word, size_t hash, const Analysis& analysis, size_t most_bytes);
    /// Of the records and the table.
    size_t Bytes() const;

    std::mutex mutex;  ///< over all below

   private:
    /// The slot that holds the word's record, or else the empty one where it belongs.
    size_t SlotOf(std::string_view word, size_t hash) const;
    std::string_view WordAt(uint32_t offset) const;
    void Grow();
    void Clear();

    std::vector<char> records_;
    /// An open hash table of the records' offsets, each plus one; 0 for an empty slot.
    std::vector<uint32_t> slots_;
    size_t count_ = 0;
  };

  const size_t most_in_part_;
  Part parts_[kParts];
};

}  // namespace vrk::language
