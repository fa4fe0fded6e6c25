/*
 * Rewrites a text line by line: each token is cut into pieces, each piece into the signs before a
 * word, the word and what follows, and the word is replaced. WriteWord puts out an abbreviation's
 * expansion if Expand gives one, else the dictionary form. The words remembered in the members
 * steer later expansions, and Convert moves the result out, so one object serves one call.
 */
#include "query/canonical/text_converter.h"

#include <algorithm>
#include <utility>

#include "platform/cp1251.h"
#include "platform/text.h"
#include "query/canonical/word_core.h"

namespace vrk {
namespace {

constexpr char kNoBreakSpace = U'\u00A0'_cp;

/// Spelt like this, these are words, whatever abbreviations share their letters.
constexpr std::string_view kNeverExpanded[] = {"по"_cp, "ПО"_cp, "Бк"_cp, "им"_cp,
                                               "то"_cp, "ту"_cp, "го"_cp};

/// Whether a word follows after one or two signs.
bool LeadsToWord(std::string_view tail) {
  return tail.size() > 1 && std::ranges::any_of(tail.substr(1, 2), IsRusBelLetter);
}

}  // namespace

std::string TextConverter::Convert(std::string_view text) && {
  std::string plain(text);
  std::ranges::replace(plain, kNoBreakSpace, ' ');
  for (std::string_view line : SplitLines(plain)) {
    while (!line.empty()) {
      std::string_view piece = NextLineToken(line);
      while (!piece.empty()) piece = ConvertPiece(piece);
    }
    result_ += "\r\n";
  }
  return std::move(result_);
}

std::string_view TextConverter::ConvertPiece(std::string_view piece) {
  std::optional<WordCore> core = ExtractWordCore(piece);
  if (!core) {
    result_ += previous_word_ = WithFullU(piece);
    return {};
  }
  result_ += core->head;
  // A last piece "т.е." passes CheckToken whole, but its core "т.е" is refused as initials and is
  // written unchanged.
  if (CheckToken(core->word)) {
    WriteWord(std::move(core->word), piece);
  } else {
    result_ += previous_word_ = core->word;
  }
  // The tail is not written here, since the next round does that. In ",закон" the second character
  // is a letter; after three signs the rest is copied with its words unconverted.
  if (LeadsToWord(core->tail)) return core->tail;
  result_ += core->tail;
  return {};
}

void TextConverter::WriteWord(std::string word, std::string_view piece) {
  // In "ст.закона" only what follows the last dot is the word.
  if (const size_t dot = word.rfind('.'); dot != word.npos && IsRusBelLetter(word[dot + 1])) {
    result_ += word.substr(0, dot + 1) + ' ';
    word.erase(0, dot + 1);
  }
  // Expand must come first: it looks at the word before this one in previous_word_, which the next
  // line overwrites. DictionaryForm runs even when its form is not written, as it also records the
  // word in the lists.
  const std::optional<std::string> expansion = Expand(word, piece);
  previous_word_ = DictionaryForm(word);
  result_ += expansion.value_or(previous_word_);
}

std::optional<std::string> TextConverter::Expand(const std::string& word, std::string_view piece) {
  if (!abbreviations_ || word.size() < 2 || std::ranges::count(kNeverExpanded, word) > 0) {
    return std::nullopt;
  }
  // An abbreviation is explained once, and not again until another one has been.
  const std::string key = ToUpper(word);
  if (std::exchange(last_looked_up_, key) == key || !abbreviations_->Has(key)) return std::nullopt;
  if (std::exchange(last_expanded_, key) == key) return std::nullopt;

  const std::optional<std::string_view> expansion = abbreviations_->Expansion(key);
  if (!expansion) return std::nullopt;
  // After "форма" a word with signs or a blank around it is taken as the form's name and stays as
  // spelt.
  const bool names_form = EqualsIgnoringCase(previous_word_, "форма"_cp) && word != piece;
  return names_form ? word : Concat(" ", *expansion, " ", word);
}

std::string TextConverter::DictionaryForm(const std::string& word) {
  const std::vector<std::string> forms = dictionary_.FormsOf(word);
  if (forms.empty()) {
    if (unknown_) unknown_->Add(word);
    return FormOfHalves(word);
  }
  std::string chosen = forms.front();
  if (abbreviations_) {
    for (size_t i = 1; i < forms.size(); ++i) chosen += '|' + forms[i];
    multi_forms_.Add(chosen);
  }
  return chosen;
}

std::string TextConverter::FormOfHalves(const std::string& word) const {
  // Splits at the first hyphen alone: "а-б-в" is looked up as "а" and "б-в".
  const size_t hyphen = word.find('-');
  if (hyphen == word.npos) return word;
  const auto likeliest = [&](const std::string& half) {
    const std::vector<std::string> forms = dictionary_.FormsOf(half);
    return forms.empty() ? half : forms.front();
  };
  return Concat(likeliest(word.substr(0, hyphen)), "-", likeliest(word.substr(hyphen + 1)));
}

}  // namespace vrk
