// Russian adverbs in "-ски" of relational adjectives, which the dictionaries read or lack.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/stream_filters.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The ending of such an adverb, and of its adjective's dictionary form: "экономически" of
/// "экономический".
constexpr std::string_view kAdverbEnding = "ски";
constexpr std::string_view kAdjectiveEnding = "ский";

/// Whether a reading is the short plural that the analyser gives an adjective in "-ский", which
/// has no short forms: "экономический<adj><short><mfn><pl>".
bool IsShortPluralOfRelational(std::string_view reading) {
  return Contains(reading, "<adj><short>") && Contains(reading, "<pl>") &&
         Before(reading, "<").ends_with(kAdjectiveEnding);
}

}  // namespace

std::string WithAdverbsOfRelationalAdjectives(std::string word, Language from) {
  if (from != Language::kRussian) return word;
  const std::vector<std::string_view> parts = Split(word, "/");
  if (parts.size() < 2) return word;
  const std::string written = ToUtf8(ToLower(FromUtf8(parts.front())));
  if (!written.ends_with(kAdverbEnding) ||
      std::none_of(parts.begin() + 1, parts.end(), IsShortPluralOfRelational)) {
    return word;
  }
  const bool adverb = std::any_of(parts.begin() + 1, parts.end(),
                                  [](std::string_view r) { return r.ends_with("<adv>"); });
  std::string result(parts.front());
  if (!adverb) result += Concat("/", written, "<adv>");
  for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
    if (!IsShortPluralOfRelational(*part)) result += Concat("/", *part);
  }
  return result;
}

std::optional<std::string> AdverbOfItsAdjective(std::string_view source, std::string_view target,
                                                Language from) {
  const std::string headword(Before(source, "<"));
  if (from != Language::kRussian || !target.starts_with("@") || !source.ends_with("<adv>") ||
      !ToUtf8(ToLower(FromUtf8(headword))).ends_with(kAdverbEnding)) {
    return std::nullopt;
  }
  const std::optional<std::string> adjective = TranslateWord(FromUtf8(Concat(headword, "й")), from);
  // "эканамічны" gives "эканамічна".
  if (!adjective || !(adjective->ends_with("ы"_cp) || adjective->ends_with("і"_cp))) {
    return std::nullopt;
  }
  // Such an adverb is made alike of every such adjective, where the speller lacks some of them:
  // "хімічна" of "хімічны".
  const std::string adverb = Concat(adjective->substr(0, adjective->size() - 1), "а"_cp);
  if (!Lexicon::Of(Language::kBelarusian).Spells(*adjective)) return std::nullopt;
  return Concat(ToUtf8(adverb), "<adv>");
}

}  // namespace vrk::language
