/*
 * Finds mentions of listed form numbers in a text. The constructor turns each line of the list
 * into a bare number and a key; Find cuts the text into words, makes them bare in the same way and
 * looks them up, but only near a form word or an earlier hit. Both sides must go through Bare, or
 * nothing would match.
 */
#include "companions/forms/form_list.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace vrk {
namespace {

// Compared with bare words, so these have to be in lower case and without dashes.
constexpr std::string_view kFormWords[] = {"форма"_cp,  "формы"_cp,  "форме"_cp,   "форму"_cp,
                                           "формой"_cp, "форм"_cp,   "формам"_cp,  "формах"_cp,
                                           "формай"_cp, "формаў"_cp, "формами"_cp, "формамі"_cp};

/// Far enough for "форма централизованной государственной статистической отчетности N 1-т".
constexpr size_t kReachInWords = 6;

bool IsDash(char c) { return Contains("-–—"_cp, c); }
bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || IsDash(c) || c == '/'; }

/// In lower case and without dashes.
std::string Bare(std::string_view word) {
  std::string bare = ToLower(word);
  std::erase_if(bare, IsDash);
  return bare;
}

struct Word {
  size_t offset;
  std::string bare;
};

std::vector<Word> WordsOf(std::string_view text) {
  std::vector<Word> words;
  for (auto end = text.begin(); end != text.end();) {
    const auto begin = std::find_if(end, text.end(), IsWordCharacter);
    end = std::find_if_not(begin, text.end(), IsWordCharacter);
    std::string bare = Bare({begin, end});
    // Drops a lone dash, which would otherwise use up reach, and the empty word left by trailing
    // punctuation.
    if (!bare.empty()) words.emplace_back(begin - text.begin(), std::move(bare));
  }
  return words;
}

// For example, 1-т/2 becomes ФОРМА1TIREТЪЪ2.
std::string MakeKey(std::string_view number) {
  std::string key = Concat("ФОРМА"_cp, ToUpper(number));
  ReplaceAll(key, "-", "TIRE");
  ReplaceAll(key, "/", "ЪЪ"_cp);
  return key;
}

}  // namespace

FormList::FormList(std::string_view lines) {
  const std::string text = FromUtf8(lines);
  for (const std::string_view line : SplitLines(text)) {
    const std::string_view number = Trim(line);
    // Numbers that differ only in dashes or case share one entry, and the first line wins.
    if (!number.empty() && !number.starts_with('#')) keys_.emplace(Bare(number), MakeKey(number));
  }
}

const FormList& FormList::Shipped() {
  // Read once, on the first call; a list changed later is not noticed by the running process.
  static const FormList list(ReadCompanionData("statistical_forms.txt").value_or(""));
  return list;
}

const std::string* FormList::KeyOf(const std::string& bare_number) const {
  const auto found = keys_.find(bare_number);
  return found == keys_.end() ? nullptr : &found->second;
}

std::vector<FormMention> FormList::Find(std::string_view text) const {
  std::vector<FormMention> mentions;
  const std::vector<Word> words = WordsOf(text);
  size_t reach = 0;
  bool after_form_word = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const auto& [offset, bare] = words[i];
    // A form word sets reach to 6 and each ordinary word takes one off, so the sixth word after it
    // is tested at 1 and the seventh, at 0, is not.
    const std::string* key = reach > 0 ? KeyOf(bare) : nullptr;
    // Further off, "1 т" is more likely a tonne.
    if (!key && after_form_word && i + 1 < words.size()) key = KeyOf(bare + words[i + 1].bare);
    if (key) mentions.push_back({offset, *key});

    // Set after the lookups, so that above it still speaks of the previous word.
    after_form_word = std::ranges::count(kFormWords, bare) > 0;
    // A hit renews the reach as well, so a long enumeration of numbers is followed to its end.
    if (key || after_form_word) {
      reach = kReachInWords;
    } else if (reach > 0) {
      --reach;
    }
  }
  return mentions;
}

}  // namespace vrk
