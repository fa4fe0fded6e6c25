/*
 * Decodes an imploded stream token by token: BitReader supplies the bits, the prefix code tables
 * turn them into symbols, and Window keeps recent output for matches and passes it on to the sink.
 * ExplodeFile drives both and must call MakeRoom before each token, because Put and Repeat do not
 * check for space.
 */
#include "documents/libraries/explode.h"

#include <algorithm>

#include "documents/libraries/implode_format.h"

namespace vrk {
namespace {

using namespace implode;

/// The bits of a file range, lowest first. Zeros follow its end, so a caller can decode a whole
/// token and ask afterwards whether it was there.
class BitReader {
 public:
  explicit BitReader(FileRange range) : unread_(range) {}

  bool overran() const { return overran_; }

  unsigned Take(unsigned width) {
    const unsigned value = Peek(width);
    overran_ |= width > count_;
    count_ -= std::min(width, count_);
    bits_ >>= width;
    return value;
  }

  // Looks up the symbol with kMaxWidth bits but consumes only its own width. Near the end of the
  // input the lookup may thus see padding zeros without counting as an overrun.
  template <size_t kSymbols, unsigned kMaxWidth>
  unsigned Take(const PrefixCode<kSymbols, kMaxWidth>& code) {
    const unsigned symbol = code.symbols[Peek(kMaxWidth)];
    Take(code.widths[symbol]);
    return symbol;
  }

 private:
  unsigned Peek(unsigned width) {
    for (; count_ < width && (at_ < block_.size() || ReadBlock()); count_ += 8) {
      bits_ |= static_cast<uint8_t>(block_[at_++]) << count_;
    }
    return bits_ & ((1u << width) - 1);
  }

  bool ReadBlock() {
    at_ = 0;
    block_.resize(std::min<uint64_t>(unread_.size, kStreamBlockSize));
    if (!unread_.file.ReadAt(unread_.offset, block_)) {
      block_.clear();
      unread_.size = 0;
    }
    unread_.offset += block_.size();
    unread_.size -= block_.size();
    return !block_.empty();
  }

  FileRange unread_;
  std::string block_;
  size_t at_ = 0;
  uint32_t bits_ = 0;
  unsigned count_ = 0;
  bool overran_ = false;
};

/// The output, of which the last kMaxDistance bytes stay at hand for matches.
class Window {
 public:
  explicit Window(const ByteSink& sink) : sink_(sink) {}

  void Put(char byte) { bytes_[size_++] = byte; }

  /// The match may overlap what it writes. False when it begins before the output does.
  bool Repeat(size_t distance, size_t length) {
    if (distance > size_) return false;
    char* const out = &bytes_[size_];
    const char* const in = out - distance;
    // Copying byte by byte in rising order matters: at distance 1 and length 5, each step after
    // the first reads the byte just written.
    for (size_t i = 0; i < length; ++i) out[i] = in[i];
    size_ += length;
    return true;
  }

  /// Makes sure that the longest token fits.
  bool MakeRoom() {
    if (size_ + kMaxLength <= bytes_.size()) return true;
    if (!Flush()) return false;
    std::copy_n(&bytes_[size_ - kMaxDistance], kMaxDistance, bytes_.begin());
    size_ = flushed_ = kMaxDistance;
    return true;
  }

  bool Flush() { return sink_({&bytes_[flushed_], size_ - flushed_}); }

 private:
  const ByteSink& sink_;
  std::string bytes_ = std::string(kMaxDistance + kStreamBlockSize, '\0');
  size_t size_ = 0;
  size_t flushed_ = 0;
};

// Symbol 9 has base 12 and 2 extra bits, so it covers lengths 12 to 15; symbol 15 with all 8 extra
// bits set gives 264 + 255 = 519, the end mark.
unsigned TakeLength(BitReader& input) {
  const LengthRange range = kLengthRanges[input.Take(kLengthCode)];
  return range.base + input.Take(range.extra_bits);
}

unsigned TakeDistance(BitReader& input, unsigned low_bits) {
  // Taken in a statement of its own, since C++ does not fix the order in which the operands of |
  // are evaluated.
  const unsigned high = input.Take(kDistanceCode);
  return (high << low_bits | input.Take(low_bits)) + 1;
}

}  // namespace

bool ExplodeFile(FileRange packed, const ByteSink& sink) {
  BitReader input(packed);
  const auto mode = static_cast<Mode>(input.Take(8));
  const unsigned low_bits = input.Take(8);
  if (mode > Mode::kAscii || low_bits < kMinLowBits || low_bits > kMaxLowBits) return false;

  Window output(sink);
  // Past the end, padding zeros would decode as literals without end. The overrun is tested before
  // MakeRoom can flush, so a token made of them never reaches the sink.
  while (!input.overran() && output.MakeRoom()) {
    if (const bool is_match = input.Take(1); !is_match) {
      output.Put(mode == Mode::kAscii ? input.Take(kLiteralCode) : input.Take(8));
      continue;
    }
    const unsigned length = TakeLength(input);
    if (length == kEndOfStream) return !input.overran() && output.Flush();
    const unsigned distance =
        TakeDistance(input, length == kMinLength ? kMinLengthLowBits : low_bits);
    if (!output.Repeat(distance, length)) break;
  }
  return false;
}

}  // namespace vrk
