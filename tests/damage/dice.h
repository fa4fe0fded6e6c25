// The random choices of one case, which its seed repeats.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace vrk::damage {

class Dice {
 public:
  explicit Dice(uint32_t seed) : random_(seed) {}

  uint32_t Any() { return random_(); }
  // `limit` must not be zero, as the remainder would be undefined; hence Among and OneOf need at
  // least one choice.
  size_t Below(size_t limit) { return random_() % limit; }
  bool OneIn(size_t times) { return Below(times) == 0; }

  template <typename Range>
  const auto& Among(const Range& choices) {
    return std::data(choices)[Below(std::size(choices))];
  }

  // Answers a copy, since the array behind the list ends with the caller's expression.
  template <typename T>
  T OneOf(std::initializer_list<T> choices) {
    return Among(choices);
  }

 private:
  std::mt19937 random_;
};

}  // namespace vrk::damage
