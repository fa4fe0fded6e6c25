/*
 * Moves a Belarusian noun's class to the homonym that the word list names, then uses that same
 * move to supply a genitive in "-у" that the readings lack.
 */
#include "companions/language/homonyms.h"

#include <algorithm>

#include "companions/language/spelling.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The marks that tell homonyms apart in the dictionaries, in UTF-8, by their numbers 1 to 4.
constexpr std::string_view kMarks[] = {"¹", "²", "³", "⁴"};

}  // namespace

std::string WithMeantHomonym(std::string noun_class) {
  const size_t tags = noun_class.find('<');
  if (tags == noun_class.npos) return noun_class;
  const std::string plain =
      PlainSpelling(FromDictionary(std::string_view(noun_class).substr(0, tags)));
  // The lowest listed number wins, as the first hit returns; a noun listed under none keeps its
  // class.
  for (size_t number = 0; number < std::size(kMarks); ++number) {
    // The list names each homonym by its spelling and its number: "склад2".
    if (!IsOn(WordList::kMeantHomonyms, Concat(plain, std::to_string(number + 1)))) continue;
    // The marks take two or three bytes in UTF-8, so the cut goes by the mark's own size. With
    // "склад2" listed, "склад¹<n><m><nn>" is cut after "склад" and becomes "склад²<n><m><nn>"; an
    // unmarked class simply gains the mark.
    size_t end = tags;
    for (const std::string_view mark : kMarks) {
      if (std::string_view(noun_class).substr(0, tags).ends_with(mark)) end = tags - mark.size();
    }
    return Concat(std::string_view(noun_class).substr(0, end), kMarks[number],
                  std::string_view(noun_class).substr(tags));
  }
  return noun_class;
}

std::vector<Reading> WithMeantGenitive(std::string_view word, std::vector<Reading> readings) {
  constexpr std::string_view kGenitive = "<sg><gen>";
  if (!word.ends_with("у"_cp)) return readings;
  for (const Reading& reading : readings) {
    const size_t inflection = NounInflection(reading.output);
    if (inflection == reading.output.npos) continue;
    const std::string noun_class = WithMeantHomonym(reading.output.substr(0, inflection));
    const std::string genitive = Concat(noun_class, kGenitive);
    const bool has = std::ranges::any_of(
        readings, [&](const Reading& other) { return other.output == genitive; });
    // One byte is one letter in code page 1251: "стану" leaves "стан", which must be the reading's
    // headword.
    const bool stem = PlainSpelling(word.substr(0, word.size() - 1)) == HeadwordOf(reading.output);
    if (stem && !has && noun_class != reading.output.substr(0, inflection)) {
      // Appending may move the vector's storage and leave `reading` dangling, so the loop must end
      // here.
      readings.push_back({reading.headword, genitive});
      return readings;
    }
  }
  return readings;
}

}  // namespace vrk::language
