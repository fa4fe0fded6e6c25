/*
 * Mixes the bytes into four 64-bit words of state, eight bytes at a time, and folds these into one
 * number. The key is drawn at the first call and kept from then on, so a hash means nothing to
 * another run of the program and must not be stored in a file.
 */
#include "platform/keyed_hash.h"

#include <array>
#include <bit>
#include <random>

namespace vrk {
namespace {

struct State {
  uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  void Take(uint64_t word) {
    v3 ^= word;
    Round();
    v0 ^= word;
  }
};

std::array<uint64_t, 2> DrawKey() {
  std::random_device device;
  std::array<uint64_t, 2> key{};
  for (uint64_t& half : key) half = (uint64_t{device()} << 32) | device();
  return key;
}

/// The bytes, at most eight, as the number that they spell with the first byte lowest.
uint64_t LittleEndian(const char* bytes, size_t size) {
  uint64_t word = 0;
  for (size_t i = 0; i < size; ++i)
    word |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return word;
}

}  // namespace

uint64_t KeyedHash(std::string_view bytes) {
  static const std::array<uint64_t, 2> kKey = DrawKey();
  State state{kKey[0] ^ 0x736f6d6570736575, kKey[1] ^ 0x646f72616e646f6d,
              kKey[0] ^ 0x6c7967656e657261, kKey[1] ^ 0x7465646279746573};
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) state.Take(LittleEndian(bytes.data() + at, 8));
  // The last word holds the up to seven bytes left over, with the low eight bits of the length on
  // top: 11 bytes give 11 in the top byte and bytes 8 to 10 at the bottom. Without the length, a
  // trailing zero byte would not change this word.
  state.Take((uint64_t{bytes.size()} << 56) | LittleEndian(bytes.data() + at, bytes.size() - at));
  state.v2 ^= 0xff;
  for (int round = 0; round < 3; ++round) state.Round();
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace vrk
