// The ways in which a file or a record goes bad.
#pragma once

#include <span>
#include <string>

#include "damage/dice.h"

namespace vrk::damage {

/// Changes a few places, most of them in a header or among bytes that are in use.
void Scribble(std::span<char> bytes, Dice& dice);

/// Cuts the bytes of a file short, or scribbles on them. They never stay as they were.
void Damage(std::string& bytes, Dice& dice);

}  // namespace vrk::damage
