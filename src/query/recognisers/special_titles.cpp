#include "query/recognisers/special_titles.h"

#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

/// Recognised anywhere in the free string.
constexpr std::string_view kStatutePhrases[] = {
    "вопросы ск"_cp,
    "вопросы следственного комитета"_cp,
    "устав нацбанка"_cp,
    "устав национального банка"_cp,
    "устав нацбанк"_cp,
    "положение об администрации президента"_cp,
    "положение об ап"_cp,
    "положение об администрации президента республики беларусь"_cp,
    "положение о администрации президента"_cp,
};

/// Recognised only as the whole free string.
constexpr std::string_view kStatuteTitles[] = {
    "вопросы минархитектуры"_cp,
    "вопросы минстройархитектуры"_cp,
    "вопросы минархитектуры рб"_cp,
    "вопросы минстройархитектуры рб"_cp,
    "вопросы министерства архитектуры и строительства"_cp,
    "вопросы министерства архитектуры и строительства республики беларусь"_cp,
    "вопросы министерства архитектуры и строительства рб"_cp,
};

}  // namespace

SpecialTitle GetSpecTitleFromStr(const ZAPROS1& query) {
  const std::string lower = ToLower(FreeString(query));
  if (ContainsAny(lower, kStatutePhrases) || EqualsAny(lower, kStatuteTitles)) {
    return SpecialTitle::kStatute;
  }
  // One character, such as a quotation mark, may stand before the word.
  const WordList words = WordsOf(query.Text);
  if (words.size() != 1 || lower.find(ToLower(words[0])) > 1) return SpecialTitle::kNone;
  return Contains(lower, "положение"_cp) ? SpecialTitle::kStatute : SpecialTitle::kOpensWithWord;
}

}  // namespace vrk
