// The object of a Russian verb whose Belarusian counterpart governs the dative.
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/held_words.h"
#include "companions/language/language.h"
#include "companions/language/mask_words.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The cases in which a Russian object stands, the accusative and, of an animate one, the
/// genitive that is its accusative, as the tags of a reading's number and case.
constexpr std::string_view kObjectCases[] = {"<sg><acc>", "<pl><acc>", "<sg><gen>", "<pl><gen>"};

/// The animacies that an object's adjective carries in Russian, which a dative has none of.
constexpr std::string_view kAnimacies[] = {"<nn>", "<aa>"};

/// The genders of a noun's reading and of an adjective's.
constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};

/// `inside`, one unit of the bilingual stream, with the case of its object in the dative on both
/// sides; empty where it stands in no case of an object. An adjective's translation takes no
/// animacy, and the gender of `noun_gender` where that is given.
std::string InTheDative(std::string_view inside, bool attribute, std::string_view noun_gender) {
  for (const std::string_view tags : kObjectCases) {
    if (!Contains(inside, tags)) continue;
    std::string dative(inside);
    ReplaceAll(dative, tags, Concat(tags.substr(0, 4), "<dat>"));
    if (!attribute) return dative;
    for (const std::string_view animacy : kAnimacies) {
      ReplaceAll(dative, Concat(animacy, tags.substr(0, 4)), Concat("<an>", tags.substr(0, 4)));
    }
    const size_t target = dative.find('/');
    if (noun_gender.empty() || target == dative.npos) return dative;
    std::string translation = dative.substr(target);
    for (const std::string_view gender : kGenders) {
      ReplaceAll(translation, Concat(gender, "<an><sg>"), Concat(noun_gender, "<an><sg>"));
    }
    return Concat(std::string_view(dative).substr(0, target), translation);
  }
  return {};
}

/// The gender of the Belarusian noun of a unit, "<m>" of "сторона<n><f>/бок<n><m>"; empty where
/// its translation names none.
std::string_view GenderOfTranslation(std::string_view inside) {
  const size_t target = inside.find('/');
  if (target == inside.npos) return {};
  const std::string_view translation = Before(inside.substr(target + 1), "/");
  for (const std::string_view gender : kGenders) {
    if (Contains(translation, Concat("<n>", gender))) return gender;
  }
  return {};
}

/// Whether a Russian verb held back translates into a Belarusian one of the dative: "уведомляет"
/// is "паведамляе".
bool TranslatesIntoADativeVerb(const std::string& verb) {
  if (verb.empty()) return false;
  const std::optional<std::string> belarusian = TranslateWord(verb, Language::kRussian);
  return belarusian && GovernsTheDative(*belarusian);
}

}  // namespace

std::string WithObjectsOfDativeVerbs(std::string_view stream) {
  constexpr size_t kMostWords = 4;
  const std::vector<Unit> units = UnitsOf(stream);
  const HeldWords held(stream);
  RewrittenStream result(stream);
  for (size_t first = 0; first < units.size(); ++first) {
    if (!TranslatesIntoADativeVerb(held.Before(units[first]))) continue;
    // The adjectives and determiners of the object up to its noun, which all take the dative.
    std::vector<size_t> attributes;
    for (size_t at = first; at < units.size() && at - first < kMostWords; ++at) {
      if (at > first && !NextToEachOther(stream, units[at - 1], units[at])) break;
      const std::string_view inside = units[at].Inside(stream);
      const std::string_view source = Before(inside, "/");
      const bool noun = Contains(source, "<n>") && !Contains(source, "<prn>");
      const bool attribute =
          Contains(source, "<adj>") || Contains(source, "<det>") || Contains(source, "<pp>");
      if ((!noun && !attribute) || InTheDative(inside, attribute, {}).empty()) break;
      if (!noun) {
        attributes.push_back(at);
        continue;
      }
      const std::string_view gender = GenderOfTranslation(inside);
      for (const size_t place : attributes) {
        result.Replace(units[place], InTheDative(units[place].Inside(stream), true, gender));
      }
      result.Replace(units[at], InTheDative(inside, false, {}));
      first = at;
      break;
    }
  }
  return result.Whole();
}

}  // namespace vrk::language
