// Recognises the codes, and a few well-known laws and edicts, by their short names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vrk_bd.h"

namespace vrk {

struct CodeName {
  /// How the titles of the act type are searched ahead of the phrase search.
  enum TitleSearch {
    kNoTitleSearch,
    kByTextWords,
    kByFreeString,  ///< as GetVidAktFromStr rewrites the query
  };

  std::string title;   ///< the words by which the act's title is known
  std::string phrase;  ///< what the phrase search looks for in place of the free string
  TitleSearch title_search;
};

/// Reads the first act type, the words of the Text condition and the free string. The phrase is
/// those words followed by `suffix`, unless the act is known under a better one.
std::optional<CodeName> GetCodeNameFromStr(const ZAPROS1& query, std::string_view suffix = "");

}  // namespace vrk
