#include "fulltext/index_search.h"

#include <utility>

namespace vrk {
namespace {

/// Stops the library when the user cancels.
class MyPercentOutputCpp final : public IPercentOutputCpp {
 public:
  explicit MyPercentOutputCpp(const CancelFlag& cancel) : cancel_(cancel) {}

  // Answering true tells the library to stop.
  bool Progress(int32_t) override { return cancel_.IsSet(); }

 private:
  const CancelFlag& cancel_;
};

}  // namespace

IndexSearch::IndexSearch(FullText& full_text, const Db_NPA& database, std::string_view field,
                         TextIndex index)
    : indexes_(full_text.indexes),
      database_(database),
      field_(field),
      cancel_(full_text.engine.cancel),
      index_(std::move(index)),
      progress_(new MyPercentOutputCpp(full_text.engine.cancel)),
      code_(index_ ? VRK_OK : MissingIndexCode(field)) {}

IndexSearch::IndexSearch(FullText& full_text, const Db_NPA& database, const IndexedField& field)
    : IndexSearch(full_text, database, field.name, {}) {
  FieldTextIndex opened = indexes_.OpenFieldTextIndexOf(database, field);
  index_ = std::move(opened.index);
  if (opened.from_server) server_field_ = &field;
  code_ = index_ ? VRK_OK : MissingIndexCode(field_);
}

template <typename T>
x_IUnknownHandler<T> IndexSearch::Take(TextAnswer<T> answer) {
  if (answer.status == TextStatus::kOk) return std::move(answer.object);
  // Whatever failed once the user cancelled failed because of it: the library's talk with a server
  // is cut short then.
  if (answer.status == TextStatus::kStopped || cancel_.IsSet()) {
    code_ = VRK_CANCELLED;
    return {};
  }
  indexes_.Release(database_, field_);
  if (server_field_) {
    index_ = indexes_.StandIn(database_, *std::exchange(server_field_, nullptr));
    stood_in_ = true;
    // Returns empty while code_ is still VRK_OK; stood_in_ tells AskWithStandIn that asking again
    // makes sense.
    if (index_) return {};
  }
  code_ = MissingIndexCode(field_);
  return {};
}

template <typename Ask>
auto IndexSearch::AskWithStandIn(const Ask& ask) {
  auto answer = ask();
  if (!answer && std::exchange(stood_in_, false)) answer = ask();
  return answer;
}

x_IUnknownHandler<IPreparedTextRequest> IndexSearch::Prepare(std::string_view query) {
  if (code_ != VRK_OK) return {};
  return Take(index_->Prepare(query, progress_.get()));
}

x_IUnknownHandler<ITextSearchResult> IndexSearch::Documents(std::string_view query) {
  return AskWithStandIn([&]() -> x_IUnknownHandler<ITextSearchResult> {
    const auto request = Prepare(query);
    if (!request) return {};
    return Take(request->Search(progress_.get()));
  });
}

x_IUnknownHandler<IVirtualArray> IndexSearch::MatchingWords(std::string_view query, bool sorted) {
  return AskWithStandIn([&]() -> x_IUnknownHandler<IVirtualArray> {
    const auto request = Prepare(query);
    if (!request) return {};
    // Has to be set before MatchingWords is asked for the list.
    request->SetSortWords(sorted);
    return Take(request->MatchingWords());
  });
}

x_IUnknownHandler<IVirtualArray> IndexSearch::AllWords() {
  return AskWithStandIn([&]() -> x_IUnknownHandler<IVirtualArray> {
    if (code_ != VRK_OK) return {};
    return Take(index_->AllWords());
  });
}

// Adds to the records already in the set and answers the number of documents found, 0 after a
// failure; code() tells that apart from a query without hits.
size_t IndexSearch::RunTxtRequest(std::string_view query, Bitset& records) {
  const auto documents = Documents(query);
  const size_t count = documents ? documents->HitCount() : 0;
  for (size_t hit = 0; hit < count; ++hit) records.AddRecord(RecordOf(documents->DocumentId(hit)));
  return count;
}

Result<Bitset> IndexSearch::Answer(Bitset records) const {
  if (code_ != VRK_OK) return {code_};
  return {VRK_OK, std::move(records)};
}

}  // namespace vrk
