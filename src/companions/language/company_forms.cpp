/*
 * Extends a word's dictionary forms, for Belarusian only, with the infinitives the lexicon finds
 * for each form, keeping those that match the word in being reflexive or not.
 */
#include "companions/language/company_forms.h"

#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"

namespace vrk::language {
namespace {

/// Whether a Belarusian verb form is reflexive: "прымаецца", "прымаўся".
bool IsReflexive(const std::string& plain) {
  return plain.ends_with("ца"_cp) || plain.ends_with("ся"_cp);
}

}  // namespace

std::vector<std::string> CompanyForms(std::string_view word, Language language) {
  std::vector<std::string> forms = DictionaryForms(word, language);
  if (language != Language::kBelarusian) return forms;
  const bool reflexive = IsReflexive(PlainSpelling(ToLower(word)));
  // The loop adds to `forms`, and a vector that grows while it is walked invalidates its
  // iterators, so a copy is walked.
  const std::vector<std::string> named = forms;
  for (const std::string& form : named) {
    for (std::string& infinitive : Lexicon::Of(language).InfinitivesOfFirstPerson(form)) {
      // For "прымаецца", which ends in "ца", "прымацца" passes and "прымаць" would not.
      if (IsReflexive(infinitive) == reflexive) AddOnce(forms, std::move(infinitive));
    }
  }
  return forms;
}

}  // namespace vrk::language
