#include "companions/language/glossary.h"

#include <algorithm>

#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace vrk::language {

const Glossary& Glossary::Shipped() {
  static const Glossary glossary(FromUtf8(ReadCompanionData("legal_glossary.txt").value_or("")));
  return glossary;
}

Glossary::Glossary(std::string_view text) {
  for (const std::string_view line : SplitLines(text)) {
    const std::vector<std::string_view> words = Split(Before(line, "#"), " \t");
    if (words.size() == 2) {
      std::string belarusian(words[1]);
      std::ranges::replace(belarusian, '_', ' ');
      from_russian_.emplace(PlainSpelling(words[0]), belarusian);
      if (!Contains(belarusian, ' ')) from_belarusian_.emplace(PlainSpelling(words[1]), words[0]);
    } else if (words.size() > 2 && words[1] == "=") {
      // A headword that Russian cannot spell is Belarusian.
      Table& headwords = FitsAlphabet(PlainSpelling(words[0]), Language::kRussian)
                             ? russian_headwords_
                             : belarusian_headwords_;
      headwords.emplace(PlainSpelling(words[0]), words[0]);
      for (size_t i = 2; i < words.size(); ++i)
        headwords.emplace(PlainSpelling(words[i]), words[0]);
    }
  }
}

std::optional<std::string> Glossary::LookUp(const Table& table, std::string_view word) {
  const auto found = table.find(PlainSpelling(word));
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Glossary::Translate(std::string_view form, Language from) const {
  return LookUp(from == Language::kRussian ? from_russian_ : from_belarusian_, form);
}

std::optional<std::string> Glossary::HeadwordOf(std::string_view word, Language language) const {
  return LookUp(language == Language::kRussian ? russian_headwords_ : belarusian_headwords_, word);
}

}  // namespace vrk::language
