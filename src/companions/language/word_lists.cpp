#include "companions/language/word_lists.h"

#include <array>
#include <set>
#include <string>

#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The name of each list in the file, by `WordList`.
// clang-format off
constexpr std::string_view kNames[] = {
    "locative-prepositions", "paucal-numerals",         "dative-prepositions-k",
    "relative-pronouns",     "accusative-prepositions", "dative-verbs",
    "intransitive-verbs",    "verbs-of-motion",         "measures",
    "verbs-of-both-aspects", "prepositional-nouns",     "verbs-of-the-dative",
    "before-infinitives",    "neuter-nouns",            "genitive-verbs",
    "predicatives",          "transitive-verbs",        "verbs-of-giving",
    "meant-homonyms",        "askew-singulars",         "clause-conjunctions",
    "nouns-of-declaring"};
// clang-format on

using Lists = std::array<std::set<std::string, std::less<>>, std::size(kNames)>;

/// The lists of a file of lines "name: word word ...", where "#" begins a comment.
Lists Parsed(std::string_view text) {
  Lists lists;
  for (const std::string_view line : SplitLines(text)) {
    const std::string_view content = Before(line, "#");
    const size_t colon = content.find(':');
    if (colon == content.npos) continue;
    const std::string_view name = Trim(content.substr(0, colon));
    for (size_t at = 0; at < std::size(kNames); ++at) {
      if (kNames[at] != name) continue;
      for (const std::string_view word : Split(content.substr(colon + 1), " \t")) {
        if (!word.empty()) lists[at].emplace(word);
      }
    }
  }
  return lists;
}

}  // namespace

bool IsOn(WordList list, std::string_view word) {
  static const Lists lists = Parsed(FromUtf8(ReadCompanionData("word_lists.txt").value_or("")));
  const auto& words = lists[static_cast<size_t>(list)];
  return words.find(word) != words.end();
}

}  // namespace vrk::language
