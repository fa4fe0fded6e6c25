// Russian participles that stand before their nouns with words of their own, put after them.
#pragma once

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

}  // namespace vrk::language
