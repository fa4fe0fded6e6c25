// How the builder fails.
#pragma once

#include <stdexcept>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::builder {

/// Bad source, or a file that cannot be written. what() is one UTF-8 line for the user.
class BuildError : public std::runtime_error {
 public:
  /// The parts of the message are in code page 1251.
  template <typename... Parts>
  explicit BuildError(std::string_view first, const Parts&... rest)
      : std::runtime_error(ToUtf8(Concat(first, rest...))) {}

  /// `cause`, as it happened at `place`.
  BuildError(std::string_view place, const BuildError& cause)
      : std::runtime_error(Concat(ToUtf8(place), ": ", cause.what())) {}
};

}  // namespace vrk::builder
