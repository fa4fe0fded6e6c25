// Russian participles that stand before their nouns with words of their own, put after them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vrk::language {

/// A Russian text, code page 1251, with each active participle that stands before its noun with
/// words of its own moved after that noun and a comma, as Belarusian writes it: "имеется не
/// вступивший в законную силу приговор," is "имеется приговор, не вступивший в законную силу,",
/// which then becomes a clause with its "не" inside it, "прыгавор, які не ўступіў у законную
/// сілу". The noun is the last that agrees with the participle in case, number and gender before
/// the phrase ends; a phrase stays where it is when a comma comes before it, when a sign or a
/// number comes inside it, or when a genitive after the noun carries the phrase on.
std::string WithParticiplesAfterTheirNouns(std::string_view text);

/// Whether the Russian participle at `at` is the noun that the glossary renders it as, the subject
/// of the verb or the short form that follows it: "Служащий обязан соблюдать закон" speaks of an
/// employee, and no law serves. Such a word has no phrase to move, nor is it a clause after a
/// comma. The words are those of one text in their order.
bool IsSubjectOfWhatFollows(std::span<const std::string_view> words, size_t at);

}  // namespace vrk::language
