#include "companions/language/clauses.h"

#include <algorithm>
#include <set>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/phrases.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

enum class Number { kSingular, kPlural };
enum class Gender { kMasculine, kFeminine, kNeuter };

/// The subject pronouns of a clause, each in the nominative: its number and gender.
struct Pronoun {
  std::string_view word;
  Number number;
  Gender gender;
};

constexpr Pronoun kPronouns[] = {{"які"_cp, Number::kSingular, Gender::kMasculine},
                                 {"якая"_cp, Number::kSingular, Gender::kFeminine},
                                 {"якое"_cp, Number::kSingular, Gender::kNeuter},
                                 {"якія"_cp, Number::kPlural, Gender::kMasculine}};

/// The cases as the analysers tag them, and the endings of a Russian active participle in each:
/// masculine, feminine, neuter and plural. The accusative of an animate noun is its genitive.
struct CaseEndings {
  std::string_view tag;
  std::string_view endings[4];
};

constexpr CaseEndings kCases[] = {
    {"<nom>", {"ий"_cp, "ая"_cp, "ее"_cp, "ие"_cp}},
    {"<gen>", {"его"_cp, "ей"_cp, "его"_cp, "их"_cp}},
    {"<dat>", {"ему"_cp, "ей"_cp, "ему"_cp, "им"_cp}},
    {"<acc>", {"ий"_cp, "ую"_cp, "ее"_cp, "ие"_cp}},
    {"<ins>", {"им"_cp, "ей"_cp, "им"_cp, "ими"_cp}},
    {"<loc>", {"ем"_cp, "ей"_cp, "ем"_cp, "их"_cp}},
    {"<prp>", {"ем"_cp, "ей"_cp, "ем"_cp, "их"_cp}},
};

bool NextToEachOther(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return second.data() == end + 1 && *end == ' ';
}

/// The stems of the Russian active participles of a finite verb, with the suffix: "возникающ" of
/// "возникают", "допустивш" of "допустил", "возникш" of "возник". A verb of the present has the
/// participle of the present and one of the past that of the past; the speller tells which stem is
/// a word.
std::vector<std::string> ParticipleStems(std::string_view verb) {
  constexpr std::pair<std::string_view, std::string_view> kPresent[] = {
      {"ют"_cp, "ющ"_cp}, {"ут"_cp, "ущ"_cp}, {"ят"_cp, "ящ"_cp}, {"ат"_cp, "ащ"_cp},
      {"ет"_cp, "ющ"_cp}, {"ет"_cp, "ущ"_cp}, {"ёт"_cp, "ющ"_cp}, {"ёт"_cp, "ущ"_cp},
      {"ит"_cp, "ящ"_cp}, {"ит"_cp, "ащ"_cp}};
  constexpr std::string_view kPast[] = {"ли"_cp, "ла"_cp, "ло"_cp, "л"_cp};
  constexpr std::string_view kVowels = "аеёиоуыэюя"_cp;
  constexpr size_t kMinStem = 2;
  std::vector<std::string> stems;
  for (const auto& [ending, suffix] : kPresent) {
    if (verb.ends_with(ending) && verb.size() >= ending.size() + kMinStem) {
      stems.push_back(Concat(verb.substr(0, verb.size() - ending.size()), suffix));
    }
  }
  if (!stems.empty()) return stems;
  for (const std::string_view ending : kPast) {
    if (!verb.ends_with(ending) || verb.size() < ending.size() + kMinStem) continue;
    const std::string_view stem = verb.substr(0, verb.size() - ending.size());
    return {Concat(stem, Contains(kVowels, stem.back()) ? "вш"_cp : "ш"_cp)};
  }
  // A past without "л": "возник", "внёс".
  if (verb.size() > kMinStem && !Contains(kVowels, verb.back()) && verb.back() != U'ь'_cp) {
    return {Concat(verb, "ш"_cp)};
  }
  return {};
}

