/*
 * Finds glossary phrases of two or more words in a text and tells infinitives by their readings or
 * endings. PhraseAt tries the longest run of words first and gives the reading in the capitals of
 * the phrase's first word. For Belarusian, the word after the phrase goes through
 * IsBelarusianInfinitive, which picks one of the glossary's two readings. The words must be views
 * into one buffer, since their addresses tell whether they are neighbours.
 */
#include "companions/language/phrases.h"

#include <algorithm>

#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Whether one blank alone stands between two words of a text.
bool NextToEachOther(std::string_view first, std::string_view second) {
  // The address is compared first, so the byte after `first` is read only where `second` begins
  // just past it.
  const char* end = first.data() + first.size();
  return second.data() == end + 1 && *end == ' ';
}

}  // namespace

bool EndsAsARussianInfinitive(std::string_view lower) {
  constexpr std::string_view kEndings[] = {"ть"_cp,   "ти"_cp,   "чь"_cp,
                                           "ться"_cp, "тись"_cp, "чься"_cp};
  return std::ranges::any_of(kEndings, [&](std::string_view end) { return lower.ends_with(end); });
}

bool IsBelarusianInfinitive(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(word);
  // Readings decide alone where there are any: one infinitive among them is enough, and the
  // endings are not asked.
  if (!readings.empty()) {
    return std::ranges::any_of(
        readings, [](const Reading& reading) { return Contains(reading.output, "<inf>"); });
  }
  const std::string plain = PlainSpelling(word);
  constexpr std::string_view kEndings[] = {"ць"_cp, "цца"_cp, "ці"_cp, "ціся"_cp, "чы"_cp};
  if (std::ranges::none_of(kEndings, [&](std::string_view e) { return plain.ends_with(e); })) {
    return false;
  }
  // After a vowel "-ецца" and "-юцца" end a third person, "ухіляецца", "ухіляюцца", where an
  // infinitive has "-яцца".
  constexpr std::string_view kThirdPersons[] = {"ецца"_cp, "юцца"_cp};
  // "ухіляецца" without "ецца" ends in the vowel "я", so it is refused; the size test keeps the
  // index before the ending in range.
  for (const std::string_view ending : kThirdPersons) {
    if (plain.size() > ending.size() && plain.ends_with(ending) &&
        IsVowel(plain[plain.size() - ending.size() - 1])) {
      return false;
    }
  }
  // "уласнасці" passes the endings by its "ці", and its form "уласнасць" rules it out. A word
  // without dictionary forms stays an infinitive.
  return std::ranges::none_of(DictionaryForms(plain, Language::kBelarusian),
                              [](const std::string& form) { return form.ends_with("сць"_cp); });
}

namespace {

/// The reading with capitals where the phrase has them.
std::string CasedLike(std::string_view first_word, std::string reading) {
  // A single capital letter does not show that the phrase is all in capitals, so it raises the
  // first letter only.
  if (first_word.size() > 1 && first_word == ToUpper(first_word)) return ToUpper(reading);
  if (!first_word.empty() && first_word.front() == ToUpper(first_word.front())) {
    reading.front() = ToUpper(reading.front());
  }
  return reading;
}

}  // namespace

std::optional<PhraseMatch> PhraseAt(std::span<const std::string_view> words, size_t first,
                                    Language from) {
  const Glossary& glossary = Glossary::Shipped();
  if (!glossary.BeginsAPhrase(words[first], from)) return std::nullopt;
  const size_t most = std::min(glossary.MaxPhraseWords(from), words.size() - first);
  for (size_t count = most; count >= 2; --count) {
    std::string phrase(words[first]);
    bool together = true;
    for (size_t i = first + 1; i < first + count && together; ++i) {
      together = NextToEachOther(words[i - 1], words[i]);
      phrase += Concat(" ", words[i]);
    }
    // A shorter run may still stand together, so the search goes on.
    if (!together) continue;
    const std::optional<Glossary::Reading> reading = glossary.ReadingOf(phrase, from);
    if (!reading) continue;
    const size_t next = first + count;
    const bool before_infinitive = from == Language::kBelarusian && next < words.size() &&
                                   NextToEachOther(words[next - 1], words[next]) &&
                                   IsBelarusianInfinitive(words[next]);
    return PhraseMatch{
        CasedLike(words[first], before_infinitive ? reading->before_infinitive : reading->usual),
        count};
  }
  return std::nullopt;
}

}  // namespace vrk::language
