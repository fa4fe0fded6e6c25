// The driver of agreement: the rules that each word is asked in turn, in their order.

#include "companions/language/agreement.h"

#include "companions/language/agreement_rules.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// A rule of agreement: the word at `at` as it agrees, or nothing where the rule does not hold.
using Rule = std::optional<std::string> (*)(std::span<const std::string_view> words, size_t at);

/// The rules of each language's words of their own, asked in this order before those that all
/// share; the first that holds decides.
constexpr Rule kRussianRules[] = {RussianRelativeInGender,           RussianPredicateInGender,
                                  AuxiliaryInGenderOfSubject,        PredicativeAfterAuxiliary,
                                  ShortParticipleInGenderOfSubject,  ShortPredicateOfCondition,
                                  ShortPredicateAfterRelative,       ShortAdjectiveBeforeInfinitive,
                                  RussianObliqueGenderAfterTheComma, RelativeForChto};
constexpr Rule kBelarusianRules[] = {BelarusianPastInGenderOfSubject, PredicateAfterBe,
                                     ModalInGenderOfSubject,
                                     PredicateOfDeclaringInGenderOfItsObject};

/// The word at `at` in the gender of the noun that it speaks of, where that differs from its own.
std::optional<std::string> InGenderOfItsNoun(std::span<const std::string_view> words, size_t at,
                                             Language language) {
  for (const Rule rule : language == Language::kRussian ? std::span<const Rule>(kRussianRules)
                                                        : std::span<const Rule>(kBelarusianRules)) {
    if (auto changed = rule(words, at)) return changed;
  }
  const std::string lower = ToLower(words[at]);
  if (NumbersTheNounBefore(words, at, language)) return std::nullopt;
  const std::optional<OwnEnding> own = OwnEndingOf(lower, language);
  if (!own) return WithoutOwnEndingInGender(words, at, language);
  // "-ага" of an animate accusative is a genitive too: "службовай асобы, адказнага".
  if (own->row->accusative && language == Language::kBelarusian) {
    if (auto changed = InObliqueGenderAfterTheComma(words, at)) return changed;
  }
  // After a comma, a noun of the word's own gender is the one that it speaks of.
  const bool after_comma = at > 0 && Between(words[at - 1], words[at]) == ", ";
  if (after_comma) {
    const std::optional<NounForm> before = NounFormOf(words[at - 1], language);
    if (before && before->gender == own->row->gender) return std::nullopt;
  }
  const bool next = at + 1 < words.size() && Between(words[at], words[at + 1]) == " ";
  std::optional<std::string> changed;
  if (next && !(language == Language::kRussian && IsActiveParticiple(lower, *own))) {
    changed = InGenderOfTheNext(words, at, language);
  }
  if (!changed && after_comma && !BeforeAnInfinitive(words, at) &&
      !EndsAClause(words, at - 1, language)) {
    changed = InGenderAfterTheComma(words, at, own->row->gender, language);
  }
  return changed;
}

}  // namespace

std::string InTheGenderOfTheirNouns(std::string text, Language language) {
  const std::vector<std::string_view> words = WordsOf(text);
  std::vector<std::pair<size_t, std::string>> changes;  // by the word's place in the text
  for (size_t i = 0; i < words.size(); ++i) {
    if (auto changed = InGenderOfItsNoun(words, i, language)) {
      changes.emplace_back(i, *std::move(changed));
    }
  }
  std::string result;
  size_t done = 0;
  for (const auto& [at, word] : changes) {
    const size_t begin = words[at].data() - text.data();
    result += Concat(std::string_view(text).substr(done, begin - done), word);
    done = begin + words[at].size();
  }
  return Concat(result, std::string_view(text).substr(done));
}

}  // namespace vrk::language
