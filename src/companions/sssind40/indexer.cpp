#include "companions/sssind40/indexer.h"

#include <algorithm>
#include <future>
#include <thread>

#include "companions/forms/form_list.h"
#include "platform/cp1251.h"

namespace vrk::sssind {
namespace {

/// Documents made at once; two batches lie in memory, the one written and the one made.
constexpr uint32_t kBatchDocuments = 128;

/// Threads that make terms. More make no batch sooner, since the dictionaries answer one new word
/// at a time, and each would hold memory of its own.
constexpr unsigned kMaxMakers = 4;

/// Of the words that a thread remembers, some 3 MB: most of the words of the laws, so that a thread
/// seldom waits for the lock of the words known to all.
constexpr size_t kSeenWords = 1 << 16;

using Batch = std::vector<std::vector<Passage>>;
using Made = std::vector<DocumentTerms>;

/// The makers take every so many documents of a batch each. They also free the documents of the
/// batch before, which they made: freed on the writing thread, each would wait for the lock of the
/// memory of the thread that made it, while that thread makes the next batch.
Made MakeBatch(std::vector<TermMaker>& makers, const Batch& batch, Made spent) {
  Made made(batch.size());
  std::vector<std::future<void>> workers;
  for (size_t worker = 0; worker < makers.size(); ++worker) {
    workers.push_back(std::async(std::launch::async, [&, worker] {
      for (size_t i = worker; i < spent.size(); i += makers.size()) spent[i] = {};
      for (size_t i = worker; i < batch.size(); i += makers.size()) {
        made[i] = makers[worker].Make(batch[i]);
      }
    }));
  }
  for (std::future<void>& worker : workers) worker.get();
  return made;
}

}  // namespace

TermMaker::TermMaker(const Alphabet& alphabet, KnownForms& known_forms, std::string_view prefix)
    : alphabet_(alphabet), known_forms_(known_forms), prefix_(prefix) {}

DocumentTerms TermMaker::Make(std::span<const Passage> passages) {
  terms_ = {};
  in_document_.clear();
  last_place_ = 0;
  for (const Passage& passage : passages) AddPassage(passage);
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

Indexer::Indexer(const Alphabet& alphabet, KnownForms& known_forms, std::string_view remote_name)
    : alphabet_(alphabet),
      known_forms_(known_forms),
      prefix_(TermPrefix(remote_name)),
      number_(known_forms.NextIndex()) {}

Xapian::Document Indexer::Spell(DocumentTerms& terms) {
  for (const KnownWord* const entry : terms.words) {
    if (entry->spelt_by == number_) continue;
    entry->spelt_by = number_;
    entry->ForEachForm([&](std::string_view form) {
      terms.document.add_boolean_term(prefix_ + SpellingTerm(form, entry->word()));
    });
  }
  return terms.document;  // which shares its terms with `terms`, and frees none of them
}

void Indexer::IndexAll(uint32_t count, const ITextIndexWriter::DocumentReader& read,
                       const Take& take) {
  // Each maker is made apart: copies of one would share its document, whose count of owners is
  // not safe for threads.
  std::vector<TermMaker> makers;
  const uint32_t maker_count = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxMakers);
  makers.reserve(maker_count);
  for (uint32_t i = 0; i < maker_count; ++i) makers.emplace_back(alphabet_, known_forms_, prefix_);
  const auto read_batch = [&](uint32_t first) {
    Batch batch;
    for (uint32_t id = first; id <= count && id < first + kBatchDocuments; ++id) {
      batch.push_back(read(id));
    }
    return batch;
  };
  Batch next = read_batch(1);
  std::future<Made> making =
      std::async(std::launch::async, MakeBatch, std::ref(makers), std::cref(next), Made());
  Made spent;
  for (uint32_t first = 1; first <= count; first += kBatchDocuments) {
    Made made = making.get();
    Batch batch = read_batch(first + kBatchDocuments);
    // The makers go on with the next batch while this one is written.
    std::swap(next, batch);
    making = std::async(std::launch::async, MakeBatch, std::ref(makers), std::cref(next),
                        std::move(spent));
    for (uint32_t i = 0; i < made.size(); ++i) take(first + i, Spell(made[i]));
    spent = std::move(made);
  }
  making.get();
}

}  // namespace vrk::sssind
