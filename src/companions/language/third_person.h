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

}  // namespace vrk::language
