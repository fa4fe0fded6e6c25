#include "companions/sssind40/indexer.h"

#include <algorithm>

#include "companions/forms/form_list.h"
#include "platform/cp1251.h"

namespace vrk::sssind {
namespace {

/// Runs written side by side, each on a core of its own. Xapian takes most of the time to put a
/// document into its draft, and one draft takes one document at a time.
constexpr uint32_t kMaxRuns = 8;

/// A shorter run would cost its thread and its draft more than it saves.
constexpr uint32_t kLeastRunDocuments = 256;

/// Of the words that a thread remembers, some 800 KB: the common words of the laws, so that a
/// thread seldom waits for the lock of the words known to all.
constexpr size_t kSeenWords = 1 << 14;

}  // namespace

TermMaker::TermMaker(const Alphabet& alphabet, KnownForms& known_forms, std::string_view prefix)
    : alphabet_(alphabet), known_forms_(known_forms), prefix_(prefix) {}

DocumentTerms TermMaker::Make(std::span<const Passage> passages) {
  terms_ = {};
  in_document_.clear();
  last_place_ = 0;
  heading_starts_ = 0;
  for (const Passage& passage : passages) AddPassage(passage);
  // Xapian 1.4 writes a position list of just 0 and 1 as 1 alone, which loses the start of a
  // heading of one word at the very beginning, followed by another heading. A third place, beyond
  // the reach of any window, keeps both; counting for no word, it changes no length.
  if (heading_starts_ == 2 && first_heading_start_ == 0 && last_heading_start_ == 1) {
    terms_.document.add_posting(Concat(prefix_, MakeTerm(TermKind::kHeadingStart)),
                                last_place_ + kMaxWindow + 2, 0);
  }
  return std::move(terms_);
}

void TermMaker::AddPassage(const Passage& passage) {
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
    if (heading_starts_++ == 0) first_heading_start_ = place_before;
    last_heading_start_ = place_before;
    AddTerm(MakeTerm(TermKind::kHeadingEnd), last_place_ + 1);
  }
  if (passage.kind == Passage::Kind::kValue) last_place_ += kMaxWindow + 1;
}

void TermMaker::AddWord(std::string_view word, bool in_heading) {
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

const KnownWord& TermMaker::EntryOf(std::string_view word) {
  if (const auto seen = seen_.find(word); seen != seen_.end()) return *seen->second;
  if (seen_.size() >= kSeenWords) seen_.clear();
  const KnownWord& entry = known_forms_.Of(word, alphabet_);
  seen_.emplace(entry.word(), &entry);  // the word as `known_forms_` keeps it
  return entry;
}

void TermMaker::AddAtThisPlace(std::string_view word, bool in_heading) {
  word = word.substr(0, kMaxWordLength);
  const KnownWord& entry = EntryOf(word);
  if (in_document_.insert(&entry).second) terms_.words.push_back(&entry);

  AddTerm(TermKind::kWritten, word, last_place_);
  if (in_heading) AddTerm(TermKind::kHeadingWritten, word, last_place_);
  entry.ForEachForm([&](std::string_view form) {
    AddTerm(TermKind::kForm, form, last_place_);
    if (in_heading) AddTerm(TermKind::kHeadingForm, form, last_place_);
  });
}

void TermMaker::AddTerm(std::string_view term, Xapian::termpos place) {
  term_.assign(prefix_).append(term);
  terms_.document.add_posting(term_, place);
}

void TermMaker::AddTerm(TermKind kind, std::string_view word, Xapian::termpos place) {
  term_.assign(prefix_).append(1, static_cast<char>(kind)).append(word.substr(0, kMaxWordLength));
  terms_.document.add_posting(term_, place);
}

std::vector<Run> RunsOf(uint32_t count) {
  const uint32_t runs = std::clamp(count / kLeastRunDocuments, 1u, kMaxRuns);
  std::vector<Run> cut;
  for (uint32_t run = 0, first = 1; run < runs; ++run) {
    // The first runs take one document more where the count does not divide.
    const uint32_t size = count / runs + (run < count % runs ? 1 : 0);
    cut.push_back({.first = first, .last = first + size - 1});
    first += size;
  }
  return cut;
}

RunIndexer::RunIndexer(const Alphabet& alphabet, KnownForms& known_forms,
                       std::string_view remote_name, bool spells)
    : prefix_(TermPrefix(remote_name)), maker_(alphabet, known_forms, prefix_), spells_(spells) {}

void RunIndexer::Note(DocumentTerms& terms) {
  for (const KnownWord* const entry : terms.words) {
    if (entry->number() >= met_.size()) met_.resize(entry->number() + 1);
    if (met_[entry->number()]) continue;
    met_[entry->number()] = true;
    if (!spells_) continue;
    entry->ForEachForm([&](std::string_view form) {
      terms.document.add_boolean_term(prefix_ + SpellingTerm(form, entry->word()));
    });
  }
}

void RunIndexer::Index(Run run, const Read& read, const Take& take) {
  for (uint32_t id = run.first; id <= run.last; ++id) {
    DocumentTerms terms = maker_.Make(read(id));
    Note(terms);
    take(id, terms.document);  // which shares its terms with `terms`, and frees none of them
  }
}

void AddSpellings(const KnownForms& known_forms, std::string_view remote_name, const WordsMet& met,
                  WordsMet& before, Xapian::Document& document) {
  const std::string prefix = TermPrefix(remote_name);
  if (before.size() < met.size()) before.resize(met.size());
  known_forms.ForEach([&](const KnownWord& entry) {
    const uint32_t number = entry.number();
    if (number >= met.size() || !met[number] || before[number]) return;
    entry.ForEachForm([&](std::string_view form) {
      document.add_boolean_term(prefix + SpellingTerm(form, entry.word()));
    });
  });
  for (size_t number = 0; number < met.size(); ++number) {
    if (met[number]) before[number] = true;
  }
}

}  // namespace vrk::sssind
