/*
 * Answers full-text queries over one shared connection: an index prepares requests, and a request
 * lists words or searches. Both go through one helper, which enters the store by way of the
 * connection, builds a vocabulary for that single call and wraps the new object in a counted
 * reference. A search yields document ids at once, while the places of the words are read later,
 * in batches, when a caller asks for them. Requests and results hold the connection themselves, so
 * they may outlive the index that led to them.
 */
#include "companions/sssind40/text_index.h"

#include <algorithm>

#include "companions/sssind40/matcher.h"
#include "platform/cp1251.h"

namespace vrk::sssind {
namespace {

/// The object that `make` builds from the store and its vocabulary.
template <typename Interface, typename Make>
TextAnswer<Interface> Answer(Connection& connection, const Progress& progress, Make make) try {
  TextAnswer<Interface> answer;
  // The vocabulary only points at the store and the progress, so what `make` returns must not keep
  // a reference to it.
  answer.status = connection.Use([&](const Store& store) {
    const Vocabulary vocabulary(store, connection.alphabet(), progress);
    answer.object = x_IUnknownHandler<Interface>(make(store, vocabulary));
  });
  return answer;
} catch (...) {
  return {};
}

class WordArray final : public IVirtualArray {
 public:
  explicit WordArray(std::vector<std::string> words) : words_(std::move(words)) {}

  size_t Count() const override { return words_.size(); }
  std::string_view Word(size_t i) const override { return words_[i]; }

 private:
  std::vector<std::string> words_;
};

TextAnswer<IVirtualArray> ListWords(Connection& connection, const QueryTerm& term, bool sort) {
  const auto list = [&](const Store&, const Vocabulary& vocabulary) {
    Slot terms;
    // Each word is copied, because the flag set below must not reach the parsed query, which a
    // later search uses again.
    for (QueryWord word : term.words) {
      word.as_written |= word.HasWildcard();  // Whoever browses by a mask expects what fits it.
      terms = Union(terms, vocabulary.TermsOf(word));
    }
    // The words come as a set, so each stands once whatever `sort` says; sorting only changes
    // their order.
    std::vector<std::string> words = vocabulary.WrittenWords(terms);
    if (sort) std::ranges::sort(words, [](auto& a, auto& b) { return Collate(a, b) < 0; });
    return new WordArray(std::move(words));
  };
  return Answer<IVirtualArray>(connection, Progress(nullptr), list);
}

class SearchResult final : public ITextSearchResult {
 public:
  SearchResult(std::shared_ptr<Connection> connection, std::shared_ptr<const Found> found)
      : connection_(std::move(connection)), found_(std::move(found)) {}

  size_t HitCount() const override { return found_->hits.size(); }
  uint32_t DocumentId(size_t hit) const override { return found_->hits[hit]; }

  // Answers how many places were copied, not how many there are: five places and room for three
  // give 3. `hit` must be below HitCount().
  std::optional<size_t> Positions(size_t hit, std::span<uint32_t> positions) override try {
    const size_t batch = hit / kDocumentsAtOnce;
    // No batch is held at first, so the first call always reads. Were kDocumentsAtOnce 100, hit
    // 250 would be entry 50 of batch 2.
    if (batch != batch_ && !ReadBatch(batch)) return std::nullopt;
    const Places& places = places_[hit % kDocumentsAtOnce];
    const size_t count = std::min(places.size(), positions.size());
    std::copy_n(places.begin(), count, positions.begin());
    return count;
  } catch (...) {
    return std::nullopt;
  }

 private:
  /// Callers go through the hits in order, and a term is read for many as cheaply as for one.
  bool ReadBatch(size_t batch) {
    const auto rest = std::span(found_->hits).subspan(batch * kDocumentsAtOnce);
    const auto documents = rest.first(std::min(kDocumentsAtOnce, rest.size()));
    const auto read = [&](const Store& store) {
      // The batch number is set only after the places have arrived, so a read that throws leaves
      // the former pair matching.
      places_ = store.PlacesOf(TextTerms(found_->plan), documents, Progress(nullptr));
      batch_ = batch;
    };
    return connection_->Use(read) == TextStatus::kOk;
  }

  std::shared_ptr<Connection> connection_;
  std::shared_ptr<const Found> found_;
  std::optional<size_t> batch_;
  std::vector<Places> places_;  ///< of the hits of that batch
};

class Request final : public IPreparedTextRequest {
 public:
  Request(std::shared_ptr<Connection> connection, std::string_view text)
      : connection_(std::move(connection)), text_(text) {}

  void SetSortWords(bool sort) override { sort_words_ = sort; }

  TextAnswer<IVirtualArray> MatchingWords() override try {
    const QueryTerm none;
    const Query& query = Parsed();
    // A query without terms gives an empty list, not a failure. Of several terms only the first is
    // listed.
    return ListWords(*connection_, query.terms.empty() ? none : query.terms.front(), sort_words_);
  } catch (...) {
    return {};
  }

  TextAnswer<ITextSearchResult> Search(IPercentOutputCpp* output) override {
    const Progress progress(output);
    const auto search = [&](const Store& store, const Vocabulary& vocabulary) {
      // The same text finds the same documents in the same store, and a search that was stopped
      // leaves nothing behind.
      std::shared_ptr<const Found> found = connection_->Searched(text_, [&] {
        Plan plan = MakePlan(Parsed(), vocabulary);
        // Matching must come before the plan is moved into the result, which needs it again to
        // read places.
        Documents hits = Match(plan, store, vocabulary, progress);
        return Found{std::move(plan), std::move(hits)};
      });
      return new SearchResult(connection_, std::move(found));
    };
    return Answer<ITextSearchResult>(*connection_, progress, search);
  }

 private:
  /// A text that was searched before needs no parsing.
  const Query& Parsed() {
    // A parse that throws leaves `query_` empty, so the next call tries again.
    if (!query_) query_ = ParseQuery(text_, connection_->alphabet());
    return *query_;
  }

  std::shared_ptr<Connection> connection_;
  std::string text_;
  std::optional<Query> query_;
  bool sort_words_ = false;
};

class TextIndex final : public ITextIndex {
 public:
  explicit TextIndex(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

  /// A request reads the index only when it runs, and whatever keeps it from reading shows then.
  TextAnswer<IPreparedTextRequest> Prepare(std::string_view query,
                                           IPercentOutputCpp* output) override try {
    Progress(output).Poll();
    return {TextStatus::kOk,
            x_IUnknownHandler<IPreparedTextRequest>(new Request(connection_, query))};
  } catch (const Stopped&) {
    return {TextStatus::kStopped};
  } catch (...) {
    return {};
  }

  TextAnswer<IVirtualArray> AllWords() override {
    return ListWords(*connection_, every_word_, /*sort=*/true);
  }

 private:
  std::shared_ptr<Connection> connection_;
  // A lone wildcard has no fixed start, so all terms of the written kind are walked; ListWords
  // marks it as written, which keeps dictionary forms out.
  const QueryTerm every_word_{.words = {{.text = {kWildcard}}}};
};

}  // namespace

x_IUnknownHandler<ITextIndex> MakeTextIndex(std::shared_ptr<Connection> connection) {
  return x_IUnknownHandler<ITextIndex>(new TextIndex(std::move(connection)));
}

}  // namespace vrk::sssind
