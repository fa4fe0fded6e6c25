// The driver of agreement: the rules that each word is asked in turn, in their order.

#include "companions/language/agreement.h"

#include "companions/language/agreement_rules.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The word at `at` in the gender of the noun that it speaks of, where that differs from its own.
std::optional<std::string> InGenderOfItsNoun(std::span<const std::string_view> words, size_t at,
                                             Language language) {
  if (language == Language::kRussian) {
    if (auto relative = RussianRelativeInGender(words, at)) return relative;
    if (auto predicate = RussianPredicateInGender(words, at)) return predicate;
    if (auto auxiliary = AuxiliaryInGenderOfSubject(words, at)) return auxiliary;
    if (auto participle = PredicativeAfterAuxiliary(words, at)) return participle;
    if (auto participle = ShortParticipleInGenderOfSubject(words, at)) return participle;
    if (auto predicate = ShortPredicateOfCondition(words, at)) return predicate;
    if (auto predicate = ShortPredicateAfterRelative(words, at)) return predicate;
    if (auto predicate = ShortAdjectiveBeforeInfinitive(words, at)) return predicate;
    if (auto oblique = RussianObliqueGenderAfterTheComma(words, at)) return oblique;
  } else if (auto past = BelarusianPastInGenderOfSubject(words, at)) {
    return past;
  } else if (auto predicate = PredicateAfterBe(words, at)) {
    return predicate;
  } else if (auto modal = ModalInGenderOfSubject(words, at)) {
    return modal;
  }
  const std::string lower = ToLower(words[at]);
  if (NumbersTheNounBefore(words, at, language)) return std::nullopt;
  const std::optional<OwnEnding> own = OwnEndingOf(lower, language);
  if (!own) return WithoutOwnEndingInGender(words, at, language);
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