/// The ending of the participle in the case of the Belarusian noun and the number of the clause,
/// and the gender and animacy of the noun's Russian translation. None where the readings of the
/// noun in that number give different endings.
std::optional<std::string_view> EndingFor(std::string_view noun, const Pronoun& pronoun) {
  const std::string_view number = pronoun.number == Number::kPlural ? "<pl>" : "<sg>";
  // A singular pronoun names the Belarusian gender of its noun.
  constexpr std::string_view kBelarusianGenders[] = {"<n><m>", "<n><f>", "<n><nt>"};
  const std::string_view gender_tag = pronoun.number == Number::kPlural
                                          ? "<n>"
                                          : kBelarusianGenders[static_cast<size_t>(pronoun.gender)];
  std::set<std::string_view> cases;
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(noun)) {
    if (!Contains(reading.output, gender_tag) || !Contains(reading.output, number)) continue;
    for (const CaseEndings& row : kCases) {
      if (Contains(reading.output, row.tag)) cases.insert(row.tag);
    }
  }
  if (cases.empty()) return std::nullopt;

  Gender gender = pronoun.gender;
  bool animate = false;
  if (const auto russian = TranslateWord(noun, Language::kBelarusian)) {
    constexpr std::pair<std::string_view, Gender> kGenders[] = {{"<n><m>", Gender::kMasculine},
                                                                {"<n><f>", Gender::kFeminine},
                                                                {"<n><nt>", Gender::kNeuter}};
    bool found = false;
    for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(*russian)) {
      for (const auto& [tags, its_gender] : kGenders) {
        if (found || !Contains(reading.output, tags)) continue;
        if (pronoun.number == Number::kSingular) gender = its_gender;
        animate = Contains(reading.output, "<aa>");
        found = true;
      }
    }
  }
  const size_t column = pronoun.number == Number::kPlural ? 3 : static_cast<size_t>(gender);
  std::set<std::string_view> endings;
  for (const CaseEndings& row : kCases) {
    if (!cases.contains(row.tag)) continue;
    const bool as_genitive = row.tag == "<acc>" && animate && gender != Gender::kFeminine;
    endings.insert(as_genitive ? kCases[1].endings[column] : row.endings[column]);
  }
  // The nominative and the accusative of one number read alike wherever they differ in case:
  // "патрабаванні" is either, and its clause's subject is the nominative's.
  if (endings.size() > 1 && cases.contains("<nom>")) return kCases[0].endings[column];
  if (endings.size() != 1) return std::nullopt;
  return *endings.begin();
}

}  // namespace

std::optional<ClauseMatch> ParticipleForClause(std::span<const std::string_view> words,
                                               size_t pronoun) {
  if (pronoun == 0 || pronoun + 1 >= words.size()) return std::nullopt;
  const std::string_view noun = words[pronoun - 1];
  const char* noun_end = noun.data() + noun.size();
  if (std::string_view(noun_end, words[pronoun].data()) != ", ") return std::nullopt;
  const std::string plain = PlainSpelling(words[pronoun]);
  const auto found = std::ranges::find(kPronouns, plain, &Pronoun::word);
  if (found == std::end(kPronouns) || words[pronoun] != ToLower(words[pronoun])) {
    return std::nullopt;
  }
  size_t verb = pronoun + 1;
  const bool negated = PlainSpelling(words[verb]) == "не"_cp;
  if (negated) ++verb;
  if (verb >= words.size() || !NextToEachOther(words[verb - 1], words[verb])) return std::nullopt;
  if (negated && !NextToEachOther(words[pronoun], words[pronoun + 1])) return std::nullopt;
  // "якія могуць прывесці" keeps its modal verb.
  if (verb + 1 < words.size() && NextToEachOther(words[verb], words[verb + 1]) &&
      IsBelarusianInfinitive(words[verb + 1])) {
    return std::nullopt;
  }
  const std::optional<std::string> russian =
      Respelling(words[verb], Language::kBelarusian, Sources::kAny);
  if (!russian || Contains(*russian, ' ')) return std::nullopt;
  std::string finite = ToLower(*russian);
  if (!FitsAlphabet(finite, Language::kRussian)) return std::nullopt;
  const std::vector<std::string> verbs = DictionaryForms(finite, Language::kRussian);
  if (verbs.empty() || std::ranges::count(verbs, "быть"_cp) > 0) return std::nullopt;

  const bool reflexive = finite.ends_with("ся"_cp) || finite.ends_with("сь"_cp);
  if (reflexive) finite.resize(finite.size() - 2);
  // Belarusian "знаходзіцца" is the infinitive and the third person alike; the clause has the
  // person, "находится".
  if (finite.ends_with("ить"_cp)) finite.pop_back();
  const std::optional<std::string_view> ending = EndingFor(noun, *found);
  if (!ending) return std::nullopt;
  // "арандатар участка, які": a noun just before the noun may be the one that the clause speaks
  // of, and where its participle would read otherwise, the clause stays.
  if (pronoun >= 2 && NextToEachOther(words[pronoun - 2], noun)) {
    const std::optional<std::string_view> other = EndingFor(words[pronoun - 2], *found);
    if (other && *other != *ending) return std::nullopt;
  }
  for (const std::string& stem : ParticipleStems(finite)) {
    std::string participle = Concat(stem, *ending, reflexive ? "ся"_cp : "");
    if (!Lexicon::Of(Language::kRussian).Spells(participle)) continue;
    if (negated) participle = Concat("не "_cp, participle);
    return ClauseMatch{std::move(participle), verb - pronoun + 1};
  }
  return std::nullopt;
}

}  // namespace vrk::language
