// What the full-text indexes hold of an act.
#pragma once

#include <string_view>
#include <vector>

#include "builder/act.h"
#include "companions/sssind40/writing.h"

namespace vrk::builder {

/// A text in the source form. Its hidden spans follow the rest, so that their words are found and
/// yet do not break a phrase of the visible text.
std::vector<Passage> PassagesOfText(std::string_view text);

/// The act's text, and the character data of its XML form.
std::vector<Passage> PassagesOfAct(const Act& act);

std::vector<Passage> PassagesOfField(const Act& act, std::string_view field);

}  // namespace vrk::builder
