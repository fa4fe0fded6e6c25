#include "companions/sssind40/vocabulary.h"

#include <algorithm>

#include "companions/sssind40/word_forms.h"
#include "platform/cp1251.h"

namespace vrk::sssind {
namespace {

/// One slip turns a short word, or a number, into a different one that is just as good.
bool AllowsSlip(std::string_view word) {
  constexpr size_t kMinLength = 4;
  return word.size() >= kMinLength && std::ranges::none_of(word, IsDigit);
}

/// Whether the words differ by at most one letter that is added, dropped or changed, or by two
/// neighbours that changed places.
bool WithinOneSlip(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty() && a.front() == b.front()) {
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
  while (!a.empty() && !b.empty() && a.back() == b.back()) {
    a.remove_suffix(1);
    b.remove_suffix(1);
  }
  if (a.size() <= 1 && b.size() <= 1) return true;
  return a.size() == 2 && b.size() == 2 && a[0] == b[1] && a[1] == b[0];
}

}  // namespace

void Vocabulary::AddIfHeld(TermKind kind, std::string_view word, Slot& terms) const {
  std::string term = MakeTerm(kind, word);
  if (store_.Has(term)) terms.push_back(std::move(term));
}

template <typename Test>
void Vocabulary::AddThose(TermKind kind, std::string_view prefix, Test test, Slot& terms) const {
  store_.ForEachTerm(MakeTerm(kind, prefix), [&](std::string_view term) {
    progress_.Poll();
    if (test(WordOf(term))) terms.emplace_back(term);
  });
}

Slot Vocabulary::TermsOf(const QueryWord& word) const {
  const TermKind written = word.in_heading ? TermKind::kHeadingWritten : TermKind::kWritten;
  const TermKind form = word.in_heading ? TermKind::kHeadingForm : TermKind::kForm;
  const std::string& text = word.text;
  Slot terms;

  if (word.HasWildcard()) {
    const std::string_view prefix = std::string_view(text).substr(0, text.find(kWildcard));
    const auto fits = [&](std::string_view other) { return Fits(other, text); };
    AddThose(written, prefix, fits, terms);
    // A pattern that spells out its ending, such as "*плата", means all the other endings too.
    if (!word.as_written && !text.ends_with(kWildcard)) AddThose(form, prefix, fits, terms);
  } else if (word.as_written) {
    AddIfHeld(written, text, terms);
  } else {
    AddIfHeld(form, text, terms);
    if (alphabet_.IsStopWord(text)) return terms;
    const std::vector<std::string> forms = FormsOf(text, alphabet_);
    for (const std::string& other : forms) {
      if (other != text) AddIfHeld(form, other, terms);
    }
    // The index may come from other dictionaries than this machine's.
    if (terms.empty() || !std::ranges::binary_search(forms, text)) AddIfHeld(written, text, terms);
  }

  if (word.misspelt && !word.HasWildcard() && AllowsSlip(text)) {
    const auto is_close = [&](std::string_view other) { return WithinOneSlip(other, text); };
    AddThose(written, "", is_close, terms);
  }
  MakeSet(terms);
  return terms;
}

std::vector<std::string> Vocabulary::WrittenWords(const Slot& terms) const {
  std::vector<std::string> words;
  for (const std::string& term : terms) {
    const TermKind kind = KindOf(term);
    if (kind == TermKind::kWritten || kind == TermKind::kHeadingWritten) {
      words.emplace_back(WordOf(term));
    } else if (kind == TermKind::kForm || kind == TermKind::kHeadingForm) {
      const std::string prefix = SpellingTerm(WordOf(term), "");
      store_.ForEachTerm(prefix, [&](std::string_view spelling) {
        words.emplace_back(spelling.substr(prefix.size()));
      });
    }
  }
  MakeSet(words);
  return words;
}

}  // namespace vrk::sssind
