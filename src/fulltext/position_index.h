// The temporary index of the word-combination search: every position of every word.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/btree/toolbox.h"
#include "platform/temporary.h"

namespace vrk {

struct WordPosition {
  uint32_t document;  ///< a global number
  uint32_t word;      ///< below 16
  uint32_t position;
};

/// A key is a position within a group of documents, so each document's positions come in order,
/// among those of the others of its group. The file goes with this object.
class PositionIndex {
 public:
  /// Nothing when the file cannot be created in `folder`.
  static std::optional<PositionIndex> Create(BtToolbox& btree, std::string_view folder);

  /// Positions from a million on are left out.
  void Add(WordPosition at);

  /// Writes what was added, in key order, so that every insertion is an append.
  void Write();

  /// Walks the index from its start. Ask failed() at the end.
  std::optional<WordPosition> Next();

  bool failed() const { return index_->failed(); }

 private:
  PositionIndex(TemporaryFile file, std::unique_ptr<BtIndex> index)
      : file_(std::move(file)), index_(std::move(index)) {}

  TemporaryFile file_;
  std::unique_ptr<BtIndex> index_;
  std::vector<std::pair<uint32_t, uint32_t>> unwritten_;  ///< keys and references
};

}  // namespace vrk
