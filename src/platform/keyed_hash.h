// A hash of text that nobody can steer without knowing the process's own key.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrk {

/// SipHash-1-3 of the bytes under a key drawn at random once per process. Tables of open
/// addressing over words of a file use it: with a hash that anyone can compute, a forged file of
/// words that all fall into one cluster makes building the table cost the square of their number.
uint64_t KeyedHash(std::string_view bytes);

}  // namespace vrk
