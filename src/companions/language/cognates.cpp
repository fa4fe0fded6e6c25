#include "companions/language/cognates.h"

#include <algorithm>
#include <utility>

#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

constexpr size_t kMinSoundLength = 6;

/// Applied in this order, these level the regular differences of the two spellings.
constexpr std::pair<std::string_view, std::string_view> kLevelling[] = {
    {"ться"_cp, "тя"_cp}, {"ние"_cp, "не"_cp}, {"тие"_cp, "те"_cp}, {"дз"_cp, "д"_cp},
    {"дц"_cp, "ц"_cp},    {"щ"_cp, "шч"_cp},   {"ц"_cp, "т"_cp},    {"ў"_cp, "в"_cp},
    {"о"_cp, "а"_cp},     {"е"_cp, "а"_cp},    {"э"_cp, "а"_cp},    {"я"_cp, "а"_cp},
    {"і"_cp, "и"_cp},     {"ы"_cp, "и"_cp},    {"ю"_cp, "у"_cp},
};

std::string SoundOf(std::string_view word) {
  std::string sound = PlainSpelling(word);
  if (sound.ends_with("ой"_cp)) sound.replace(sound.size() - 2, 2, "ы"_cp);
  for (const auto& [letters, level] : kLevelling) ReplaceAll(sound, letters, level);
  std::erase_if(sound, [](char c) { return Contains("ъь'й"_cp, c); });
  sound.erase(std::unique(sound.begin(), sound.end()), sound.end());
  return sound;
}

}  // namespace

void Cognates::Add(const std::string& headword) {
  std::string sound = SoundOf(headword);
  if (sound.size() < kMinSoundLength) return;
  const auto [entry, added] = by_sound_.emplace(std::move(sound), headword);
  if (!added && entry->second != headword) entry->second.clear();
}

std::optional<std::string> Cognates::Find(std::string_view foreign_word) const {
  const auto found = by_sound_.find(SoundOf(foreign_word));
  if (found == by_sound_.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

}  // namespace vrk::language
