/*
 * Splits two paths into drive, folder, name and extension, and joins a new path from a choice of
 * their parts.
 */
#include "engine/make_path.h"

#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

struct NamedPart {
  char letter;
  std::string_view PathParts::*part;
};

// The rows stand in the order of the parts in a path, because MakePath appends them in this order.
constexpr NamedPart kParts[] = {{'d', &PathParts::drive},
                                {'p', &PathParts::folder},
                                {'n', &PathParts::name},
                                {'e', &PathParts::extension}};

}  // namespace

std::string MakePath(std::string_view path, std::string_view other, std::string_view letters) {
  const PathParts ours = SplitPath(path), theirs = SplitPath(other);
  std::string made;
  for (const auto& [letter, part] : kParts)
    made += (Contains(letters, letter) ? theirs : ours).*part;
  return made;
}

std::string MakePathByFlags(std::string_view path, std::string_view other) {
  const PathParts theirs = SplitPath(other);
  std::string letters;
  for (const auto& [letter, part] : kParts) {
    // For "del_c2.id1" the letters become "ne", so drive and folder stay those of `path`.
    if (!(theirs.*part).empty()) letters += letter;
  }
  return MakePath(path, other, letters);
}

}  // namespace vrk
