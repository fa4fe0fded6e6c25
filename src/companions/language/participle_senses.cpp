#include "companions/language/participle_senses.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A participle's stem, the preposition after it, the stems of the nouns after that preposition
/// before which it means another verb, and the stem of that verb's participle, whose endings
/// follow with the "-ся" of a reflexive.
struct SenseInCompany {
  std::string_view stem, preposition;
  std::span<const std::string_view> nouns;
  std::string_view other_stem;
  bool reflexive;
};

/// What one stands in: a kinship, by blood or by marriage, and relations, "в трудовых отношениях".
/// One who "состоит в браке" stays "складаецца ў шлюбе".
constexpr std::string_view kStates[] = {"родств"_cp, "свойств"_cp, "отношени"_cp};
/// What one stands on: a register.
constexpr std::string_view kRegisters[] = {"учет"_cp, "учёт"_cp};

constexpr SenseInCompany kSensesInCompany[] = {
    {"состоящ"_cp, "в"_cp, kStates, "находящ"_cp, true},
    {"состоящ"_cp, "на"_cp, kRegisters, "находящ"_cp, true},
    {"состоявш"_cp, "в"_cp, kStates, "находивш"_cp, true},
    {"состоявш"_cp, "на"_cp, kRegisters, "находивш"_cp, true},
};

/// Whether a noun of `nouns` follows the preposition at `at`, over up to two adjectives, joined
/// by blanks.
bool NounFollows(std::span<const std::string_view> words, size_t at,
                 std::span<const std::string_view> nouns) {
  constexpr size_t kMostWords = 3;
  for (size_t next = at + 1; next < words.size() && next - at <= kMostWords; ++next) {
    if (!OneBlankApart(words[next - 1], words[next])) return false;
    const std::string lower = ToLower(words[next]);
    if (std::ranges::any_of(nouns,
                            [&](std::string_view noun) { return lower.starts_with(noun); })) {
      return true;
    }
  }
  return false;
}

/// The participle at `at` in its sense there, or nothing where it keeps its own.
std::optional<std::string> InSense(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || !OneBlankApart(words[at], words[at + 1])) return std::nullopt;
  const std::string lower = ToLower(words[at]);
  const std::string preposition = ToLower(words[at + 1]);
  for (const SenseInCompany& row : kSensesInCompany) {
    if (!lower.starts_with(row.stem) || preposition != row.preposition ||
        !NounFollows(words, at + 1, row.nouns)) {
      continue;
    }
    const std::string_view ending = std::string_view(lower).substr(row.stem.size());
    return CasedLike(words[at], Concat(row.other_stem, ending, row.reflexive ? "ся"_cp : ""));
  }
  return std::nullopt;
}

}  // namespace

std::string WithParticiplesInTheirSense(std::string_view text) {
  return WithWordsInstead(text, InSense);
}

}  // namespace vrk::language
