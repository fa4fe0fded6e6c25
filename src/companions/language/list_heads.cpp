// The noun that heads a list of nouns, for a pronoun that owns a later item of the list.

#include "companions/language/list_heads.h"

#include <algorithm>

#include "companions/language/agreement_words.h"
#include "companions/language/lexicon.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The Belarusian conjunctions, as written, that join a pronoun's phrase to the list before it.
constexpr std::string_view kJoiningConjunctions[] = {"і"_cp, "ці"_cp, "або"_cp, "альбо"_cp};

/// Whether every reading of a word holds one of `tags`, and it has one at least.
bool OnlyReadAs(std::string_view word, std::span<const std::string_view> tags) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(word);
  return !readings.empty() && std::ranges::all_of(readings, [&](const Reading& reading) {
    return std::ranges::any_of(tags,
                               [&](std::string_view tag) { return Contains(reading.output, tag); });
  });
}

/// Whether the word at `at` starts its sentence: a full stop or another sign that ends a sentence
/// stands before it, or nothing does.
bool StartsASentence(std::span<const std::string_view> words, size_t at) {
  if (at == 0) return true;
  const std::string_view between = Between(words[at - 1], words[at]);
  return std::ranges::any_of(between, [](char c) { return Contains(".;:\n\r", c); });
}

}  // namespace

std::optional<size_t> HeadOfTheList(std::span<const std::string_view> words, size_t at) {
  constexpr size_t kMaxWordsOfTheHead = 10;
  constexpr std::string_view kDependents[] = {"<n>", "<adj>", "<pr>"};
  constexpr std::string_view kAdjectives[] = {"<adj>"};
  constexpr std::string_view kNouns[] = {"<n>"};
  if (at < 3 || at + 1 >= words.size() || Between(words[at], words[at + 1]) != " " ||
      Between(words[at - 1], words[at]) != " " ||
      std::ranges::find(kJoiningConjunctions, ToLower(words[at - 1])) ==
          std::end(kJoiningConjunctions) ||
      !OnlyReadAs(ToLower(words[at + 1]), kDependents)) {
    return std::nullopt;
  }
  // Back over the head's dependents to the start of the sentence, with only spaces between.
  size_t start = at - 1;
  while (!StartsASentence(words, start)) {
    if (at - start > kMaxWordsOfTheHead || Between(words[start - 1], words[start]) != " ") {
      return std::nullopt;
    }
    --start;
  }
  size_t head = start;
  while (head + 1 < at - 1 && OnlyReadAs(ToLower(words[head]), kAdjectives)) ++head;
  const std::string lower = ToLower(words[head]);
  if (head >= at - 1 || !OnlyReadAs(lower, kNouns) ||
      !IsNominative(lower, "<sg>", Language::kBelarusian)) {
    return std::nullopt;
  }
  // A person among them may be the owner: "Заява грамадзяніна і яго прадстаўніка".
  constexpr std::string_view kPersons[] = {"<aa>"};
  for (size_t between = head + 1; between + 1 < at; ++between) {
    const std::string dependent = ToLower(words[between]);
    if (!OnlyReadAs(dependent, kDependents) || OnlyReadAs(dependent, kPersons)) return std::nullopt;
  }
  return head;
}

}  // namespace vrk::language
