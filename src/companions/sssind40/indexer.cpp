#include "companions/sssind40/indexer.h"

#include "companions/forms/form_list.h"
#include "companions/sssind40/terms.h"
#include "companions/sssind40/word_forms.h"
#include "platform/cp1251.h"

namespace vrk::sssind {

Indexer::Indexer(const Alphabet& alphabet, KnownForms& known_forms, std::string_view remote_name)
    : alphabet_(alphabet), known_forms_(known_forms), prefix_(TermPrefix(remote_name)) {}

Xapian::Document Indexer::Index(std::span<const Passage> passages) {
  document_ = Xapian::Document();
  last_place_ = 0;
  for (const Passage& passage : passages) AddPassage(passage);
  return document_;
}

void Indexer::AddPassage(const Passage& passage) {
  const bool in_heading = passage.kind == Passage::Kind::kHeading;
  const Xapian::termpos place_before = last_place_;
  const std::string folded = alphabet_.Fold(passage.text);
  const std::vector<FormMention> mentions = FormList::Shipped().Find(passage.text);
  auto mention = mentions.begin();
  for (const std::string_view word : Split(folded, " ")) {
    const size_t end = word.data() + word.size() - folded.data();
    for (; mention != mentions.end() && mention->offset < end; ++mention) {
      AddTerm(MakeTerm(TermKind::kTag, ToLower(mention->Term())), last_place_ + 1);
    }
    AddWord(word, in_heading);
  }

  // The edges of a heading are no words: they share the places of its two neighbours.
  if (in_heading && last_place_ > place_before) {
    AddTerm(MakeTerm(TermKind::kHeadingStart), place_before);
    AddTerm(MakeTerm(TermKind::kHeadingEnd), last_place_ + 1);
  }
  if (passage.kind == Passage::Kind::kValue) last_place_ += kMaxWindow + 1;
}

void Indexer::AddWord(std::string_view word, bool in_heading) {
  if (alphabet_.IsStopWord(word)) return;
  std::vector<std::string_view> parts = alphabet_.Parts(word);
  std::erase_if(parts, [&](std::string_view part) { return alphabet_.IsStopWord(part); });
  if (parts.empty()) parts.push_back(word);
  for (const std::string_view part : parts) {
    ++last_place_;
    AddAtThisPlace(part, in_heading);
    if (part != word) AddAtThisPlace(word, in_heading);
  }
}

const std::vector<std::string>& Indexer::FormsOfWord(std::string_view word) {
  if (const auto known = known_forms_.find(word); known != known_forms_.end()) return known->second;
  return known_forms_.emplace(word, FormsOf(word, alphabet_)).first->second;
}

void Indexer::AddAtThisPlace(std::string_view word, bool in_heading) {
  word = word.substr(0, kMaxWordLength);
  const std::vector<std::string>& forms = FormsOfWord(word);
  const bool is_new_here = spelt_.insert(&forms).second;

  AddTerm(TermKind::kWritten, word, last_place_);
  if (in_heading) AddTerm(TermKind::kHeadingWritten, word, last_place_);
  for (const std::string& form : forms) {
    AddTerm(TermKind::kForm, form, last_place_);
    if (in_heading) AddTerm(TermKind::kHeadingForm, form, last_place_);
    if (is_new_here) document_.add_boolean_term(prefix_ + SpellingTerm(form, word));
  }
}

void Indexer::AddTerm(std::string_view term, Xapian::termpos place) {
  term_.assign(prefix_).append(term);
  document_.add_posting(term_, place);
}

void Indexer::AddTerm(TermKind kind, std::string_view word, Xapian::termpos place) {
  term_.assign(prefix_).append(1, static_cast<char>(kind)).append(word.substr(0, kMaxWordLength));
  document_.add_posting(term_, place);
}

}  // namespace vrk::sssind
