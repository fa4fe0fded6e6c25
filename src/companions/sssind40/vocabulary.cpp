#include "companions/sssind40/vocabulary.h"

#include <algorithm>
#include <map>

#include "companions/sssind40/word_forms.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

/// Separates the parts of a key in the store's memo; no word or term holds it.
constexpr std::string_view kApart("\0", 1);

TermKind WrittenKind(const QueryWord& word) {
  return word.in_heading ? TermKind::kHeadingWritten : TermKind::kWritten;
}

TermKind FormKind(const QueryWord& word) {
  return word.in_heading ? TermKind::kHeadingForm : TermKind::kForm;
}

std::string_view FixedStart(const QueryWord& pattern) {
  return std::string_view(pattern.text).substr(0, pattern.text.find(kWildcard));
}

/// As many terms as one run of the matcher takes.
constexpr size_t kMostFormsWithSpellings = 2048;

std::string SpellingsKey(std::string_view form_term) { return Concat("s", kApart, form_term); }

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
  if (store_->Has(term)) terms.push_back(std::move(term));
}

/// Every dictionary form that the index holds has the spellings of the words that have it.
void Vocabulary::AddFormIfHeld(const QueryWord& word, std::string_view form, Slot& terms) const {
  if (!reads_spellings_ && !word.in_heading && store_->VouchesForForm(form)) {
    return terms.push_back(MakeTerm(TermKind::kForm, form));
  }
  if (!reads_spellings_ || word.in_heading) return AddIfHeld(FormKind(word), form, terms);
  std::string term = MakeTerm(TermKind::kForm, form);
  if (!SpellingsOf(term).empty()) terms.push_back(std::move(term));
}

template <typename Test>
void Vocabulary::AddThose(TermKind kind, std::string_view prefix, Test test, Slot& terms) const {
  store_->ForEachTerm(MakeTerm(kind, prefix), [&](std::string_view term) {
    progress_->Poll();
    if (test(WordOf(term))) terms.emplace_back(term);
  });
}

Slot Vocabulary::TermsOf(const QueryWord& word) const {
  // A pattern may stand for so many terms that it is looked up afresh each time.
  if (word.HasWildcard()) return TermsOfPattern(word);
  const std::string key = Concat("t", word.as_written ? "#" : "", word.in_heading ? "@" : "",
                                 word.misspelt ? "~" : "", kApart, word.text);
  return store_->memo().Of(key, [&] { return TermsOfWord(word); });
}

std::vector<std::string> Vocabulary::FormsOfWord(const std::string& word) const {
  if (const FormsFile* const file = store_->forms()) {
    if (std::optional<std::vector<std::string>> forms = file->FormsOf(word)) return *forms;
  }
  return FormsOf(word, *alphabet_);
}

Slot Vocabulary::TermsOfWord(const QueryWord& word) const {
  const std::string& text = word.text;
  Slot terms;
  if (word.as_written) {
    AddIfHeld(WrittenKind(word), text, terms);
  } else {
    AddFormIfHeld(word, text, terms);
    if (alphabet_->IsStopWord(text)) return terms;
    const std::vector<std::string> forms = FormsOfWord(text);
    for (const std::string& form : forms) {
      if (form != text) AddFormIfHeld(word, form, terms);
    }
    // The index may come from other dictionaries than this machine's.
    const bool is_found = !terms.empty() && std::ranges::binary_search(forms, text);
    if (!is_found) AddIfHeld(WrittenKind(word), text, terms);
  }
  if (word.misspelt && AllowsSlip(text)) {
    const auto is_close = [&](std::string_view other) { return WithinOneSlip(other, text); };
    AddThose(WrittenKind(word), "", is_close, terms);
  }
  MakeSet(terms);
  return terms;
}

Slot Vocabulary::TermsOfPattern(const QueryWord& pattern) const {
  const auto fits = [&](std::string_view word) { return Fits(word, pattern.text); };
  Slot written;
  AddThose(WrittenKind(pattern), FixedStart(pattern), fits, written);
  if (pattern.as_written) return written;

  // A dictionary form that fits stands for all its spellings: "экономически*" finds
  // "экономического" too. Their own terms go, since each costs a search its own disk blocks.
  Slot forms;
  Slot covered;
  std::map<std::string, std::vector<std::string>, std::less<>> spellings;  ///< of each form
  store_->ForEachTerm(MakeTerm(TermKind::kSpelling, FixedStart(pattern)), [&](auto term) {
    progress_->Poll();
    const std::string_view form = Before(WordOf(term), " ");
    if (!fits(form)) return;
    forms.push_back(MakeTerm(FormKind(pattern), form));
    covered.push_back(MakeTerm(WrittenKind(pattern), WordOf(term).substr(form.size() + 1)));
    if (keeps_spellings_ && spellings.size() <= kMostFormsWithSpellings)
      spellings[std::string(form)].emplace_back(WordOf(covered.back()));
  });
  // The matcher reads the spellings of no more forms than one of its runs takes terms.
  if (spellings.size() > kMostFormsWithSpellings) spellings.clear();
  // Each form that fits had all its spellings walked over, which the matcher reads next.
  for (const auto& [form, words] : spellings) {
    store_->memo().Keep(SpellingsKey(MakeTerm(TermKind::kForm, form)), words);
  }
  MakeSet(forms);
  MakeSet(covered);
  return Union(forms, Difference(written, covered));
}

std::vector<std::string> Vocabulary::WrittenWords(const Slot& terms) const {
  std::vector<std::string> words;
  ForEachWrittenWord(terms, [&](std::string_view word) { words.emplace_back(word); });
  MakeSet(words);
  return words;
}

bool Vocabulary::ForEachWrittenWord(const Slot& terms,
                                    const std::function<void(std::string_view)>& visit) const {
  bool found = false;
  const auto take = [&](std::string_view word) {
    found = true;
    visit(word);
  };
  for (const std::string& term : terms) {
    const TermKind kind = KindOf(term);
    if (kind == TermKind::kWritten || kind == TermKind::kHeadingWritten) {
      take(WordOf(term));
    } else if (kind == TermKind::kForm || kind == TermKind::kHeadingForm) {
      // A form of a heading has the same spellings as that form anywhere.
      for (const std::string& word : SpellingsOf(MakeTerm(TermKind::kForm, WordOf(term))))
        take(word);
    }
  }
  return found;
}

std::vector<std::string> Vocabulary::SpellingsOf(const std::string& form_term) const {
  // Only a dictionary form has its words looked up; the rest are read off their terms.
  return store_->memo().Of(SpellingsKey(form_term), [&] {
    std::vector<std::string> words;
    const std::string prefix = SpellingTerm(WordOf(form_term), "");
    store_->ForEachTerm(prefix, [&](std::string_view spelling) {
      words.emplace_back(spelling.substr(prefix.size()));
    });
    return words;
  });
}

}  // namespace vrk::sssind
