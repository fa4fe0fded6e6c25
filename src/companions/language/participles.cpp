#include "companions/language/participles.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "companions/language/endings.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The alternative at `place` of those between "|", which may be empty: "" of "|ла|ло|ли".
std::string_view NthAlternative(std::string_view alternatives, size_t place) {
  for (; place > 0 && Contains(alternatives, '|'); --place) {
    alternatives.remove_prefix(alternatives.find('|') + 1);
  }
  return Before(alternatives, "|");
}

/// The Belarusian gender of a Russian noun in the singular; none for another word.
std::optional<Agreement> GenderOf(std::string_view noun) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(noun);
  const bool singular_noun = std::ranges::any_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && Contains(reading.output, "<sg>");
  });
  const std::optional<std::string> translation =
      singular_noun ? TranslateWord(noun, Language::kRussian) : std::nullopt;
  if (!translation) return std::nullopt;
  constexpr std::pair<std::string_view, Agreement> kGenders[] = {{"<n><m>", Agreement::kMasculine},
                                                                 {"<n><f>", Agreement::kFeminine},
                                                                 {"<n><nt>", Agreement::kNeuter}};
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(*translation)) {
    for (const auto& [tags, gender] : kGenders) {
      if (Contains(reading.output, tags)) return gender;
    }
  }
  return std::nullopt;
}

/// The participle's verb in the form that the clause takes, translated, when the Russian speller
/// knows that form. The participle is in lower case.
std::optional<std::string> Clause(const std::string& participle, std::optional<Agreement> gender) {
  std::string word = participle;
  const bool reflexive = word.ends_with("ся"_cp);
  if (reflexive) word.resize(word.size() - 2);
  for (const ParticipleEnding& ending : kParticipleEndings) {
    if (!word.ends_with(ending.ending)) continue;
    const Agreement agreement = ending.agreement == Agreement::kPlural
                                    ? Agreement::kPlural
                                    : gender.value_or(ending.agreement);
    const std::string_view stem_and_suffix =
        std::string_view(word).substr(0, word.size() - ending.ending.size());
    for (const ParticipleSuffix& row : kParticipleSuffixes) {
      if (!stem_and_suffix.ends_with(row.suffix) || row.hard != ending.hard) continue;
      const std::string_view stem =
          stem_and_suffix.substr(0, stem_and_suffix.size() - row.suffix.size());
      constexpr size_t kMinStem = 3;
      if (stem.size() < kMinStem) continue;
      const size_t form = static_cast<size_t>(agreement);
      std::string verb = Concat(stem, NthAlternative(row.forms, form));
      if (reflexive) verb += Contains("аеиоуыэюя"_cp, verb.back()) ? "сь"_cp : "ся"_cp;
      if (DictionaryForms(verb, Language::kRussian).empty()) continue;
      const std::optional<std::string> translation =
          Respelling(verb, Language::kRussian, Sources::kAny);
      if (!translation || !FitsAlphabet(*translation, Language::kBelarusian)) continue;
      return Concat(kRelativePronouns[form], " ", *translation);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RelativeClause(std::string_view participle, std::string_view noun) {
  using Cache = std::unordered_map<std::string, std::optional<std::string>>;
  constexpr size_t kMaxCachedClauses = 20'000;
  static std::mutex mutex;
  static Cache cache;
  const std::string plain = PlainSpelling(participle);
  const std::optional<Agreement> gender = GenderOf(noun);
  const std::string key =
      Concat(plain, " ", std::to_string(static_cast<int>(gender.value_or(Agreement::kPlural))));
  {
    const std::lock_guard lock(mutex);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
  }
  std::optional<std::string> clause = Clause(plain, gender);
  const std::lock_guard lock(mutex);
  if (cache.size() >= kMaxCachedClauses) cache.clear();
  cache.emplace(key, clause);
  return clause;
}

}  // namespace vrk::language
