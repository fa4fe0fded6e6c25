#include "fulltext/index_search.h"

#include <utility>

namespace vrk {
namespace {

/// Stops the library when the user cancels.
class MyPercentOutputCpp final : public IPercentOutputCpp {
 public:
  explicit MyPercentOutputCpp(const CancelFlag& cancel) : cancel_(cancel) {}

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
      index_(std::move(index)),
      progress_(new MyPercentOutputCpp(full_text.engine.cancel)),
      code_(index_ ? VRK_OK : MissingIndexCode(field)) {}

template <typename T>
x_IUnknownHandler<T> IndexSearch::Take(TextAnswer<T> answer) {
  if (answer.status == TextStatus::kStopped) code_ = VRK_CANCELLED;
  if (answer.status == TextStatus::kFailed) {
    code_ = MissingIndexCode(field_);
    indexes_.Release(database_, field_);
  }
  return std::move(answer.object);
}

x_IUnknownHandler<IPreparedTextRequest> IndexSearch::Prepare(std::string_view query) {
  if (code_ != VRK_OK) return {};
  return Take(index_->Prepare(query, progress_.get()));
}

x_IUnknownHandler<ITextSearchResult> IndexSearch::Documents(std::string_view query) {
  const auto request = Prepare(query);
  if (!request) return {};
  return Take(request->Search(progress_.get()));
}

x_IUnknownHandler<IVirtualArray> IndexSearch::MatchingWords(std::string_view query, bool sorted) {
  const auto request = Prepare(query);
  if (!request) return {};
  request->SetSortWords(sorted);
  return Take(request->MatchingWords());
}

x_IUnknownHandler<IVirtualArray> IndexSearch::AllWords() {
  if (code_ != VRK_OK) return {};
  return Take(index_->AllWords());
}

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
