// Belarusian passive participles in a form that the speller holds, and in the short form where a
// form of "быць" precedes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk::language {

/// A Belarusian text, code page 1251, with each passive participle in the nominative that follows
/// a form of "быць" in the short form, which Belarusian writes there for a feminine, a neuter and
/// a plural: "было ўведзенае" is "было ўведзена", and "могуць быць абскарджаныя" "могуць быць
/// абскарджаны", where the speller knows that form. The gender and number stay as they came.
/// A participle that the speller lacks and the analyser reads as its verb's takes the participle
/// of that verb that the speller holds: "ужытытага" is "ужытага". Every other word stays as it
/// came.
std::string WithShortFormsAfterBe(std::string_view text);

/// The Belarusian predicate for a Russian short form that the analyser lacks, of an adjective or a
/// passive past participle, made of the Belarusian for its long form, which the glossary gives or
/// the participle of its verb's translation is: "необходим" is "неабходны", "необходима"
/// "неабходна", "подвергнуто" "падвергнута" and "подвергнуты" "падвергнуты". Nothing for another
/// word. Code page 1251, in the letter case of `word`.
std::optional<std::string> BelarusianOfShortForm(std::string_view word);

}  // namespace vrk::language
