#include "companions/language/lone_demonstratives.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A demonstrative in the plural locative and its neuter singular locative, which stands alone.
constexpr std::pair<std::string_view, std::string_view> kLoneForms[] = {{"гэтых"_cp, "гэтым"_cp},
                                                                        {"тых"_cp, "тым"_cp}};

/// The Belarusian prepositions that govern the locative alone: after "у" or "на" a genitive or an
/// accusative is the demonstrative's own noun, "у гэтых асоб".
constexpr std::string_view kPrepositionsOfTheLocative[] = {"аб"_cp, "аба"_cp, "пры"_cp};

/// Whether one blank alone stands between two words of one text.
bool BlankBetween(std::string_view first, std::string_view second) {
  return std::string_view(first.data() + first.size(), second.data()) == " ";
}

/// Whether the analyser reads a Belarusian word as a noun, and never as one in the locative.
bool IsNounOutOfTheLocative(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && !Contains(reading.output, "<loc>");
  });
}

/// The lone form of the demonstrative at `at`; none where it stays.
std::optional<std::string> LoneFormAt(std::span<const std::string_view> words, size_t at) {
  if (at == 0 || at + 1 >= words.size() || !BlankBetween(words[at - 1], words[at]) ||
      !BlankBetween(words[at], words[at + 1])) {
    return std::nullopt;
  }
  const std::string lower = ToLower(words[at]);
  const auto row = std::ranges::find(kLoneForms, std::string_view(lower),
                                     [](const auto& forms) { return forms.first; });
  if (row == std::end(kLoneForms) ||
      std::ranges::find(kPrepositionsOfTheLocative, ToLower(words[at - 1])) ==
          std::end(kPrepositionsOfTheLocative) ||
      !IsNounOutOfTheLocative(words[at + 1])) {
    return std::nullopt;
  }
  return CasedLike(words[at], std::string(row->second));
}

}  // namespace

std::string WithLoneDemonstratives(std::string_view text) {
  const std::vector<std::string_view> words = WordsOf(text);
  std::string result;
  size_t done = 0;
  for (size_t at = 0; at < words.size(); ++at) {
    const std::optional<std::string> lone = LoneFormAt(words, at);
    if (!lone) continue;
    const size_t begin = words[at].data() - text.data();
    result += Concat(text.substr(done, begin - done), *lone);
    done = begin + words[at].size();
  }
  return Concat(result, text.substr(done));
}

}  // namespace vrk::language
