// Dictionary forms and translations of single words.
#include <map>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The terms of legislation, which the general dictionary often lacks or takes in another sense.
class Glossary {
 public:
  Glossary() {
    const std::string text = FromUtf8(ReadCompanionData("legal_glossary.txt").value_or(""));
    for (const std::string_view line : SplitLines(text)) {
      const std::vector<std::string_view> pair = Split(Before(line, "#"), " \t");
      if (pair.size() != 2) continue;
      translations_.emplace(Key(Language::kRussian, PlainSpelling(pair[0])), pair[1]);
      translations_.emplace(Key(Language::kBelarusian, PlainSpelling(pair[1])), pair[0]);
    }
  }

  std::vector<std::string> Translate(std::string_view form, Language from) const {
    std::vector<std::string> found;
    const auto [first, last] = translations_.equal_range({from, PlainSpelling(form)});
    for (auto entry = first; entry != last; ++entry) found.push_back(entry->second);
    return found;
  }

 private:
  using Key = std::pair<Language, std::string>;

  std::multimap<Key, std::string> translations_;
};

}  // namespace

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

std::vector<std::string> TranslateWord(std::string_view dictionary_form, Language from) {
  static const Glossary glossary;
  std::vector<std::string> translations = glossary.Translate(dictionary_form, from);
  return translations.empty() ? Lexicon::Of(from).Translate(dictionary_form) : translations;
}

}  // namespace vrk::language
