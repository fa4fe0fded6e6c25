// Which Russian noun a participle agrees with, read from the analyser's case, number and gender.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "companions/language/gender.h"

namespace vrk::language {

/// Whether the Russian analyser reads `noun` as a noun in a case and number that `modifier`, an
/// adjective, a participle or a pronoun, may also be in, and in the singular of its gender too:
/// "ветеранам" and "достигшим" agree, "труда" and "достигшим" do not.
bool AgreesInRussian(std::string_view modifier, std::string_view noun);

/// The gender, or the plural, in which `modifier` agrees with `noun`, by the first of their
/// readings that agree: "вступившего" and "решения" agree in the neuter, "находящимся" and
/// "субъектам" in the plural. Nothing where they do not agree.
std::optional<Agreement> AgreementInRussian(std::string_view modifier, std::string_view noun);

/// The place of the noun that a Russian participle after the comma that follows `words[last]`
/// speaks of: that word where it agrees with it, or else the nearest noun further back in its
/// phrase that does, over words joined by blanks alone: in "Ветеранам труда, достигшим" the
/// veterans reach the age, not the labour. Where none of those does, the nearest that does over
/// the commas of a list and up to a verb: "выпускникам учреждений среднего и высшего образования,
/// получавшим" speaks of graduates. Nothing where no noun agrees.
std::optional<size_t> NounOfParticiple(std::span<const std::string_view> words, size_t last,
                                       std::string_view participle);

}  // namespace vrk::language
