// What a text condition carries from one database of a search to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/db_npa_n.h"
#include "fulltext/preparation.h"

namespace vrk {

/// The last condition, and what was learnt for it. A new condition drops at once whatever does not
/// hold for it, so a search that ends early can leave no other condition's texts behind.
///
/// The field is no part of the comparison: the same condition on another field is a repetition.
/// But a condition asked again of a field of a database that has already answered it starts a
/// search of its own, so that asking twice gives the same answer twice.
class LastQuery {
 public:
  /// How the last finished search of these words ended.
  struct Outcome {
    std::string russian;
    bool had_hits;
  };

  /// Makes `block` the last condition, asked of `field` in `database`.
  void Begin(const VrkTextBlock& block, const Db_NPA& database, std::string_view field);

  /// Forgets what the earlier databases have found, and which of them have answered. The
  /// prepared texts stay, as they depend on the condition and the canonical-form index alone.
  void StartSearch() {
    repetition = {};
    answered_.clear();
  }

  void KeepLastTxtResult(Outcome outcome) { outcome_ = std::move(outcome); }

  /// Null unless `words` are the used entries of the last condition, and its search has finished.
  const Outcome* OutcomeOf(std::span<const MASKA> words) const;

  /// This lasts while the words and their flags stay the same, and the window stays 0 or other
  /// than 0: a window of 0 prepares the words otherwise.
  std::optional<PreparedQuery> prepared;

  /// The version of the canonical-form index that `prepared` took its increments from.
  uint64_t prepared_with = 0;

  /// This lasts while the options and the window stay the same too.
  struct Repetition {
    bool fitted = false;  ///< whether `prepared` was fitted to them
    size_t total_hits = 0;
    size_t form_phrase_hits = 0;
  } repetition;

 private:
  bool IsLastTxtQuery(std::span<const MASKA> words) const;

  VrkTextBlock condition_{};
  std::optional<Outcome> outcome_;

  /// Those that have answered the condition in the current search.
  std::vector<std::pair<const Db_NPA*, std::string>> answered_;
};

}  // namespace vrk
