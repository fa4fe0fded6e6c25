// The engine's side of the library that recognises forms of statistical reporting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/module.h"

namespace vrk {

struct FormAnswer {
  int32_t code = 0;  ///< positive when a form is named, -1 when the library is out of reach
  std::string text;  ///< the forms, for GetCanonicalQuery; empty unless the code is positive
};

/// Loads the library when first needed, and keeps it and its last answer for as long as it lives;
/// VrkEnd leaves both.
class FormsRecogniser {
 public:
  /// Tells the user when the library is missing, and tries again the next time.
  FormAnswer FormsInZapros(std::string_view query);

 private:
  std::optional<Module> library_;
  std::string last_query_;
  FormAnswer last_answer_;
};

}  // namespace vrk
