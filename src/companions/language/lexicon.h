// The dictionaries of one language.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/analysis_cache.h"
#include "companions/language/cognates.h"
#include "companions/language/language.h"
#include "companions/language/speller.h"
#include "companions/language/transducer.h"
#include "companions/language/word_cache.h"

namespace vrk::language {

/// Unites a speller, which knows many words but not their irregular forms, with an analyser, which
/// knows fewer words in all their forms. Each dictionary is read when first needed.
class Lexicon {
 public:
  /// The process's one lexicon of that language. It may be used from any thread.
  static Lexicon& Of(Language language);

  Analysis Analyse(std::string_view word);

  /// What the analyser makes of a word exactly as it is spelt, letter case aside.
  std::vector<Reading> Readings(std::string_view word);

  /// Whether some reading of a word, in any letter case, holds `tag`: "<pr>" of a preposition.
  bool HasReadingWith(std::string_view word, std::string_view tag);

  /// Whether the speller knows the word as it is spelt, letter case included.
  bool Spells(std::string_view word);

  /// What the bilingual dictionary gives for a dictionary form.
  std::optional<std::string> Translate(std::string_view form);

  /// This language's spelling of a dictionary form of the other one.
  std::optional<std::string> FindCognate(std::string_view foreign_form);

  /// The infinitives, plain and reflexive, that the speller knows for a Belarusian verb that it
  /// names by its first person: "прымяняць" for "прымяняю", "прыватызаваць" for "прыватызую".
  std::vector<std::string> InfinitivesOfFirstPerson(std::string_view headword);

 private:
  explicit Lexicon(Language language);

  Analysis LookUp(const std::string& plain);
  /// The readings with the gender that the list of neuters gives a noun where it holds it.
  std::vector<Reading> WithOwnGenders(std::vector<Reading> readings) const;
  std::optional<std::string> TranslateAnew(std::string_view form);
  bool MayKnow(std::string_view lower_case_word) const;
  std::string SpellerFiles() const;
  /// The infinitives that a headword of the speller stands for, beside itself.
  std::vector<std::string> InfinitivesOf(const std::string& headword);
  const Speller& speller();
  const Transducer& analyser();
  const Transducer& bilingual();

  const Language language_;
  // Each dictionary is read once, by the first thread that needs it; then all read it at once.
  std::once_flag speller_read_, analyser_read_, bilingual_read_;
  std::optional<Speller> speller_;
  std::optional<Transducer> analyser_;
  std::optional<Transducer> bilingual_;
  std::once_flag cognates_made_;
  std::optional<Cognates> cognates_;
  AnalysisCache analyses_;
  WordCache<std::vector<Reading>> readings_;
  WordCache<std::optional<std::string>> translations_;
  WordCache<bool> spelt_;
};

/// The path of a file of Apertium's data for the direction that starts from `from`:
/// `prefix`, "rus-bel." or "bel-rus.", and `suffix`.
std::string ApertiumFile(Language from, std::string_view suffix, std::string_view prefix = {});

/// Appends `word` unless `words` holds it.
void AddOnce(std::vector<std::string>& words, std::string word);

}  // namespace vrk::language
