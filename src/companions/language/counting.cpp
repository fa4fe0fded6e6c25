// Nouns counted by numerals, in the form that each language counts in.
#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "companions/language/corrections.h"
#include "companions/language/spelling.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The case of a numeral that a noun after it counts in the form that the languages do not share:
/// two, three or four in the nominative or the accusative, or a number in digits that ends in one
/// of them, "22" but not "12". Empty for another word.
std::string_view PaucalCase(std::string_view unit) {
  const std::string_view source = Before(unit, "/");
  if (!Contains(source, "<num>")) return {};
  const std::string_view digits = Before(source, "<");
  if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    const bool teen = digits.size() > 1 && digits[digits.size() - 2] == '1';
    const char last = digits.back();
    return !teen && last >= '2' && last <= '4' ? "<nom>" : "";
  }
  const std::string headword = HeadwordOf(source);
  if (!IsOn(WordList::kPaucalNumerals, headword)) return {};
  return Contains(source, "<acc>") ? "<acc>" : Contains(source, "<nom>") ? "<nom>" : "";
}

/// The numeral's translations in the gender of the noun's first translation, and in an accusative
/// also in its animacy: "две статьи" are "два артыкулы", and "абодва бакі" "обе стороны".
std::string InTheGenderOf(std::string_view numeral, std::string_view noun) {
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  constexpr std::string_view kAnimacies[] = {"<an>", "<aa>", "<nn>"};
  const std::vector<std::string_view> nouns = Split(noun, "/");
  const auto tag_of = [](std::string_view reading, std::span<const std::string_view> tags) {
    const auto found = std::ranges::find_if(tags, [&](auto tag) { return Contains(reading, tag); });
    return found == tags.end() ? std::string_view() : *found;
  };
  if (nouns.size() < 2) return std::string(numeral);
  const std::string_view gender = tag_of(nouns[1], kGenders);
  const std::string_view animacy = tag_of(nouns[1], kAnimacies);
  std::vector<std::string_view> parts = Split(numeral, "/");
  std::string result(parts.empty() ? numeral : parts.front());
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string reading(parts[i]);
    const std::string_view own_gender = tag_of(reading, kGenders);
    if (!own_gender.empty() && !gender.empty()) ReplaceFirst(reading, own_gender, gender);
    const std::string_view own_animacy = tag_of(reading, kAnimacies);
    if (Contains(reading, "<acc>") && !own_animacy.empty() && !animacy.empty()) {
      ReplaceFirst(reading, own_animacy, animacy == "<aa>" ? "<aa>" : "<nn>");
    }
    result += Concat("/", reading);
  }
  return result;
}

/// A Russian noun whose genitive plural after a number is another word's, by its dictionary form,
/// and that word with the tags of its gender: "пять лет", where "годов" is of years named
/// otherwise, "90-х годов".
constexpr std::pair<std::string_view, std::string_view> kCountedGenitives[] = {
    {"год"_cp, "лето<n><nt><nn>"_cp}};

/// Whether `units[at]` follows a numeral, perhaps over adjectives: "пяці поўных гадоў". A word
/// alone that the analyser lacks before it counts too: most such words before a genitive plural
/// are numerals that it lacks, "васемнаццаці гадоў".
bool IsCounted(std::string_view stream, std::span<const Unit> units, size_t at) {
  const auto between = [&](size_t back) {
    return stream.substr(units[back - 1].end + 1, units[back].begin - units[back - 1].end - 1);
  };
  if (at > 0 && between(at) == kUnknownWord) return true;
  for (size_t back = at; back > 0 && NextToEachOther(stream, units[back - 1], units[back]);
       --back) {
    const std::string_view source = Before(units[back - 1].Inside(stream), "/");
    if (Contains(source, "<num>")) return true;
    if (!IsAdjectiveReading(source)) return false;
  }
  return false;
}

/// The translations of a unit in the genitive plural by the word that counts them, where the
/// table names one; nothing where none changes.
std::optional<std::string> InTheCountedGenitive(std::string_view inside) {
  std::vector<std::string_view> parts = Split(inside, "/");
  std::string result(parts.empty() ? inside : parts.front());
  bool changed = false;
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string reading(parts[i]);
    const std::string headword = HeadwordOf(reading);
    for (const auto& [noun, counted] : kCountedGenitives) {
      if (headword != PlainSpelling(noun) || !Contains(reading, "<n>") ||
          !Contains(reading, "<pl><gen>")) {
        continue;
      }
      reading = Concat(ToUtf8(counted), reading.substr(NounInflection(reading)));
      changed = true;
    }
    result += Concat("/", reading);
  }
  return changed ? std::optional(result) : std::nullopt;
}

