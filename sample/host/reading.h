// From the sentence that the user typed to the query record. The engine interprets the sentence,
// but the classifiers are the host's: it is the host that knows which words name an act type or a
// body.
#pragma once

#include <vrk_bd.h>

#include <optional>
#include <string>
#include <vector>

namespace host {

/// The UTF-8 `words` as the free string; the act type, issuer, date or year, and number that
/// they name as card conditions; the others as the Text condition. Without words, the plain query
/// for every document.
ZAPROS1 ReadSentence(const std::vector<std::string>& words);

/// A sentence of one word of digits with a hyphen, a slash or a letter, such as 88-З or 45/112,
/// as the number or the state registration number of an act. "№" may stand before it.
std::optional<ZAPROS1> ReadActNumber(const std::vector<std::string>& words);

}  // namespace host
