// Russian participles that Belarusian renders as a clause.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk::language {

/// The Belarusian clause for a Russian participle that follows its noun, a clause of "які" and the
/// verb in the participle's tense and number: "проживающие" → "якія пражываюць", "перемещаемые" →
/// "якія перамяшчаюцца". A singular takes the Belarusian gender of `noun`, the Russian word before
/// it, where that is a noun: "лицо, заявившее" → "якая заявіла". Belarusian has few participles of
/// these kinds. Nothing for a word that is none, or whose verb has no translation. Code page 1251,
/// in lower case.
std::optional<std::string> RelativeClause(std::string_view participle, std::string_view noun);

}  // namespace vrk::language
