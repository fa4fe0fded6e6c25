#include "companions/language/derived_words.h"

#include <string_view>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// How each language makes a word of a relative: Russian "открытость" of "открытый" as
/// Belarusian "адкрытасць" of "адкрыты". A row gives, in each language, the ending of the word and
/// that of its relative.
struct Derivation {
  std::string_view russian, russian_relative, belarusian, belarusian_relative;
};

constexpr Derivation kDerivations[] = {
    {"ость"_cp, "ый"_cp, "асць"_cp, "ы"_cp},
    {"ость"_cp, "ой"_cp, "асць"_cp, "ы"_cp},
    {"ость"_cp, "ий"_cp, "асць"_cp, "і"_cp},
};

/// A relative shorter than this may be chance.
constexpr size_t kMinStem = 3;

}  // namespace

std::optional<std::string> FamilyTranslation(const std::string& headword, Language from,
                                             const PartTranslation& translate) {
  const bool russian = from == Language::kRussian;
  for (const Derivation& row : kDerivations) {
    const std::string_view own = russian ? row.russian : row.belarusian;
    const std::string_view relative_end = russian ? row.russian_relative : row.belarusian_relative;
    const std::string_view other = russian ? row.belarusian : row.russian;
    const std::string_view other_relative_end =
        russian ? row.belarusian_relative : row.russian_relative;
    if (!headword.ends_with(own) || headword.size() < own.size() + kMinStem) continue;
    const std::string relative =
        Concat(std::string_view(headword).substr(0, headword.size() - own.size()), relative_end);
    const std::optional<std::string> translation = translate(relative);
    if (!translation || !translation->ends_with(other_relative_end) ||
        translation->size() < other_relative_end.size() + kMinStem) {
      continue;
    }
    return Concat(
        std::string_view(*translation).substr(0, translation->size() - other_relative_end.size()),
        other);
  }
  return std::nullopt;
}

}  // namespace vrk::language
