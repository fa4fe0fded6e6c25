#include "companions/language/cognates.h"

#include <algorithm>
#include <utility>

#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

constexpr size_t kMinSoundLength = 6;

/// Applied in this order, these level the regular differences of the two spellings. Russian
/// "-ионный" is Belarusian "-ыйны" or "-ійны": "инвестиционный" is "інвестыцыйны" and
/// "лицензионный" "ліцэнзійны". Russian "-фицировать" is Belarusian "-фікаваць": "идентифицировать"
/// is "ідэнтыфікаваць".
constexpr std::pair<std::string_view, std::string_view> kLevelling[] = {
    {"ионн"_cp, "ийн"_cp}, {"фиц"_cp, "фик"_cp}, {"ться"_cp, "тя"_cp}, {"ние"_cp, "не"_cp},
    {"тие"_cp, "те"_cp},   {"дз"_cp, "д"_cp},    {"дц"_cp, "ц"_cp},    {"щ"_cp, "шч"_cp},
    {"ц"_cp, "т"_cp},      {"ў"_cp, "в"_cp},     {"о"_cp, "а"_cp},     {"е"_cp, "а"_cp},
    {"э"_cp, "а"_cp},      {"я"_cp, "а"_cp},     {"і"_cp, "и"_cp},     {"ы"_cp, "и"_cp},
    {"ю"_cp, "у"_cp},
};

/// Russian "-ывать" and "-ивать" are often Belarusian "-ваць" and "-оўваць": "выписывать" is
/// "выпісваць", "организовывать" "арганізоўваць". Other verbs keep the vowel, "адкрываць", so this
/// is a second try.
constexpr std::pair<std::string_view, std::string_view> kShortenedSuffixes[] = {
    {"ыва"_cp, "ва"_cp},
    {"ива"_cp, "ва"_cp},
};

/// The word with those suffixes shortened; nothing when it has none.
std::optional<std::string> Shortened(std::string_view word) {
  std::string shortened = PlainSpelling(word);
  for (const auto& [suffix, replacement] : kShortenedSuffixes) {
    ReplaceAll(shortened, suffix, replacement);
  }
  return shortened == PlainSpelling(word) ? std::nullopt : std::optional(shortened);
}

/// Russian "-ировать" is Belarusian "-аваць": "приватизировать" is "прыватызаваць",
/// "финансировать" "фінансаваць".
constexpr std::pair<std::string_view, std::string_view> kVerbSuffixes[] = {
    {"ировать"_cp, "овать"_cp},
    {"ироваться"_cp, "оваться"_cp},
};

/// The Russian verb with the suffix that Belarusian lacks taken out; nothing for another word.
std::optional<std::string> WithoutRussianSuffix(std::string_view word) {
  const std::string plain = PlainSpelling(word);
  for (const auto& [suffix, replacement] : kVerbSuffixes) {
    if (plain.ends_with(suffix))
      return Concat(plain.substr(0, plain.size() - suffix.size()), replacement);
  }
  return std::nullopt;
}

std::string SoundOf(std::string_view word) {
  std::string sound = PlainSpelling(word);
  if (sound.ends_with("ой"_cp)) sound.replace(sound.size() - 2, 2, "ы"_cp);
  for (const auto& [letters, level] : kLevelling) ReplaceAll(sound, letters, level);
  std::erase_if(sound, [](char c) { return Contains("ъь'й"_cp, c); });
  sound.erase(std::unique(sound.begin(), sound.end()), sound.end());
  return sound;
}

/// How many letters must change, come or go to turn one spelling into the other.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

void Cognates::Add(const std::string& headword) {
  std::optional<Span> kept;
  const auto add = [&](Table& table, const std::string& sound) {
    if (sound.size() < kMinSoundLength) return;
    if (!kept) kept = Keep(headword);
    table.push_back({.sound = Keep(sound), .headword = *kept});
  };
  add(by_sound_, SoundOf(headword));
  if (const auto verb = WithoutRussianSuffix(headword)) add(by_sound_, SoundOf(*verb));
  if (const auto shortened = Shortened(headword)) add(by_shortened_sound_, SoundOf(*shortened));
}

void Cognates::Finish() {
  Sort(by_sound_);
  Sort(by_shortened_sound_);
  text_.shrink_to_fit();
}

Cognates::Span Cognates::Keep(std::string_view text) {
  const Span span = {.offset = static_cast<uint32_t>(text_.size()),
                     .size = static_cast<uint32_t>(text.size())};
  text_ += text;
  return span;
}

void Cognates::Sort(Table& table) const {
  const auto key = [&](const Entry& entry) {
    return std::pair(TextOf(entry.sound), TextOf(entry.headword));
  };
  std::ranges::sort(table, {}, key);
  const auto same = [&](const Entry& a, const Entry& b) { return key(a) == key(b); };
  table.erase(std::unique(table.begin(), table.end(), same), table.end());
  table.shrink_to_fit();
}

std::optional<std::string> Cognates::Nearest(const Table& table, const std::string& sound,
                                             std::string_view foreign) const {
  const auto [first, last] = std::ranges::equal_range(
      table, std::string_view(sound), {}, [&](const Entry& entry) { return TextOf(entry.sound); });
  if (first == last) return std::nullopt;
  // "переходить" sounds like both "пераходзіць" and "перахадзіць"; the first keeps its "о".
  // Of two as near, the one as long as the word wins: "реализовать" is "рэалізаваць", and
  // "реализовывать" "рэалізоўваць".
  const std::string plain = PlainSpelling(foreign);
  std::optional<std::string_view> nearest;
  std::pair<size_t, size_t> best{std::string::npos, std::string::npos};
  bool tied = false;
  for (auto entry = first; entry != last; ++entry) {
    const std::string_view headword = TextOf(entry->headword);
    const std::pair<size_t, size_t> distance{
        Distance(plain, headword),
        std::max(plain.size(), headword.size()) - std::min(plain.size(), headword.size())};
    if (distance < best) {
      best = distance;
      nearest = headword;
      tied = false;
    } else if (distance == best) {
      tied = true;
    }
  }
  if (tied || !nearest) return std::nullopt;
  return std::string(*nearest);
}

std::optional<std::string> Cognates::Find(std::string_view foreign_word) const {
  const std::string sound = SoundOf(foreign_word);
  if (sound.size() < kMinSoundLength) return std::nullopt;
  if (auto headword = Nearest(by_sound_, sound, foreign_word)) return headword;
  if (const auto verb = WithoutRussianSuffix(foreign_word)) {
    if (auto headword = Nearest(by_sound_, SoundOf(*verb), foreign_word)) return headword;
  }
  // The Russian word of the two may be the foreign one or the headword.
  if (const auto shortened = Shortened(foreign_word)) {
    return Nearest(by_sound_, SoundOf(*shortened), foreign_word);
  }
  return Nearest(by_shortened_sound_, sound, foreign_word);
}

}  // namespace vrk::language
