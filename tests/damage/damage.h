// The ways in which a file or a record goes bad.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "damage/dice.h"

namespace vrk::damage {

/// Changes a few places, most of them in a header or among bytes that are in use.
void Scribble(std::span<char> bytes, Dice& dice);

/// Cuts the bytes of a file short, or scribbles on them. They never stay as they were.
void Damage(std::string& bytes, Dice& dice);

/// What may stand at a file's name in place of the file.
enum class Stand {
  kPipe,           ///< a FIFO that nobody writes to
  kEndlessDevice,  ///< a link to /dev/zero
  kHugeFile,       ///< the file, followed by zero bytes up to hundreds of megabytes, sparse
};
inline constexpr Stand kStands[] = {Stand::kPipe, Stand::kEndlessDevice, Stand::kHugeFile};

/// Puts `stand` at the native `path`, in place of whatever was there.
void PutSpecialFile(const std::string& path, Stand stand);

}  // namespace vrk::damage
