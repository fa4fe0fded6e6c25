#include "companions/language/subject.h"

#include <algorithm>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// What stands between two words of one text.
std::string_view Between(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return std::string_view(end, second.data() - end);
}

/// Whether the analyser of the language reads a word as a noun or pronoun in the nominative of
/// `number`, "<pl>" or
/// "<sg>".
bool IsNominative(std::string_view word, std::string_view number, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  return std::ranges::any_of(readings, [&](const Reading& reading) {
    const std::string_view output = reading.output;
    return (Contains(output, "<n>") || Contains(output, "<prn>")) &&
           Contains(output, Concat(number, "<nom>"));
  });
}

bool IsPlural(std::string_view word, Language language) {
  return IsNominative(word, "<pl>", language) && !IsNominative(word, "<sg>", language);
}

}  // namespace

bool HasPluralSubject(std::span<const std::string_view> words, size_t predicate,
                      Language language) {
  size_t subject = predicate;
  if (subject > 0 && PlainSpelling(words[subject - 1]) == "не"_cp &&
      Between(words[subject - 1], words[subject]) == " ") {
    --subject;
  }
  if (subject == 0) return false;
  if (Between(words[subject - 1], words[subject]) == " ") {
    // "Представитель стороны": a nominative before the word makes it a genitive.
    const size_t noun = subject - 1;
    return IsPlural(words[noun], language) &&
           !(noun > 0 && Between(words[noun - 1], words[noun]) == " " &&
             IsNominative(words[noun - 1], "<sg>", language));
  }
  // A sign before the predicate: the sentence's first word.
  size_t first = subject - 1;
  while (first > 0 && !Contains(Between(words[first - 1], words[first]), '.')) --first;
  return IsPlural(words[first], language);
}

}  // namespace vrk::language
