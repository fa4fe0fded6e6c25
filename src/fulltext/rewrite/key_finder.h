// Finds at once which of many keys a text equals or holds, for the tests of the rewrite tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vrk::rewrite {

/// Keys are numbered in the order they are added, the same key under the same question once.
/// The keys are views that must outlive the finder, as the tables' literals do.
class KeyFinder {
 public:
  using KeyId = uint32_t;

  /// Which of the keys a text answered: indexed by key number, 1 for yes.
  using Answer = std::vector<uint8_t>;

  KeyId AddEqualKey(std::string_view key);
  KeyId AddContainedKey(std::string_view key);

  /// The keys that `text` equals, and those that occur in it, as AddEqualKey and AddContainedKey
  /// asked.
  void Find(std::string_view text, Answer& answer) const;

  /// How many keys there are, and so how long an answer is.
  KeyId size() const { return count_; }

 private:
  /// A node of the tree of the contained keys: the edges by their next byte. Few leave a node
  /// but the root, whose are found by their byte.
  struct Node {
    std::vector<std::pair<char, uint32_t>> edges;
    std::vector<KeyId> ends;  ///< the keys that end here
  };

  uint32_t ChildOf(uint32_t node, char byte) const;
  uint32_t AddChild(uint32_t node, char byte);

  KeyId count_ = 0;
  std::unordered_map<std::string_view, KeyId> equal_;
  std::unordered_map<std::string_view, KeyId> contained_;
  std::vector<Node> tree_{Node{}};  ///< the root first
  std::array<uint32_t, 256> from_root_{};
};

}  // namespace vrk::rewrite
