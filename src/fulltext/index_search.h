// The requests that one search makes of one full-text index.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/bitset.h"
#include "engine/field_table.h"
#include "fulltext/full_text.h"

namespace vrk {

/// Once a request has failed or was cancelled the later ones find nothing, so a search may run all
/// its passes and ask for code() at the end. An index that fails is no longer kept: the next search
/// opens it anew, and so finds the local files when the server has gone.
class IndexSearch {
 public:
  /// An empty `index` counts as one that has failed.
  IndexSearch(FullText& full_text, const Db_NPA& database, std::string_view field, TextIndex index);

  /// The index for the typed words of `field`. When the server's index fails, the local one stands
  /// in for it and is asked again.
  IndexSearch(FullText& full_text, const Db_NPA& database, const IndexedField& field);

  /// Adds the records that `query` finds, and answers the library's count of hits.
  size_t RunTxtRequest(std::string_view query, Bitset& records);

  /// These answer an empty holder exactly when code() is not VRK_OK afterwards.
  x_IUnknownHandler<ITextSearchResult> Documents(std::string_view query);
  x_IUnknownHandler<IVirtualArray> MatchingWords(std::string_view query, bool sorted);
  x_IUnknownHandler<IVirtualArray> AllWords();

  /// VRK_OK, VRK_CANCELLED or the field's MissingIndexCode.
  Code code() const { return code_; }

  /// `records` when every request succeeded.
  Result<Bitset> Answer(Bitset records) const;

 private:
  x_IUnknownHandler<IPreparedTextRequest> Prepare(std::string_view query);

  template <typename T>
  x_IUnknownHandler<T> Take(TextAnswer<T> answer);

  /// What `ask` answers of the index, asked once more of the local index when it stood in.
  template <typename Ask>
  auto AskWithStandIn(const Ask& ask);

  TextIndexes& indexes_;
  const Db_NPA& database_;
  std::string_view field_;
  const CancelFlag& cancel_;
  const IndexedField* server_field_ = nullptr;  ///< while the index is the server's
  bool stood_in_ = false;
  TextIndex index_;
  x_IUnknownHandler<IPercentOutputCpp> progress_;
  Code code_;
};

}  // namespace vrk
