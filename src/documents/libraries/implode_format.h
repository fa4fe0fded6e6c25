// The constants and the three fixed prefix codes of the implode format; see
// docs/formats/implode.md.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vrk::implode {

/// The first byte of a stream.
enum class Mode : uint8_t { kBinary = 0, kAscii = 1 };

/// The second byte is the number of low bits in a distance, and so gives the dictionary's size.
inline constexpr unsigned kMinLowBits = 4, kMaxLowBits = 6;
inline constexpr size_t kMaxDistance = 64 << kMaxLowBits;

/// A match of the shortest length reaches only 256 bytes back, whatever the dictionary.
inline constexpr unsigned kMinLength = 2, kMinLengthLowBits = 2;
inline constexpr unsigned kMaxLength = 518;
inline constexpr unsigned kEndOfStream = 519;

/// A length symbol stands for `base` plus the value of the bits that follow it.
struct LengthRange {
  uint16_t base;
  uint8_t extra_bits;
};

inline constexpr std::array<LengthRange, 16> kLengthRanges = {{{2, 0},
                                                               {3, 0},
                                                               {4, 0},
                                                               {5, 0},
                                                               {6, 0},
                                                               {7, 0},
                                                               {8, 0},
                                                               {9, 0},
                                                               {10, 1},
                                                               {12, 2},
                                                               {16, 3},
                                                               {24, 4},
                                                               {40, 5},
                                                               {72, 6},
                                                               {136, 7},
                                                               {264, 8}}};

/// A canonical prefix code, given by the width of each symbol's code, as the stream holds it:
/// inverted, and with its first bit lowest.
template <size_t kSymbols, unsigned kMaxWidth>
struct PrefixCode {
  consteval explicit PrefixCode(std::array<uint8_t, kSymbols> code_widths) : widths(code_widths) {
    unsigned next = 0;
    for (unsigned width = 1; width <= kMaxWidth; ++width) {
      next *= 2;
      for (size_t symbol = 0; symbol < kSymbols; ++symbol) {
        if (widths[symbol] == width) Assign(symbol, next++);
      }
    }
    complete = next == symbols.size();
  }

  std::array<uint8_t, kSymbols> widths;
  std::array<uint16_t, kSymbols> codes{};
  std::array<uint8_t, 1 << kMaxWidth> symbols{};  ///< by the next kMaxWidth bits of a stream
  bool complete = false;                          ///< whether any bits begin some symbol's code

 private:
  consteval void Assign(size_t symbol, unsigned canonical) {
    for (unsigned bit = 0; bit < widths[symbol]; ++bit) {
      codes[symbol] = codes[symbol] << 1 | (~canonical >> bit & 1);
    }
    for (size_t bits = codes[symbol]; bits < symbols.size(); bits += 1 << widths[symbol]) {
      symbols[bits] = symbol;
    }
  }
};

// clang-format off
inline constexpr PrefixCode<16, 7> kLengthCode({3, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7});

/// The six high bits of a distance.
inline constexpr PrefixCode<64, 8> kDistanceCode({
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6,
    6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8});

/// The literals of Mode::kAscii.
inline constexpr PrefixCode<256, 13> kLiteralCode({
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13});
// clang-format on

static_assert(kLengthCode.complete && kDistanceCode.complete && kLiteralCode.complete);

}  // namespace vrk::implode
