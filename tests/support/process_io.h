// What the kernel counts of this process's reading and writing.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace vrk::test {

/// A count of /proc/self/io by its name with the colon: "rchar:" the bytes read so far, "syscw:"
/// the calls of write(2).
inline uint64_t ProcessIoCount(std::string_view name) {
  std::ifstream io("/proc/self/io");
  std::string word;
  while (io >> word && word != name) {
  }
  uint64_t count = 0;
  io >> count;
  return count;
}

}  // namespace vrk::test
