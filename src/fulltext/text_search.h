// The searches that run a text condition on the full-text indexes.
//
// Each answers the matching records of one database, deleted ones included unless it says
// otherwise; a condition without words matches them all. An index that is missing, damaged or out
// of reach gives VRK_TEXT_INDEX_MISSING for the field "Text" and VRK_INDEX_MISSING for any other,
// and a field that the field table lacks gives VRK_FAILED. A search that runs leaves a window
// above 999 as 999 in the caller's block.
#pragma once

#include <span>
#include <string_view>

#include "engine/bitset.h"
#include "engine/db_npa_n.h"
#include "engine/lists.h"
#include "engine/result.h"

namespace vrk {

struct FullText;

/// All the words within the block's window, in their Russian and Belarusian forms, widening the
/// window while too little is found. The field is "Text", "Code_akt", or "Text_Dop" for the
/// additional text index, whose absence is no error. VRK_CANCELLED when the cancel flag is set.
Result<Bitset> SearchTxtQuery(FullText& full_text, VrkTextBlock& block, const Db_NPA& database,
                              std::string_view field);

/// As SearchTxtQuery, but each word on its own, combined by the words' operators. VRK_CANCELLED
/// when a request was stopped.
Result<Bitset> SearchTxtQueryByWord(FullText& full_text, const VrkTextBlock& block,
                                    const Db_NPA& database, std::string_view field);

/// All the words within the block's window, as they were typed. The index may lie on the server.
/// VRK_CANCELLED when the cancel flag is set.
Result<Bitset> SearchTxtField(FullText& full_text, VrkTextBlock& block, const Db_NPA& database,
                              std::string_view field);

/// As SearchTxtField, but each word on its own, combined by the words' operators. It leaves the
/// block's words in lower case and cut at their first blank.
Result<Bitset> SearchTxtFieldByWord(FullText& full_text, VrkTextBlock& block,
                                    const Db_NPA& database, std::string_view field);

/// The first of the words as a whole query on the documents' texts, without deleted documents.
/// The code may also be a TextIndexState.
Result<Bitset> SearchTxtBdWords(FullText& full_text, std::span<const MASKA> words,
                                const Db_NPA& database);

/// Makes the next condition count as new. Until then a repeated condition is taken for the next
/// database of the same search: it reuses the prepared texts, and its hits add to the earlier ones.
/// Asked again of a database that has answered it, it starts a search of its own.
void ResetLastTxtQuery(FullText& full_text);

/// Begins a search over databases that shares nothing with those before it: a repeated condition
/// still reuses the prepared texts while the canonical-form index stays as it was, but no longer
/// counts the hits that earlier searches found.
void StartTxtSearch(FullText& full_text);

/// Closes the index of the database's titles, which every query does at its end.
void ReleaseTitleIndex(FullText& full_text, const Db_NPA& database);

/// The documents in whose texts several of the words stand close together, those with the most
/// words first and deleted ones included. `words` are the entries of a condition, of which at most
/// 16 may be in use. An empty restriction is none. VRK_TEXT_INDEX_MISSING, VRK_TEMP_INDEX_FAILED or
/// VRK_CANCELLED.
Result<DocumentList> SearchWordCombinations(FullText& full_text, std::span<const MASKA> words,
                                            const NumberList& databases,
                                            const DocumentList& restriction);

}  // namespace vrk
