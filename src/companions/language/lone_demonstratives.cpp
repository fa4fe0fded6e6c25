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

/// Whether the analyser reads a Belarusian word as a noun, and never as one in the locative.
bool IsNounOutOfTheLocative(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && !Contains(reading.output, "<loc>");
  });
}

/// The lone form of the demonstrative at `at`; none where it stays.
std::optional<std::string> LoneFormAt(std::span<const std::string_view> words, size_t at) {
  if (at == 0 || at + 1 >= words.size() || !OneBlankApart(words[at - 1], words[at]) ||
      !OneBlankApart(words[at], words[at + 1])) {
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

/// A demonstrative that the stages give a gender of a noun where it stands for a whole, "калі
/// гэта ўваходзіць", "Гэта цягне адказнасць", and the form that it takes then.
constexpr std::pair<std::string_view, std::string_view> kPronounsOfAWhole[] = {
    {"гэтае"_cp, "гэта"_cp}, {"гэтая"_cp, "гэта"_cp}};

/// Whether the analyser reads a Belarusian word, and reads it as a verb or an adverb alone, which
/// no demonstrative agrees with.
bool IsVerbOrAdverbAlone(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return (Contains(reading.output, "<vblex>") || Contains(reading.output, "<adv>")) &&
           !Contains(reading.output, "<pp>");
  });
}

/// The demonstrative at `at` as the pronoun of a whole before a verb; none where it stays.
std::optional<std::string> PronounOfAWholeAt(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || !OneBlankApart(words[at], words[at + 1])) return std::nullopt;
  const std::string lower = ToLower(words[at]);
  const auto row = std::ranges::find(kPronounsOfAWhole, std::string_view(lower),
                                     [](const auto& forms) { return forms.first; });
  // No noun follows "не": "гэта не вызваляе".
  if (row == std::end(kPronounsOfAWhole) ||
      (ToLower(words[at + 1]) != "не"_cp && !IsVerbOrAdverbAlone(words[at + 1]))) {
    return std::nullopt;
  }
  return CasedLike(words[at], std::string(row->second));
}

}  // namespace

std::string WithLoneDemonstratives(std::string_view text) {
  return WithWordsInstead(text, [](std::span<const std::string_view> words, size_t at) {
    std::optional<std::string> lone = LoneFormAt(words, at);
    return lone ? lone : PronounOfAWholeAt(words, at);
  });
}

}  // namespace vrk::language
