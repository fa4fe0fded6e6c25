// Russian participles whose verb has another sense before some prepositions and nouns.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// A Russian text, code page 1251, with each participle whose verb means another thing before a
/// preposition and one of its nouns written as the participle of the verb that means it there:
/// "состоящие в трудовых отношениях" are "находящиеся в трудовых отношениях", "якія знаходзяцца",
/// and "состоящие на воинском учете" "стоящие на воинском учете", "якія стаяць", where "состоять
/// из" stays "складацца з". Up to two adjectives may stand before the noun.
std::string WithParticiplesInTheirSense(std::string_view text);

}  // namespace vrk::language
