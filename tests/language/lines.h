// The sentence and glossary files of the language tests.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace vrk::language {

/// The lines of a file that are neither empty nor comments, which begin with "#".
inline std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

}  // namespace vrk::language
