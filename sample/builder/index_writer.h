// Gathers the items of one B-tree index and writes them in key order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/btree/toolbox.h"

namespace vrk::builder {

class IndexWriter {
 public:
  explicit IndexWriter(BtKeyFormat format) : format_(format) {}

  /// The key is padded or cut to the index's key length.
  void Add(std::string_view key, uint32_t reference);

  /// Adds the keys of one record, each once: the first, by which the record is sorted, with tag 0
  /// and the others with tag 1.
  void AddRecord(const std::vector<std::string>& keys, uint32_t record);

  /// Throws BuildError, also when a unique index was given a key twice.
  void Write(std::string_view path);

 private:
  struct Item {
    std::array<char, kInstallationSettings.max_key_length> key;
    uint32_t reference;
  };

  /// Sorts the items from `first` on, and keeps the first of those that `same` calls equal.
  template <typename Same>
  void SortAndMerge(size_t first, Same same);

  BtKeyFormat format_;
  std::vector<Item> items_;
};

/// The keys of a text's words: every run of letters and digits. A compound that hyphens or
/// apostrophes join counts as a whole and by its parts.
std::vector<std::string> WordKeys(std::string_view text);

}  // namespace vrk::builder
