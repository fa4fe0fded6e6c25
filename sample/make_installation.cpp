// make-installation SOURCE ROOT: writes an installation from a folder of acts.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "builder/error.h"
#include "builder/source.h"

int main(int argc, char** argv) {
  using namespace vrk::builder;
  if (argc != 3) {
    std::cerr << "usage: make-installation SOURCE ROOT\n";
    // Wrong usage ends with 2 and a failed run with EXIT_FAILURE, so a calling script can tell
    // them apart.
    return 2;
  }
  try {
    const std::optional<std::string> root = vrk::TryFromUtf8(argv[2]);
    // ROOT is checked before the source is read, so an unusable path ends the run before any of
    // that work.
    if (!root || root->empty()) throw BuildError("ROOT must be a path in code page 1251's letters");
    WriteInstallation(ReadSource(argv[1]), *root);
  } catch (const std::exception& error) {
    std::cerr << "make-installation: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
