// The full-text library's interface for tools that make indexes. The engine only reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/sssind40.h"

namespace vrk {

/// A piece of a document, as plain text.
struct Passage {
  enum class Kind {
    kText,
    kHeading,
    kValue,  ///< one of a field's values: no window reaches from it into the next passage
  };

  Kind kind = Kind::kText;
  std::string text;
};

/// Asks the dictionaries about each distinct word once, however many indexes it writes.
class ITextIndexWriter : public Iind40CppInterface {
 public:
  using DocumentReader = std::function<std::vector<Passage>(uint32_t id)>;

  /// Writes the documents 1 to `count` into the files `name`.ti0, .ti1 and .ti2. A server knows the
  /// index as `remote_name`, which has at most 31 characters. False on any failure. `read` is
  /// called once for each document, from the writer's threads, but never by two at once.
  [[nodiscard]] virtual bool Write(std::string_view name, std::string_view remote_name,
                                   uint32_t count, const DocumentReader& read) = 0;
};

/// Stores a writer, with one reference, in `out`. It goes by the current alphabet and stop words.
VRK_COMPANION_API bool tsCreateWriter(ITextIndexWriter** out);

}  // namespace vrk
