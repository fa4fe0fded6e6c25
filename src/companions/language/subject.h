// The number of the subject that a Russian predicate agrees with.
#pragma once

#include <span>
#include <string_view>

#include "companions/language/language.h"

namespace vrk::language {

/// Whether the predicate `words[predicate]` of a text in `language` has a plural subject: the noun
/// just before it, over a "не", or, where a sign comes between, the noun that begins the sentence.
/// "Стороны вправе" has one, "Представитель стороны вправе" does not. The words are those of one
/// text in their order. Code page 1251.
bool HasPluralSubject(std::span<const std::string_view> words, size_t predicate, Language language);

}  // namespace vrk::language
