// The searches and list operations that the strategies share. Each answers a copy of its hits,
// which are none when it fails.
#pragma once

#include "query/inquiry.h"
#include "query/record.h"

namespace vrk {

/// The window of words that stand side by side.
inline constexpr int32_t kAdjacent = 0;

/// The query for words in their order, in titles or in texts, and for nothing else.
ZAPROS1 WordQuery(VrkCondition field, const WordList& words, int32_t window);

DocumentList Find(Inquiry& inquiry, const ZAPROS1& word_query,
                  const DocumentList* restriction = nullptr);

/// Acts spell their dates out, so a free string that holds the query's date is also searched with
/// the month's name. No operation for any other.
DocumentList FindDateInWords(Inquiry& inquiry, const ZAPROS1& query, VrkCondition field,
                             int32_t window);

/// No operation when `dated` is empty.
DocumentList United(Inquiry& inquiry, const DocumentList& dated, const DocumentList& hits);

/// No operation when either list is empty.
DocumentList Without(Inquiry& inquiry, DocumentList list, const DocumentList& others);

bool IsSpecialTitle(const ZAPROS1& query);

}  // namespace vrk