/// The forms of the compound numerals that the Russian generator writes, each with its right one.
constexpr std::pair<std::string_view, std::string_view> kCompoundNumerals[] = {
    {"пятьдесяти"_cp, "пятидесяти"_cp},    {"шестьдесяти"_cp, "шестидесяти"_cp},
    {"семьдесяти"_cp, "семидесяти"_cp},    {"восемьдесяти"_cp, "восьмидесяти"_cp},
    {"пятьдесятью"_cp, "пятьюдесятью"_cp}, {"шестьдесятью"_cp, "шестьюдесятью"_cp},
    {"семьдесятью"_cp, "семьюдесятью"_cp}, {"восемьдесятью"_cp, "восемьюдесятью"_cp}};

/// The right form of a compound numeral, in lower case, that the generator writes; nothing for
/// another word.
std::optional<std::string_view> RightCompoundNumeral(std::string_view lower) {
  const auto found =
      std::ranges::find(kCompoundNumerals, lower, [](const auto& row) { return row.first; });
  return found == std::end(kCompoundNumerals) ? std::nullopt : std::optional(found->second);
}

/// Russian numerals that the Belarusian analyser may lack, each with its genitive.
constexpr std::pair<std::string_view, std::string_view> kGenitivesOfNumerals[] = {
    {"двадцать"_cp, "двадцати"_cp},
    {"тридцать"_cp, "тридцати"_cp},
    {"сорок"_cp, "сорока"_cp},
    {"пятьдесят"_cp, "пятидесяти"_cp},
    {"шестьдесят"_cp, "шестидесяти"_cp},
    {"семьдесят"_cp, "семидесяти"_cp},
    {"восемьдесят"_cp, "восьмидесяти"_cp},
    {"девяносто"_cp, "девяноста"_cp},
    {"сто"_cp, "ста"_cp},
    {"двести"_cp, "двухсот"_cp},
    {"триста"_cp, "трёхсот"_cp},
    {"четыреста"_cp, "четырёхсот"_cp},
    {"пятьсот"_cp, "пятисот"_cp},
    {"шестьсот"_cp, "шестисот"_cp},
    {"семьсот"_cp, "семисот"_cp},
    {"восемьсот"_cp, "восьмисот"_cp},
    {"девятьсот"_cp, "девятисот"_cp}};

