// The strategies. Each searches the databases for the words of a query's free string, and for none
// of its conditions, and decides where its hits go relative to the `previous` ones, which the
// caller has found. The merged list becomes the inquiry's outcome.
#pragma once

#include "query/inquiry.h"

namespace vrk {

/// Whether the query is about texts as well as cards; each strategy says what it makes of that.
enum class TextMode : bool { kOff, kOn };

/// The words in titles. A few such hits are what the user meant and go first; many go last. When
/// the order list begins with the title condition, only `previous` is searched and the hits go
/// first. In text mode `previous` keeps its order, otherwise it is sorted too.
void SearchTitles(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous,
                  TextMode mode);

/// As SearchTitles outside text mode, except that the title hits which are among the `previous`
/// ones stay there and do not count as title hits, unless only `previous` is searched.
void SearchNewTitles(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous);

/// The words as a phrase: in titles, or in text mode in texts, where the name of a statistical form
/// is understood. Documents that have the phrase in a heading rank higher.
void SearchPhrase(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous,
                  TextMode mode);

/// After `previous`, the documents that mention the query's first act number in their titles, then
/// in their texts.
void SearchMentions(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous);

/// As SearchMentions, with each of the three parts sorted on its own. In text mode `previous` keeps
/// its order.
void SearchMentionsApart(Inquiry& inquiry, const ZAPROS1& query, DocumentList previous,
                         TextMode mode);

}  // namespace vrk
