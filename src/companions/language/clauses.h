// Belarusian relative clauses that Russian writes as participles.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrk::language {

struct ClauseMatch {
  std::string participle;  ///< Russian, code page 1251, in lower case
  size_t verb;             ///< the place of the verb's word, which the participle replaces
};

/// The Russian participle for a Belarusian clause of a subject pronoun and its verb that follows a
/// noun and a comma: "патрабаванні, якія ўзнікаюць" is "требования, возникающие", "дакументамі,
/// якія пацвярджаюць" "документами, подтверждающими", "тавары, якія перамяшчаюцца"
/// "товары, перемещаемые", and "асоба, якая не з'явілася" "лицо, не явившееся": the pronoun goes,
/// and a "не" or an adverb between it and the verb stays. The pronoun gives the number, the Russian
/// noun the gender and the Belarusian noun the case, which must leave no doubt. Nothing where the
/// verb takes an infinitive, is "быць", or has no participle that the Russian speller knows: the
/// clause then stays a clause. The words are those of one text in their order.
std::optional<ClauseMatch> ParticipleForClause(std::span<const std::string_view> words,
                                               size_t pronoun);

/// The Russian participle for a verb of the clause that `ParticipleForClause` finds at `pronoun`,
/// where the verb is `words[verb]`, one that continues the clause after "і": "асобы, якія
/// атрымалі ... і не заплацілі" are "лица, получившие ... и не уплатившие".
std::optional<ClauseMatch> ParticipleOfVerb(std::span<const std::string_view> words, size_t pronoun,
                                            size_t verb);

}  // namespace vrk::language
