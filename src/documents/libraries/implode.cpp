/*
 * Compresses a source block by block into one stream. For each block a fresh MatchFinder links
 * positions that may repeat, and Encoder greedily writes the longest match found, or else a
 * literal. Matches never cross a block's start, but leftover bits carry over into the next block,
 * so one Encoder must serve the whole stream and Finish must come last.
 */
#include "documents/libraries/implode.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "documents/libraries/implode_format.h"

namespace vrk {
namespace {

using namespace implode;

struct Match {
  size_t distance = 0;
  size_t length = 0;
};

/// Finds earlier occurrences within one block, along chains of the positions whose first three
/// bytes hash alike.
class MatchFinder {
 public:
  static constexpr size_t kShortest = 3;

  // Each position links to the nearest earlier one with the same hash. The last two positions have
  // no three bytes to hash and keep kNone, so they start no match.
  explicit MatchFinder(std::string_view block) : block_(block), previous_(block.size(), kNone) {
    std::vector<uint32_t> latest(1 << kHashBits, kNone);
    for (size_t at = 0; at + kShortest <= block.size(); ++at) {
      previous_[at] = std::exchange(latest[Hash(block.substr(at, kShortest))], at);
    }
  }

  // Only a longer match replaces the best, so the nearest of equal ones wins. Positions that
  // merely share a hash give a length below 3, which Encode turns down.
  Match LongestAt(size_t at) const {
    // Cut at 518 bytes, since a length of 519 would be the end mark.
    const std::string_view wanted = block_.substr(at, kMaxLength);
    Match best;
    size_t from = previous_[at];
    for (int tries = 0; tries < kMaxTries && from != kNone && at - from <= kMaxDistance; ++tries) {
      const size_t length = std::ranges::mismatch(wanted, block_.substr(from)).in1 - wanted.begin();
      if (length > best.length) best = {at - from, length};
      from = previous_[from];
    }
    return best;
  }

 private:
  static constexpr unsigned kHashBits = 12;
  static constexpr int kMaxTries = 16;
  static constexpr uint32_t kNone = UINT32_MAX;

  static uint32_t Hash(std::string_view bytes) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    uint32_t hash = 0;
    for (const uint8_t byte : bytes) hash = (hash + byte) * kGoldenRatio;
    return hash >> (32 - kHashBits);
  }

  std::string_view block_;
  std::vector<uint32_t> previous_;
};

class Encoder {
 public:
  explicit Encoder(const ByteSink& sink) : sink_(sink) {
    Put(static_cast<unsigned>(Mode::kBinary), 8);
    Put(kMaxLowBits, 8);
  }

  bool Encode(std::string_view block) {
    const MatchFinder finder(block);
    for (size_t at = 0; at < block.size();) {
      if (const Match match = finder.LongestAt(at); match.length >= MatchFinder::kShortest) {
        PutLength(match.length);
        PutDistance(match.distance);
        at += match.length;
      } else {
        PutLiteral(block[at++]);
      }
    }
    return sink_(std::exchange(bytes_, {}));
  }

  bool Finish() {
    PutLength(kEndOfStream);
    Put(0, 7);  // pushes out the last, partly filled byte
    return sink_(bytes_);
  }

 private:
  // `value` must have no bits above `width`, or they would spoil the bits that follow.
  void Put(unsigned value, unsigned width) {
    bits_ |= value << count_;
    for (count_ += width; count_ >= 8; count_ -= 8, bits_ >>= 8) bytes_ += static_cast<char>(bits_);
  }

  void PutLiteral(uint8_t byte) {
    Put(0, 1);
    Put(byte, 8);
  }

  void PutLength(unsigned length) {
    // Finds the last range whose base does not exceed the length: 14 falls to base 12, with 2 in
    // the extra bits.
    const auto range = std::ranges::upper_bound(kLengthRanges, length, {}, &LengthRange::base) - 1;
    const size_t symbol = range - kLengthRanges.begin();
    Put(1, 1);
    Put(kLengthCode.codes[symbol], kLengthCode.widths[symbol]);
    Put(length - range->base, range->extra_bits);
  }

  void PutDistance(unsigned distance) {
    // Distance 200 is stored as 199: 3 in the high part and 7 in the six low bits.
    const unsigned high = (distance - 1) >> kMaxLowBits;
    Put(kDistanceCode.codes[high], kDistanceCode.widths[high]);
    Put((distance - 1) % (1 << kMaxLowBits), kMaxLowBits);
  }

  const ByteSink& sink_;
  std::string bytes_;
  uint32_t bits_ = 0;
  unsigned count_ = 0;
};

}  // namespace

bool ImplodeFile(const ByteSource& source, const ByteSink& packed) {
  Encoder encoder(packed);
  const auto encode = [&](std::string_view bytes) {
    for (size_t at = 0; at < bytes.size(); at += kStreamBlockSize) {
      if (!encoder.Encode(bytes.substr(at, kStreamBlockSize))) return false;
    }
    return true;
  };
  // An empty source still gives a whole stream of 4 bytes: 2 of header and 16 bits of end mark.
  return source(encode) && encoder.Finish();
}

}  // namespace vrk
