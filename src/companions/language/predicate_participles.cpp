#include "companions/language/predicate_participles.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "companions/language/gender.h"
#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/participle_order.h"
#include "companions/language/participles.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The dictionary forms of the words that take a predicate in the instrumental: one is held, or
/// found, to be so.
constexpr std::string_view kJudgingWords[] = {
    "признать"_cp,  "признавать"_cp, "признаваться"_cp, "признание"_cp, "считать"_cp,
    "считаться"_cp, "признанный"_cp, "объявить"_cp,     "объявлять"_cp, "объявляться"_cp};

/// The endings of a reflexive past participle in the instrumental, with the number and the Russian
/// pronoun of the clause: "-вшимся" is a man's or a thing's, "-вшимися" several. One of the
/// present, "уклоняющимся", keeps its word, which a reader of the law looks up.
struct InstrumentalEnding {
  std::string_view ending;
  Agreement agreement;
  std::string_view pronoun;
};
constexpr InstrumentalEnding kEndings[] = {{"вшимися"_cp, Agreement::kPlural, "такими"_cp},
                                           {"вшимся"_cp, Agreement::kMasculine, "таким"_cp}};

/// How far back a verb of judging may stand, over its object and that one's adjectives.
constexpr size_t kMostWordsBack = 4;

std::string_view Between(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return std::string_view(end, second.data() - end);
}

bool IsJudgingWord(std::string_view word) {
  const std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  return std::ranges::any_of(forms, [](const std::string& form) {
    return std::ranges::count(kJudgingWords, std::string_view(form)) > 0;
  });
}

/// Whether a verb of judging stands before the word at `at` within the same clause.
bool FollowsJudging(std::span<const std::string_view> words, size_t at) {
  for (size_t back = at; back > 0 && at - back < kMostWordsBack; --back) {
    if (Between(words[back - 1], words[back]) != " ") return false;
    if (IsJudgingWord(words[back - 1])) return true;
  }
  return false;
}

/// Whether the glossary renders a participle otherwise, "нуждающимся" as "тым, хто мае патрэбу".
bool HasARenderingOfItsOwn(const std::string& lower) {
  const Glossary& glossary = Glossary::Shipped();
  if (glossary.FormOf(lower, Language::kRussian)) return true;
  const std::vector<std::string> forms = DictionaryForms(lower, Language::kRussian);
  return std::ranges::any_of(forms, [&](const std::string& form) {
    return glossary.Translate(form, Language::kRussian).has_value();
  });
}

/// The clause that stands for the participle `word`, or nothing where it is none that takes one
/// or the speller knows no verb of it.
std::optional<std::string> ClauseOf(std::string_view word) {
  const std::string lower = ToLower(word);
  const auto ending = std::ranges::find_if(
      kEndings, [&](const InstrumentalEnding& row) { return lower.ends_with(row.ending); });
  if (ending == std::end(kEndings) || !ReadsAsActiveParticiple(word) ||
      HasARenderingOfItsOwn(lower)) {
    return std::nullopt;
  }
  const std::optional<std::string> verb = RussianClauseVerb(lower, ending->agreement);
  if (!verb) return std::nullopt;
  return Concat(ending->pronoun, ", ", "что"_cp, " ", *verb);
}

}  // namespace

std::string WithPredicateParticiplesAsClauses(std::string_view text) {
  return WithWordsInstead(
      text, [](std::span<const std::string_view> words, size_t at) -> std::optional<std::string> {
        // Only a word of the endings is asked for the verb before it, which costs look-ups.
        const std::string lower = ToLower(words[at]);
        if (std::ranges::none_of(kEndings, [&](const InstrumentalEnding& row) {
              return lower.ends_with(row.ending);
            })) {
          return std::nullopt;
        }
        // A "не" before it would stand outside the clause: such a participle stays.
        if (!FollowsJudging(words, at) || (at > 0 && PlainSpelling(words[at - 1]) == "не"_cp)) {
          return std::nullopt;
        }
        return ClauseOf(words[at]);
      });
}

}  // namespace vrk::language
