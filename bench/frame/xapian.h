// Xapian alone as a peer: its own phrase search over the stems of the Snowball Russian stemmer.
#pragma once

#include <xapian.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::bench {

/// An index in one file, written as the engine writes its own: small blocks, compacted.
class XapianPeer {
 public:
  /// Indexes each text, in code page 1251, as the document numbered by its place from 1.
  XapianPeer(std::string_view folder, std::span<const std::string> texts);

  /// The documents that hold the words, in code page 1251, side by side in their order.
  std::vector<uint32_t> Phrase(std::span<const std::string> words) const;

 private:
  Xapian::Stem stemmer_{"russian"};
  Xapian::Database database_;
};

}  // namespace vrk::bench
