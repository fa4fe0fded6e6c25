// A query text as a search among the headings of the documents.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

/// Marks a word that must stand in a heading. The caller puts it before the phrase's first word.
inline constexpr std::string_view kHeadingWordTag = "@@tr";

/// The phrase as a whole heading: in lower case, without brackets and prepositions, every word
/// tagged, and between the tags of a heading's start and, when a window follows, its end.
std::string MakeTextPhrase(std::string_view phrase);

/// The phrase as a part of a heading, without the few words that users add and headings lack.
std::string MakeTextPhraseEx(std::string_view phrase);

}  // namespace vrk
