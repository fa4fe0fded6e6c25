// Sets that are kept as ascending vectors.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace vrk::sssind {

using Documents = std::vector<uint32_t>;
using Places = std::vector<uint32_t>;  ///< word positions in one document

// The sort must come first, since unique drops only equal neighbours: {5, 2, 5} becomes {2, 5, 5}
// and then {2, 5}.
template <typename T>
void MakeSet(std::vector<T>& items) {
  std::ranges::sort(items);
  items.erase(std::unique(items.begin(), items.end()), items.end());
}

// Both vectors must already be sets, as MakeSet leaves them; the result is one too, with a shared
// item kept once.
template <typename T>
std::vector<T> Union(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> result;
  std::ranges::set_union(a, b, std::back_inserter(result));
  return result;
}

template <typename T>
std::vector<T> Intersection(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> result;
  std::ranges::set_intersection(a, b, std::back_inserter(result));
  return result;
}

/// Whether the sets have an item in common.
template <typename T>
bool Meet(const std::vector<T>& a, const std::vector<T>& b) {
  // The smaller item is passed over because everything left in the other set is larger still. An
  // empty set meets nothing.
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      return true;
    }
  }
  return false;
}

// The order of the arguments matters: {1, 2, 3} less {2, 4} gives {1, 3}, the other way round {4}.
template <typename T>
std::vector<T> Difference(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> result;
  std::ranges::set_difference(a, b, std::back_inserter(result));
  return result;
}

}  // namespace vrk::sssind
