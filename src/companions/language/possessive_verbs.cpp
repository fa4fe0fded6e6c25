#include "companions/language/possessive_verbs.h"

#include <algorithm>
#include <vector>

#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Whether any reading of a Belarusian word has all of `tags`, each a tag or a run of tags, and
/// not `unless`.
bool HasReading(std::string_view word, std::initializer_list<std::string_view> tags,
                std::string_view unless = "<none>") {
  return std::ranges::any_of(Lexicon::Of(Language::kBelarusian).Readings(word), [&](auto& reading) {
    return !Contains(reading.output, unless) &&
           std::ranges::all_of(tags,
                               [&](std::string_view tag) { return Contains(reading.output, tag); });
  });
}

bool IsPossessiveAlone(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(word);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<det><pos>");
  });
}

/// Whether a word is a noun or a personal pronoun in the nominative: the subject of what follows.
/// An adverb that is also a noun is the adverb: "Тут мае подпісы" are my signatures here.
bool IsNominative(std::string_view word) {
  if (HasReading(word, {"<adv>"})) return false;
  return HasReading(word, {"<n>", "<nom>"}) || HasReading(word, {"<prn><pers>", "<nom>"});
}

/// Whether "мае" may own a word: a plural in the nominative, or in the accusative of things. Of
/// people it would be "маіх", and "мае дзяцей" has children.
bool MayBeOwnedInThePlural(std::string_view word) {
  if (Lexicon::Of(Language::kBelarusian).Readings(word).empty()) return true;
  return HasReading(word, {"<pl>", "<nom>"}) || HasReading(word, {"<pl>", "<acc>"}, "<aa>");
}

}  // namespace

std::optional<std::string> VerbReadAsPossessive(std::span<const std::string_view> words,
                                                size_t at) {
  if (!IsPossessiveAlone(words[at])) return std::nullopt;
  std::optional<std::string> verb = Glossary::Shipped().RussianFormFor(ToLower(words[at]));
  if (!verb) return std::nullopt;
  // A "не" before it negates the verb: "Асоба не мае магчымасці".
  const bool subject = at > 0 && OneBlankApart(words[at - 1], words[at]) &&
                       (IsNominative(words[at - 1]) || ToLower(words[at - 1]) == "не"_cp);
  const bool object = at + 1 < words.size() && OneBlankApart(words[at], words[at + 1]) &&
                      !MayBeOwnedInThePlural(words[at + 1]);
  if (!subject && !object) return std::nullopt;
  if (words[at].front() == ToUpper(words[at].front())) verb->front() = ToUpper(verb->front());
  return verb;
}

}  // namespace vrk::language
