// Dictionary forms and translations of single words.
#include <algorithm>

#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "platform/text.h"

namespace vrk::language {

std::vector<std::string> DictionaryForms(std::string_view word, Language language) {
  return Lexicon::Of(language).Analyse(word).forms;
}

std::vector<std::string> DictionaryForms(std::string_view word) {
  std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  for (std::string& form : DictionaryForms(word, Language::kBelarusian)) {
    AddOnce(forms, std::move(form));
  }
  return forms;
}

bool IsCommonWord(std::string_view word, Language language) {
  return Lexicon::Of(language).Analyse(word).common;
}

bool IsLegalTerm(std::string_view word, Language language) {
  return std::ranges::any_of(DictionaryForms(word, language), [&](const std::string& form) {
    return Glossary::Shipped().Translate(form, language).has_value();
  });
}

std::optional<std::string> TranslateWord(std::string_view word, Language from) {
  const std::vector<std::string> forms = DictionaryForms(word, from);
  for (const std::string& form : forms) {
    // A query word is searched for as one word.
    auto term = Glossary::Shipped().Translate(form, from);
    if (term && !Contains(*term, ' ')) return term;
  }
  for (const std::string& form : forms) {
    if (auto translation = Lexicon::Of(from).Translate(form)) return translation;
  }
  for (const std::string& form : forms) {
    if (auto cognate = Lexicon::Of(Other(from)).FindCognate(form)) return cognate;
  }
  return std::nullopt;
}

}  // namespace vrk::language
