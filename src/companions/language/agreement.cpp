#include "companions/language/agreement.h"

#include <algorithm>

#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/phrases.h"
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

/// Whether the language's analyser reads a word as a noun or pronoun in the nominative of
/// `number`, "<pl>" or "<sg>".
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

/// The ending of a Russian short form in the gender of the Russian noun for the Belarusian word
/// just before `words[at]`; none where that is no noun that the dictionaries translate.
std::optional<std::string_view> RussianGenderBefore(const TextWords& words, size_t at) {
  if (at == 0 || words[at].data() != words[at - 1].data() + words[at - 1].size() + 1) {
    return std::nullopt;
  }
  const std::optional<std::string> noun = TranslateWord(words[at - 1], Language::kBelarusian);
  if (!noun) return std::nullopt;
  constexpr std::pair<std::string_view, std::string_view> kGenders[] = {
      {"<n><m>", ""}, {"<n><f>", "а"_cp}, {"<n><nt>", "о"_cp}};
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(*noun)) {
    for (const auto& [tags, ending] : kGenders) {
      if (Contains(reading.output, tags)) return ending;
    }
  }
  return std::nullopt;
}

}  // namespace

TextWords::TextWords(std::span<const std::string_view> words) : words_(words) {
  starts_.reserve(words.size());
  for (size_t at = 0; at < words.size(); ++at) {
    const bool after_stop = at > 0 && Contains(Between(words[at - 1], words[at]), '.');
    starts_.push_back(at == 0 || after_stop ? at : starts_.back());
  }
}

bool HasPluralSubject(const TextWords& words, size_t predicate, Language language) {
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
  return IsPlural(words[words.SentenceStart(subject - 1)], language);
}

std::string AgreeingWithSubject(const TextWords& words, size_t at, const std::string& rendering) {
  const Glossary& glossary = Glossary::Shipped();
  const std::optional<std::string> plural = glossary.PluralOf(words[at]);
  if (!plural || PlainSpelling(rendering) != glossary.Translate(words[at], Language::kRussian) ||
      !HasPluralSubject(words, at, Language::kRussian)) {
    return rendering;
  }
  std::string result = *plural;
  if (!rendering.empty() && rendering.front() == ToUpper(rendering.front())) {
    result.front() = ToUpper(result.front());
  }
  return result;
}

std::optional<std::string> PredicativeForm(const TextWords& words, size_t at,
                                           const std::string& rendering) {
  const std::string_view word = words[at];
  const bool before_infinitive =
      at + 1 < words.size() && words[at + 1].data() == word.data() + word.size() + 1 &&
      word.data()[word.size()] == ' ' && IsBelarusianInfinitive(words[at + 1]);
  // Only a word of a participle's shape, "абавязаны": "своечасова" is an adverb.
  const auto participle = [](const std::string& form) {
    return form.ends_with("ны"_cp) || form.ends_with("ты"_cp);
  };
  const std::string russian = ToLower(rendering);
  constexpr size_t kMinStem = 3;
  if (!before_infinitive || russian.size() < kMinStem + 2 ||
      std::ranges::none_of(DictionaryForms(word, Language::kBelarusian), participle)) {
    return std::nullopt;
  }
  // The stem of a long form, or of a short one in "-а", "-о" or "-ы".
  std::string stem;
  if (russian.ends_with("ый"_cp) || russian.ends_with("ий"_cp)) {
    stem = russian.substr(0, russian.size() - 2);
    if (stem.ends_with("нн"_cp)) stem.pop_back();  // "обязанный" is "обязан"
  } else if (Contains("аоы"_cp, russian.back())) {
    stem = russian.substr(0, russian.size() - 1);
  } else {
    return std::nullopt;
  }
  // The Belarusian endings, longest first, and the Russian ones of the short form.
  const std::string belarusian = ToLower(word);
  const bool plural = HasPluralSubject(words, at, Language::kBelarusian);
  constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
      {"ыя"_cp, "ы"_cp}, {"ія"_cp, "ы"_cp}, {"ае"_cp, "о"_cp}, {"яе"_cp, "о"_cp},
      {"ы"_cp, ""},      {"і"_cp, ""},      {"а"_cp, "а"_cp},  {"я"_cp, "а"_cp}};
  for (const auto& [own, short_ending] : kEndings) {
    if (!belarusian.ends_with(own)) continue;
    const bool masculine_or_plural = short_ending.empty();
    const std::optional<std::string_view> gender =
        plural || own == "ыя"_cp || own == "ія"_cp ? std::nullopt : RussianGenderBefore(words, at);
    std::string form = Concat(stem, masculine_or_plural && plural ? "ы"_cp
                                    : gender                      ? *gender
                                                                  : short_ending);
    if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
    if (rendering.front() == ToUpper(rendering.front())) form.front() = ToUpper(form.front());
    return form;
  }
  return std::nullopt;
}

}  // namespace vrk::language
