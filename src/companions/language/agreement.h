// Words of a translation that agree with their subject.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/language.h"

namespace vrk::language {

/// The words of one text in their order, code page 1251, and where the sentence of each begins,
/// found once for the whole text: a text of one long sentence would otherwise be walked back to
/// its beginning from every predicate.
class TextWords {
 public:
  explicit TextWords(std::span<const std::string_view> words);

  std::string_view operator[](size_t at) const { return words_[at]; }
  size_t size() const { return words_.size(); }

  /// The first word of the sentence of `words[at]`: the text's first, or the first after a ".".
  size_t SentenceStart(size_t at) const { return starts_[at]; }

 private:
  std::span<const std::string_view> words_;
  std::vector<size_t> starts_;
};

/// Whether the predicate `words[predicate]` of a text in `language` has a plural subject: the noun
/// just before it, over a "не", or, where a sign comes between, the noun that begins the sentence.
/// "Стороны вправе" has one, "Представитель стороны вправе" does not. The words are those of one
/// text in their order.
bool HasPluralSubject(const TextWords& words, size_t predicate, Language language);

/// A rendering of `words[at]`, a Russian word, with the glossary's form for a plural subject where
/// it has one: "Стороны вправе" is "Бакі маюць права".
std::string AgreeingWithSubject(const TextWords& words, size_t at, const std::string& rendering);

/// The Russian short form for `rendering`, the adjective that renders the Belarusian participle
/// `words[at]`, where an infinitive follows: "адказчык абавязаны заплаціць" is "ответчик обязан
/// заплатить", "бакі абавязаны" "стороны обязаны". The Belarusian ending tells the gender, and for
/// "-ы" the subject the number; a singular takes the gender of the subject's Russian noun, "асоба
/// абавязана" is "лицо обязано". Nothing where the Russian speller lacks the form.
std::optional<std::string> PredicativeForm(const TextWords& words, size_t at,
                                           const std::string& rendering);

/// A translation into `language` with each adjective or participle in the singular in the gender
/// of the noun that follows it, or of the noun before its comma, where the other language gives the
/// word another gender than this one gives the noun: "Исковое заявление, поданное" is "Іскавая
/// заява, пададзеная", not "Іскавае заява, пададзенае", and "матываваная адмова" is "мотивированный
/// отказ". Only a form that the speller knows as one of the word's is taken. Code page 1251.
std::string InTheGenderOfTheirNouns(std::string text, Language language);

}  // namespace vrk::language
