// The staged search for the words of a query's Text condition.
#pragma once

#include "query/inquiry.h"

namespace vrk {

/// Ranks the documents by where the words stand, and how close together: in the title and a
/// heading, in a heading, in the title, in the text. Only documents of `previous` are found, unless
/// it is null. A search that fails leaves its stage empty and is not reported; a failed sort, which
/// loses every stage, is. No operation when the order list does not name the Text condition.
void SearchWordStages(Inquiry& inquiry, const ZAPROS1& query, const DocumentList* previous);

}  // namespace vrk
