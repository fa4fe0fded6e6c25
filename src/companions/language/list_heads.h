// The noun that heads a list of nouns, for a pronoun that owns a later item of the list.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vrk::language {

/// The place of the first noun of the sentence of `words[at]`, a Belarusian possessive right after
/// a conjunction, where every word up to that conjunction depends on that noun: the list of the
/// noun and the pronoun's phrase names the noun's own things, "Пастанова аб спыненні справы і яе
/// копія". None where a verb, a sign or a word that the analyser lacks stands between: "Асоба
/// ўправе змяніць падставу іску ці яго прадмет" speaks of the claim.
std::optional<size_t> HeadOfTheList(std::span<const std::string_view> words, size_t at);

}  // namespace vrk::language
