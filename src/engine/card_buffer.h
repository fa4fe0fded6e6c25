// The card of the document last read, and the decoding of stored records into it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "vrk_bd.h"

namespace vrk {

/// One for all databases. The host reads the card in place, so it never moves.
class CardBuffer {
 public:
  CardBuffer();

  VrkCard& card() { return card_; }
  const VrkCard& card() const { return card_; }

  void ClearCard();

  /// Room for the bytes of the largest record, to read or inflate one into.
  std::span<char> record_buffer() { return record_; }

  /// Fills the first `field_count` fields of a cleared card from `record`. A record that ends too
  /// early, or a count above the number of fields, answers false and leaves the card cleared.
  [[nodiscard]] bool Decode(std::string_view record, size_t field_count);

 private:
  VrkCard card_{};
  std::vector<char> record_;
};

}  // namespace vrk
