// The state of the free-text search.
#pragma once

#include <optional>
#include <utility>

#include "platform/bytes.h"
#include "query/canonictext.h"
#include "query/forms_recogniser.h"
#include "search/search.h"

namespace vrk {

/// A query that the host leaves for the next interpreted search, which uses it once.
class PrevZaprosStore {
 public:
  /// A record of zero bytes is no query.
  void Put(const ZAPROS1& query) {
    const bool blank = BytesOf(query).find_first_not_of('\0') == std::string_view::npos;
    query_ = blank ? std::nullopt : std::optional(query);
  }

  std::optional<ZAPROS1> Take() { return std::exchange(query_, std::nullopt); }

 private:
  std::optional<ZAPROS1> query_;
};

/// What it refers to must outlive it. The previous query outlasts VrkEnd.
struct FreeText {
  Search& search;
  CanonicText& canonic_text;
  FormsRecogniser& forms_recogniser;
  PrevZaprosStore previous_query;
};

}  // namespace vrk
