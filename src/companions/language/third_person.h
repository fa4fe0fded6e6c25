// The Russian pronouns of the third person, whose form tells whether a preposition governs them.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// The Russian text, code page 1251, with each pronoun of the third person in the form that its
/// place calls for: "него", "неё", "них" only after a preposition, "к ней", and "его", "её", "их"
/// elsewhere, "признаёт её право", "содержать их", and before what it owns, "с её назначением".
/// Every other word stays as it came.
std::string WithPronounsOfTheirPlace(std::string_view text);

/// A stream of the analyser's readings with each personal pronoun after a preposition that
/// governs the locative read as a locative where it may be one: "на ім" is "на нём", no
/// instrumental "на ним".
std::string WithLocativePronouns(std::string_view stream);

/// A stream of the bilingual stage with each "той" in the nominative, and "гэта" in the nominative
/// or the accusative, that a verb follows read as the pronoun that it is there: "калі той парушыў"
/// is "если тот нарушил", where the determiner alone would come out as "то", and "Гэта мае
/// значэнне" "Это имеет значение".
std::string WithDemonstrativesAlone(std::string_view stream);

/// A stream of the bilingual stage with each Belarusian "яго", "яе" or "іх" after a preposition
/// read as the personal pronoun where it owns nothing: "звярнулася да яго з заявай" is "обратилась
/// к нему", and after a word of arrival what follows is what reaches it, "з дня паступлення да яго
/// выканаўчага дакумента" "со дня поступления к нему исполнительного документа". Before its noun it
/// stays a possessive: "да яго заявы" is "к его заявлению".
std::string WithPersonalPronounsAfterPrepositions(std::string_view stream);

}  // namespace vrk::language
