#include "companions/language/euphony.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// What in a neighbour calls for the other form of a short word.
enum class Call {
  kHissingAndVowel,  ///< the next word opens with a hissing or whistling consonant and a vowel
  kU,                ///< the next word opens with "у" or "ў"
  kConsonant,        ///< the word before ends in a consonant
};

/// A short word, the form that it takes instead, and which neighbour decides: the next word's
/// first letters, or the last letter of the word before.
struct Euphony {
  std::string_view form, instead;
  bool by_next;
  Call call;
};

// "са" stands only before a cluster that begins with a hissing or whistling consonant, "са
// згоды", "са скаргай", or one of a few others; before one of those consonants and a vowel, and
// before any other word, the preposition is "з". "у"
// is "ва" before "у" or "ў", "ва ўстаноўлены час", which "ў" becomes after it. The particle is
// "ж" after a vowel and "жа" after a consonant.
constexpr Euphony kEuphonies[] = {{"са"_cp, "з"_cp, true, Call::kHissingAndVowel},
                                  {"у"_cp, "ва"_cp, true, Call::kU},
                                  {"ў"_cp, "ва"_cp, true, Call::kU},
                                  {"ж"_cp, "жа"_cp, false, Call::kConsonant}};

bool IsHissing(char letter) { return Contains("сзшжчСЗШЖЧ"_cp, letter); }

/// The Belarusian clusters besides a hissing or whistling consonant and another before which "са"
/// stays: "са мной", "са ўсімі"; before any other word it is "з", "з працадаўцам".
constexpr std::string_view kClustersAfterSa[] = {"мн"_cp, "ўс"_cp, "ус"_cp};

bool KeepsSaBefore(std::string_view neighbour) {
  const std::string lower = ToLower(neighbour.substr(0, 2));
  return std::ranges::any_of(kClustersAfterSa,
                             [&](std::string_view cluster) { return lower == cluster; });
}

/// Whether the neighbour calls for the other form of `euphony`.
bool CallsForTheOther(const Euphony& euphony, std::string_view neighbour) {
  switch (euphony.call) {
    case Call::kHissingAndVowel:
      if (neighbour.size() < 2) return false;
      if (!IsHissing(neighbour[0])) return !KeepsSaBefore(neighbour);
      return IsVowel(neighbour[1]) || neighbour[1] == '\'';
    case Call::kU:
      return neighbour.size() >= 2 && Contains("уўУЎ"_cp, neighbour[0]);
    case Call::kConsonant:
      return IsLetter(neighbour.back()) && !IsVowel(neighbour.back());
  }
  return false;
}

/// The form that `word` takes beside `neighbour`, keeping its capital; none where it stays.
std::optional<std::string> Instead(std::string_view word, std::string_view neighbour,
                                   bool by_next) {
  const std::string lower = ToLower(word);
  for (const Euphony& euphony : kEuphonies) {
    if (euphony.by_next != by_next || lower != euphony.form) continue;
    if (!CallsForTheOther(euphony, neighbour)) return std::nullopt;
    std::string instead(euphony.instead);
    if (word.front() != lower.front())
      instead = Concat(ToUpper(instead.substr(0, 1)), instead.substr(1));
    return instead;
  }
  return std::nullopt;
}

/// The Russian clusters that keep "со" before them besides a whistling or hissing consonant and
/// another: "со мной", "со всеми", "со второго", "со дня", "со двора", "со льдом", "со ржи".
constexpr std::string_view kRussianClustersAfterSo[] = {"мн"_cp, "вс"_cp, "вт"_cp, "дн"_cp,
                                                        "дв"_cp, "ль"_cp, "рж"_cp};

/// Whether a Russian word opens with a vowel before which "о" is "об": "об этом", "об отказе",
/// where "о его" and "о её" keep it.
bool CallsForOb(std::string_view next) {
  return !next.empty() && Contains("аиоуэАИОУЭ"_cp, next.front());
}

/// Whether a Russian word keeps "со" before it.
bool KeepsRussianSo(std::string_view next) {
  const std::string lower = ToLower(next.substr(0, std::min<size_t>(next.size(), 3)));
  if (lower.size() < 2) return false;
  const bool whistling = Contains("сзшжщ"_cp, lower[0]) && !Contains("аеёиоуыэюяь"_cp, lower[1]);
  return whistling || std::ranges::any_of(kRussianClustersAfterSo, [&](std::string_view cluster) {
           return lower.starts_with(cluster);
         });
}

}  // namespace

std::string WithRussianEuphony(std::string_view text) {
  return WithWordsInstead(
      text, [](std::span<const std::string_view> words, size_t i) -> std::optional<std::string> {
        const std::string_view word = words[i];
        if (i + 1 == words.size() || !OneBlankApart(word, words[i + 1])) return std::nullopt;
        const std::string lower = ToLower(word);
        // A word that opens with "е", "ё", "ю" or "я" takes "о": "о её подаче", "о ежегодном".
        if (lower == "об"_cp && !CallsForOb(words[i + 1]) &&
            Contains("еёюяЕЁЮЯ"_cp, words[i + 1].front())) {
          return std::string(word.substr(0, 1));
        }
        if (lower == "о"_cp && CallsForOb(words[i + 1])) {
          const std::string_view next = words[i + 1];
          const bool capitals = next.size() > 1 && next[1] == ToUpper(next[1]);
          return Concat(word, capitals ? "Б"_cp : "б"_cp);
        }
        if (lower != "со"_cp || KeepsRussianSo(words[i + 1])) return std::nullopt;
        return std::string(word.substr(0, 1));
      });
}

std::string WithEuphony(std::string_view text) {
  return WithWordsInstead(text, [](std::span<const std::string_view> words, size_t i) {
    const std::string_view word = words[i];
    std::optional<std::string> instead;
    // Only a neighbour one blank away decides.
    if (i + 1 < words.size() && OneBlankApart(word, words[i + 1])) {
      instead = Instead(word, words[i + 1], true);
    }
    if (!instead && i > 0 && OneBlankApart(words[i - 1], word)) {
      instead = Instead(word, words[i - 1], false);
    }
    return instead;
  });
}

}  // namespace vrk::language