/// Whether the numeral at `numeral` names a noun before it rather than counts one after it, as
/// do the numbers of a list after that noun: "статьями 1179 и 1182 Гражданского кодекса" name the
/// articles of one code.
bool NamesANounBefore(std::string_view stream, std::span<const Unit> units, size_t numeral) {
  constexpr size_t kMostNumbers = 8;
  const auto source = [&](size_t at) { return Before(units[at].Inside(stream), "/"); };
  const auto next_to = [&](size_t at) {
    return NextToEachOther(stream, units[at - 1], units[at]) ||
           units[at].begin == units[at - 1].end + 1;
  };
  for (size_t at = numeral, numbers = 0; at > 0 && numbers < kMostNumbers && next_to(at);
       ++numbers) {
    if (Contains(source(at - 1), "<n>")) return true;
    const bool joins = Contains(source(at - 1), "<cnjcoo>") || Contains(source(at - 1), "<cm>");
    if (!joins || at < 2 || !next_to(at - 1) || !Contains(source(at - 2), "<num>")) return false;
    at -= 2;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> RussianGenitiveOfNumeral(std::string_view numeral) {
  const auto found =
      std::ranges::find(kGenitivesOfNumerals, numeral, [](const auto& row) { return row.first; });
  return found == std::end(kGenitivesOfNumerals) ? std::nullopt : std::optional(found->second);
}

std::string WithCompoundNumeralsDeclined(std::string_view text) {
  std::string result;
  const char* done = text.data();
  for (const std::string_view word : WordsOf(text)) {
    const std::optional<std::string_view> right = RightCompoundNumeral(ToLower(word));
    if (!right) continue;
    result.append(done, word.data());
    // The numeral keeps a capital first letter, or capitals throughout.
    const bool all = word == ToUpper(word);
    const bool first = word.front() == ToUpper(word.front());
    std::string written = all ? ToUpper(*right) : std::string(*right);
    if (first && !all) written.front() = ToUpper(written.front());
    result += written;
    done = word.data() + word.size();
  }
  result.append(done, text.data() + text.size());
  return result;
}

std::string WithCountedGenitives(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    if (!IsCounted(stream, units, at)) continue;
    if (const auto counted = InTheCountedGenitive(units[at].Inside(stream))) {
      result.Replace(units[at], *counted);
    }
  }
  return result.Whole();
}

std::string WithCountedNouns(std::string_view stream, Language from) {
  const std::vector<Unit> units = UnitsOf(stream);
  const bool russian = from == Language::kRussian;
  RewrittenStream result(stream);
  for (size_t numeral = 0; numeral + 1 < units.size(); ++numeral) {
    const std::string_view counted_case = PaucalCase(units[numeral].Inside(stream));
    if (counted_case.empty() || NamesANounBefore(stream, units, numeral)) continue;
    const std::string belarusian = Concat("<pl>", counted_case);
    std::vector<std::pair<size_t, std::string>> phrase;
    // A word that the analyser lacks may stand between: "три репрезентативных года".
    const auto in_phrase = [&](size_t at) {
      return NextToEachOther(stream, units[at - 1], units[at]) ||
             stream.substr(units[at - 1].end + 1, units[at].begin - units[at - 1].end - 1) ==
                 kUnknownWord;
    };
    for (size_t at = numeral + 1; at < units.size() && in_phrase(at); ++at) {
      std::string word(units[at].Inside(stream));
      const std::string_view source = Before(word, "/");
      const bool noun = Contains(source, "<n>");
      if (!noun && !Contains(source, "<adj>") && !Contains(source, "<pp>")) break;
      // A genitive plural is counted alike in both languages, "трех дней" and "трох дзён", also
      // after an accusative that is an animate one's.
      if (noun && Contains(source, "<pl><gen>")) break;
      const std::string_view russian_form = noun ? "<sg><gen>" : "<pl><gen>";
      if (russian) {
        ReplaceAll(word, russian_form, belarusian);
      } else {
        ReplaceAll(word, "<pl><nom>", russian_form);
        ReplaceAll(word, "<pl><acc>", russian_form);
      }
      phrase.emplace_back(at, std::move(word));
      if (!noun) continue;
      result.Replace(units[numeral],
                     InTheGenderOf(units[numeral].Inside(stream), phrase.back().second));
      for (const auto& [place, inside] : phrase) result.Replace(units[place], inside);
      numeral = at;
      break;
    }
  }
  return result.Whole();
}

std::string WithCountedPlurals(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto counted = [](std::string_view reading) {
    return Contains(reading, "<pl><nom>") || Contains(reading, "<pl><acc>");
  };
  const auto paucal = [&](std::string_view inside) {
    const std::vector<std::string_view> parts = Split(inside, "/");
    return parts.size() > 1 && std::all_of(parts.begin() + 1, parts.end(), [](auto reading) {
             return !PaucalCase(Concat(reading, "/")).empty();
           });
  };
  RewrittenStream result(stream);
  for (size_t numeral = 0; numeral + 1 < units.size(); ++numeral) {
    if (!paucal(units[numeral].Inside(stream))) continue;
    for (size_t at = numeral + 1;
         at < units.size() && NextToEachOther(stream, units[at - 1], units[at]); ++at) {
      std::vector<std::string_view> own = Split(units[at].Inside(stream), "/");
      if (own.size() < 2) break;
      const bool noun = std::all_of(own.begin() + 1, own.end(), IsNounReading);
      const bool adjective = std::all_of(own.begin() + 1, own.end(), IsAdjectiveReading);
      if ((!noun && !adjective) || std::none_of(own.begin() + 1, own.end(), counted)) break;
      own.erase(std::remove_if(own.begin() + 1, own.end(), std::not_fn(counted)), own.end());
      std::string kept(own.front());
      for (size_t i = 1; i < own.size(); ++i) kept += Concat("/", own[i]);
      result.Replace(units[at], kept);
      numeral = at;
      if (noun) break;
    }
  }
  return result.Whole();
}

}  // namespace vrk::language
