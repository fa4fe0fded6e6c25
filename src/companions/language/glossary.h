// The terms of legislation, which the general dictionaries often lack or take in another sense.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "companions/language/language.h"
#include "companions/language/spelling.h"
#include "platform/text.h"

namespace vrk::language {

class Glossary {
 public:
  /// The glossary that lies beside the engine; empty when it is missing.
  static const Glossary& Shipped();

  using Table = std::map<std::string, std::string>;  ///< by plain spelling

  /// The translation of a dictionary form. A translation of several words, such as "мае права"
  /// for "вправе", holds blanks; of a translation that differs after a plural subject, such as
  /// "мае_права|маюць_права", this is the first.
  std::optional<std::string> Translate(std::string_view form, Language from) const;

  /// Every dictionary form of the language with its translation.
  const Table& Translations(Language from) const {
    return from == Language::kRussian ? from_russian_ : from_belarusian_;
  }

  /// The Belarusian translation of a Russian word that agrees with a plural subject where it
  /// differs: "маюць права" for "вправе".
  std::optional<std::string> PluralOf(std::string_view russian_form) const;

  /// The dictionary form of a word that the dictionaries fail to connect with it.
  std::optional<std::string> HeadwordOf(std::string_view word, Language language) const;

  /// The other language's form of a written form whose endings follow no rule: "мае" for
  /// "имеет". Several words hold blanks.
  std::optional<std::string> FormOf(std::string_view written, Language from) const;

  /// The Russian form of a line that gives it only into Belarusian, for the written Belarusian
  /// form: "имеет" for "мае", which is read otherwise as "мои".
  std::optional<std::string> RussianFormFor(std::string_view belarusian) const;

  /// How the other language reads a phrase that is not to be read word by word.
  struct Reading {
    std::string usual;              ///< "имеет право"
    std::string before_infinitive;  ///< "вправе"; the usual one where the glossary gives none
  };

  /// The other language's reading of a phrase of `from` of words apart by single blanks, in any
  /// letter case: "имеет право" of "мае права", and "на працягу" of "в течение".
  std::optional<Reading> ReadingOf(std::string_view phrase, Language from) const;

  /// The translation of a dictionary form that holds only before a word of its company, given as
  /// the dictionary forms of that word: "настоящий" is "гэты" before "закон", and "разрешение" is
  /// "вырашэнне" before "спор".
  std::optional<std::string> TranslateBefore(std::string_view form,
                                             std::span<const std::string> next,
                                             Language from) const;

  /// Whether legislation never means a dictionary form as that part of speech, given as the tag's
  /// name, "n" for a noun: "плату" is no form of "плат", a kerchief, but of "плата".
  bool IsNeverMeant(std::string_view form, std::string_view part_of_speech) const {
    return never_meant_.contains(Concat(PlainSpelling(form), "<", part_of_speech));
  }

  /// The same for a translation that holds only after a word of its company, given as its
  /// dictionary forms: "отношение" is "дачыненне" after "в" and "иметь", elsewhere "адносіны".
  std::optional<std::string> TranslateAfter(std::string_view form,
                                            std::span<const std::string> previous,
                                            Language from) const;

  /// The same for a translation that holds anywhere in the sentence of a word of its company:
  /// `in_sentence` tells whether a dictionary form stands in it, or a noun joined to the
  /// preposition before it by "_". "изъятие" is "выманне" in a sentence that names a donor, and
  /// "содержать" is "утрымліваць" in one that keeps a thing "в_состояние".
  std::optional<std::string> TranslateInSentence(
      std::string_view form, const std::function<bool(const std::string&)>& in_sentence,
      Language from) const;

  /// The same for a translation that holds after a word of its company named earlier in the
  /// sentence, which leads over the rows of the word's neighbours: "общество" is "таварыства" on
  /// "развитие общества" once the sentence has named a consumer society.
  std::optional<std::string> TranslateNamedEarlier(
      std::string_view form, const std::function<bool(const std::string&)>& named_earlier,
      Language from) const;

  /// Whether any word has a translation of `TranslateBefore` or `TranslateAfter` in the language.
  bool HasCompanies(Language from) const { return !companies_[static_cast<int>(from)].empty(); }

  /// Whether a dictionary form, in its plain spelling, has a translation in company.
  bool HasCompany(const std::string& plain_form, Language from) const {
    return companies_[static_cast<int>(from)].contains(plain_form);
  }

  /// The most words that a phrase of `ReadingOf` may hold.
  static constexpr size_t kMaxPhraseWords = 8;

  /// The most words that a phrase of `ReadingOf` holds in `from`; 0 when there are none.
  size_t MaxPhraseWords(Language from) const { return max_phrase_words_[static_cast<int>(from)]; }

  /// Whether a phrase of `ReadingOf` in `from` begins with the word, in any letter case: most
  /// words begin none, and are asked no more.
  bool BeginsAPhrase(std::string_view word, Language from) const {
    return phrase_starts_[static_cast<int>(from)].contains(PlainSpelling(word));
  }

 private:
  explicit Glossary(std::string_view text);
  void AddPair(std::string_view russian, std::string_view belarusian);
  void AddHeadword(std::span<const std::string_view> words);
  void AddForm(std::string_view russian, std::string_view direction, std::string_view belarusian);
  void AddCompany(std::span<const std::string_view> words);
  static std::optional<std::string> LookUp(const Table& table, std::string_view word);

  Table from_russian_;
  Table from_belarusian_;
  Table russian_headwords_;
  Table belarusian_headwords_;
  Table russian_forms_;  ///< Belarusian forms by Russian ones
  Table belarusian_forms_;
  Table plurals_;  ///< Belarusian translations after a plural subject, by Russian words
  void AddPhrase(Language from, std::string_view phrase, std::string_view reading);
  std::map<std::string, Reading> phrases_[2];  ///< by language, by plain spelling
  std::set<std::string> phrase_starts_[2];     ///< the first words of those, by language
  /// Where a word's company stands: after it, before it, anywhere in its sentence, or anywhere
  /// before it in its sentence.
  enum class Side { kBefore, kAfter, kSentence, kEarlier };
  /// A translation in company and the dictionary forms of its company.
  struct Company {
    std::string translation;
    std::set<std::string> company;
    Side side = Side::kBefore;  ///< where the word's company stands
  };
  std::optional<std::string> InCompany(std::string_view form, std::span<const std::string> company,
                                       Side side, Language from) const;
  std::optional<std::string> InSentence(std::string_view form,
                                        const std::function<bool(const std::string&)>& holds,
                                        Side side, Language from) const;
  std::multimap<std::string, Company> companies_[2];  ///< by language, by plain spelling
  std::set<std::string> never_meant_;                 ///< as "плат<n"
  size_t max_phrase_words_[2] = {};
};

}  // namespace vrk::language
