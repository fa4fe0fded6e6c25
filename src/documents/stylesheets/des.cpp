/*
 * Runs DES, a cipher of sixteen rounds on 64-bit blocks, with one entry of the second key
 * permutation replaced from the settings. Tables that a round can use directly are worked out at
 * compile time. The constructor derives a subkey for each round; Run then cuts its input into
 * blocks and passes each through DES. Nothing changes after construction, so one object serves
 * both directions and repeated runs.
 */
#include "documents/stylesheets/des.h"

#include <bit>
#include <span>
#include <utility>

#include "documents/stylesheets/des_tables.h"

namespace vrk {
namespace {

constexpr int kBlockBits = 64;
constexpr int kHalfBlockBits = 32;
constexpr int kHalfKeyBits = 28;
constexpr uint64_t kHalfKeyMask = (uint64_t{1} << kHalfKeyBits) - 1;

constexpr int kBoxCount = std::size(des::kSBoxes);
constexpr int kBoxInputBits = 6;
constexpr int kBoxOutputBits = 4;
constexpr uint32_t kBoxInputMask = (1 << kBoxInputBits) - 1;

/// The bits that `table` picks from a value that is `width` bits wide.
constexpr uint64_t Permute(uint64_t value, int width, std::span<const uint8_t> table) {
  uint64_t picked = 0;
  // Table entries count bits from 1 at the most significant end: of a 64-bit value, entry 1 shifts
  // by 63 and entry 64 by 0. The first bit picked ends up highest.
  for (const int bit : table) picked = picked << 1 | (value >> (width - bit) & 1);
  return picked;
}

constexpr auto kFinalPermutation = [] {
  std::array<uint8_t, kBlockBits> inverse{};
  // Where entry i picks bit b, the inverse must bring bit i + 1 back to place b. A first entry of
  // 58 thus puts 1 at index 57.
  for (int i = 0; i < kBlockBits; ++i) inverse[des::kInitialPermutation[i] - 1] = i + 1;
  return inverse;
}();

/// What each box adds to a round's result for each input, the round's permutation already applied.
constexpr auto kPermutedBoxes = [] {
  std::array<std::array<uint32_t, kBoxInputMask + 1>, kBoxCount> boxes{};
  for (int box = 0; box < kBoxCount; ++box) {
    for (uint32_t input = 0; input <= kBoxInputMask; ++input) {
      // The outer two of the six bits choose the row and the inner four the column: 0b101101 gives
      // row 3 and column 6.
      const uint32_t row = (input >> 4 & 0b10) | (input & 1);
      const uint32_t column = input >> 1 & 0b1111;
      const uint64_t output = des::kSBoxes[box][row][column];
      // The box's four bits go to their place in the half block first, shifted by 28 for the first
      // box and by 0 for the last. A permutation moves each bit independently, so the boxes can be
      // permuted one by one and joined with OR in Round.
      boxes[box][input] = Permute(output << (kBoxCount - 1 - box) * kBoxOutputBits, kHalfBlockBits,
                                  des::kRoundPermutation);
    }
  }
  return boxes;
}();

/// The expansion gives each box its own four bits and the neighbour on either side, wrapping
/// around, so a rotation does the work of its table.
uint32_t Round(uint32_t half, uint64_t subkey) {
  uint32_t result = 0;
  for (int box = 0; box < kBoxCount; ++box) {
    // For the first box, turning by 5 brings bit 32 and then bits 1 to 5 into the low six places.
    // The last box's count of 33 turns by 1.
    const uint32_t expanded = std::rotl(half, (box + 1) * kBoxOutputBits + 1);
    // The first box takes the highest six of the 48 subkey bits, after a shift by 42; the mask
    // below drops whatever stands above them.
    const uint32_t key_bits = subkey >> (kBoxCount - 1 - box) * kBoxInputBits;
    result |= kPermutedBoxes[box][(expanded ^ key_bits) & kBoxInputMask];
  }
  return result;
}

uint64_t RotateHalfKey(uint64_t half, int count) {
  return (half << count | half >> (kHalfKeyBits - count)) & kHalfKeyMask;
}

/// The first eight bytes, padded with zeros, the first one most significant.
uint64_t BlockOf(std::string_view bytes) {
  uint64_t block = 0;
  for (size_t i = 0; i < Des::kBlockSize; ++i) {
    block = block << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
  }
  return block;
}

void AppendBlock(std::string& bytes, uint64_t block) {
  for (int shift = kBlockBits - 8; shift >= 0; shift -= 8)
    bytes += static_cast<char>(block >> shift);
}

}  // namespace

Des::Des(std::string_view key, const CipherSettings& settings) {
  auto choice2 = des::kPermutedChoice2;
  // Changes a copy, so the shared table stays as it is for other keys. The settings count entries
  // from 1 and the array from 0.
  choice2[settings.table_entry - 1] = settings.table_value;
  const uint64_t chosen =
      Permute(BlockOf(key.empty() ? settings.default_key : key), kBlockBits, des::kPermutedChoice1);
  uint64_t left = chosen >> kHalfKeyBits;
  uint64_t right = chosen & kHalfKeyMask;
  for (size_t round = 0; round < subkeys_.size(); ++round) {
    // The rotations add up, each round going on from the halves that the previous one left.
    left = RotateHalfKey(left, des::kRotations[round]);
    right = RotateHalfKey(right, des::kRotations[round]);
    subkeys_[round] = Permute(left << kHalfKeyBits | right, 2 * kHalfKeyBits, choice2);
  }
}

std::string Des::Run(TActionType action, std::string_view input) const {
  std::string output;
  output.reserve(input.size() + kBlockSize);
  for (size_t at = 0; at < input.size(); at += kBlockSize) {
    // BlockOf reads only the first eight bytes of the remaining input, and eleven bytes of input
    // give sixteen of output.
    AppendBlock(output, DES(action, BlockOf(input.substr(at))));
  }
  return output;
}

uint64_t Des::DES(TActionType action, uint64_t block) const {
  block = Permute(block, kBlockBits, des::kInitialPermutation);
  auto left = static_cast<uint32_t>(block >> kHalfBlockBits);
  auto right = static_cast<uint32_t>(block);
  for (size_t round = 0; round < subkeys_.size(); ++round) {
    // Going through the same rounds with the subkeys in reverse order undoes them, so decryption
    // needs no inverse of Round.
    const size_t subkey = action == TActionType::Encryption ? round : subkeys_.size() - 1 - round;
    // The new right half is computed from both old halves before exchange stores it and hands the
    // old right half to the left.
    left = std::exchange(right, left ^ Round(right, subkeys_[subkey]));
  }
  // The halves are joined in swapped order, which undoes the last round's exchange and lets the
  // same loop decrypt.
  return Permute(uint64_t{right} << kHalfBlockBits | left, kBlockBits, kFinalPermutation);
}

}  // namespace vrk
