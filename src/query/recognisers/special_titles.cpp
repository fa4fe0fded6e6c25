/*
 * Lowers the free string and tries it against two phrase lists, then against the word list of the
 * Text condition. The phrases of the first list may stand anywhere in the string, while those of
 * the second must equal the whole of it. Both lists are built on first use from literals and from
 * name tables joined to a prefix, and stay unchanged afterwards. The comparison with the lists
 * comes first, so a statute's name is recognised whatever the Text condition holds.
 */
#include "query/recognisers/special_titles.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "fulltext/rewrite/statute_names.h"
#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

using namespace statutes;

using Phrases = std::vector<std::string>;

void Add(Phrases& phrases, std::string_view before, std::span<const std::string_view> names,
         std::string_view after = "") {
  for (const std::string_view name : names) phrases.push_back(Concat(before, name, after));
}

/// Recognised anywhere in the free string, beside the statutes of the national bank.
constexpr std::string_view kStatutePhrases[] = {
    "вопросы ск"_cp,
    "вопросы следственного комитета"_cp,
    "положение об администрации президента"_cp,
    "положение об ап"_cp,
    "положение об администрации президента республики беларусь"_cp,
    "положение о администрации президента"_cp,
};

/// Recognised only as the whole free string, beside the short names of the ministry.
constexpr std::string_view kStatuteTitles[] = {
    "вопросы министерства архитектуры и строительства"_cp,
    "вопросы министерства архитектуры и строительства республики беларусь"_cp,
    "вопросы министерства архитектуры и строительства рб"_cp,
};

const Phrases& StatutePhrases() {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference. The phrases have to be in lower case, because NamesStatute compares them with a
  // lowered string.
  static const Phrases phrases = [] {
    Phrases all(std::begin(kStatutePhrases), std::end(kStatutePhrases));
    Add(all, kStatute, kNationalBank);
    Add(all, kStatute, kNationalBankInFull);
    return all;
  }();
  return phrases;
}

const Phrases& StatuteTitles() {
  static const Phrases titles = [] {
    Phrases all(std::begin(kStatuteTitles), std::end(kStatuteTitles));
    Add(all, "вопросы "_cp, kArchitectureMinistry);
    // Titles are compared whole, so the form with " рб" needs an entry of its own; the literals
    // bring their own spaces.
    Add(all, "вопросы "_cp, kArchitectureMinistry, " рб"_cp);
    return all;
  }();
  return titles;
}

// Expects lower case. "положение об ап 2010" passes because a phrase may have other words around
// it; a ministry title with a year behind it equals no entry of the second list.
bool NamesStatute(std::string_view lower) {
  const auto in_it = [&](const std::string& phrase) { return Contains(lower, phrase); };
  return std::ranges::any_of(StatutePhrases(), in_it) ||
         std::ranges::count(StatuteTitles(), lower) > 0;
}

}  // namespace

SpecialTitle GetSpecTitleFromStr(const ZAPROS1& query) {
  const std::string lower = ToLower(FreeString(query));
  if (NamesStatute(lower)) return SpecialTitle::kStatute;
  // One character, such as a quotation mark, may stand before the word.
  const WordList words = WordsOf(query.Text);
  // The size test has to come first, since it guards words[0]. A position of 0 or 1 passes; a word
  // that is not in the string gives npos, which is also greater than 1. With the word "кодекс",
  // the string "новый кодекс" gives 6 and so kNone.
  if (words.size() != 1 || lower.find(ToLower(words[0])) > 1) return SpecialTitle::kNone;
  return Contains(lower, "положение"_cp) ? SpecialTitle::kStatute : SpecialTitle::kOpensWithWord;
}

}  // namespace vrk
