// Dictionary forms in the spelling of an index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companions/language/language.h"
#include "companions/sssind40/alphabet.h"
#include "companions/sssind40/sets.h"

namespace vrk::sssind {

/// The forms of a folded word, as a set. A word that no dictionary knows is its own form.
inline std::vector<std::string> FormsOf(std::string_view word, const Alphabet& alphabet) {
  std::vector<std::string> forms = language::DictionaryForms(word);
  for (std::string& form : forms) form = alphabet.Fold(form);
  // A blank would end the form in its spelling terms.
  std::erase_if(forms, [](const std::string& form) { return form.find(' ') != form.npos; });
  if (forms.empty()) forms.emplace_back(word);
  MakeSet(forms);
  return forms;
}

}  // namespace vrk::sssind
