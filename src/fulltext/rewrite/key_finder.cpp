/*
 * Numbers keys and tells which of them a text equals or holds. Equal keys sit in a hash map and
 * contained keys in a byte tree, but both draw on one counter, so an answer has one slot for each
 * key of either kind.
 */
#include "fulltext/rewrite/key_finder.h"

namespace vrk::rewrite {
namespace {

constexpr uint32_t kNone = 0;  ///< the root is nobody's child

}  // namespace

KeyFinder::KeyId KeyFinder::AddEqualKey(std::string_view key) {
  // A known key keeps its number, and the counter rises only when the key is new.
  return equal_.try_emplace(key, count_).second ? count_++ : equal_.at(key);
}

KeyFinder::KeyId KeyFinder::AddContainedKey(std::string_view key) {
  const auto [known, added] = contained_.try_emplace(key, count_);
  if (!added) return known->second;
  uint32_t node = 0;
  for (const char byte : key) {
    const uint32_t child = ChildOf(node, byte);
    node = child != kNone ? child : AddChild(node, byte);
  }
  tree_[node].ends.push_back(count_);
  return count_++;
}

uint32_t KeyFinder::ChildOf(uint32_t node, char byte) const {
  if (node == 0) return from_root_[static_cast<uint8_t>(byte)];
  for (const auto& [edge, child] : tree_[node].edges) {
    if (edge == byte) return child;
  }
  return kNone;
}

uint32_t KeyFinder::AddChild(uint32_t node, char byte) {
  const auto child = static_cast<uint32_t>(tree_.size());
  tree_.emplace_back();
  if (node == 0) {
    from_root_[static_cast<uint8_t>(byte)] = child;
  } else {
    tree_[node].edges.emplace_back(byte, child);
  }
  return child;
}

void KeyFinder::Find(std::string_view text, Answer& answer) const {
  answer.assign(count_, 0);
  if (const auto equal = equal_.find(text); equal != equal_.end()) answer[equal->second] = 1;
  // An empty key is held by every text, the empty one too.
  for (const KeyId key : tree_.front().ends) answer[key] = 1;
  for (size_t start = 0; start < text.size(); ++start) {
    uint32_t node = 0;
    // Goes down the tree from each start until no edge fits: with contained keys "ab" and "b", the
    // text "cab" yields the first from start 1 and the second from start 2.
    for (size_t i = start; i < text.size() && (node = ChildOf(node, text[i])) != kNone; ++i) {
      for (const KeyId key : tree_[node].ends) answer[key] = 1;
    }
  }
}

}  // namespace vrk::rewrite
