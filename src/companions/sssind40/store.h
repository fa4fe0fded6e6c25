// One index inside a Xapian database, which on a server holds many.
#pragma once

#include <xapian.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/forms_file.h"
#include "companions/sssind40/memo.h"
#include "companions/sssind40/progress.h"
#include "companions/sssind40/sets.h"
#include "companions/sssind40/shared_places.h"
#include "companions/sssind40/terms.h"

namespace vrk::sssind {

/// Takes and answers the index's own terms and document ids. Every failure is an exception.
class Store {
 public:
  /// Throws when the database does not hold the index exactly once.
  Store(Xapian::Database database, std::string_view remote_name,
        std::shared_ptr<const FormsFile> forms = nullptr,
        std::shared_ptr<const SharedPlaces> places = nullptr);

  bool Has(std::string_view term) const;

  /// Whether the index's own files show that it holds the term of the dictionary form, so that no
  /// look-up is needed; false where they cannot tell.
  bool VouchesForForm(std::string_view form) const;

  /// Calls `visit`, in byte order, for the terms that begin with `prefix`.
  void ForEachTerm(std::string_view prefix,
                   const std::function<void(std::string_view term)>& visit) const;

  Xapian::Query AnyOf(std::span<const std::string> terms) const;

  /// One exchange with a server, however many documents match.
  Documents Search(const Xapian::Query& query) const;

  /// For each of the ascending `documents`, the places where one of the terms stands.
  std::vector<Places> PlacesOf(const Slot& terms, std::span<const uint32_t> documents,
                               const Progress& progress) const;

  /// What word look-ups in this store answered, weighed by their bytes with those of every other
  /// store. A store never changes, and a changed index is opened as a new store.
  const SharedMemo<Slot>::Part& memo() const { return memo_; }

  /// The forms of the index's words as it was written with them; null when there are none to use.
  const FormsFile* forms() const { return forms_.get(); }

  /// Which of the index's forms may stand at one place; null when the index says nothing of it.
  const SharedPlaces* places() const { return places_.get(); }

 private:
  Xapian::docid ToDatabaseId(uint32_t id) const { return first_ + (id - 1) * stride_; }
  uint32_t FromDatabaseId(Xapian::docid id) const { return (id - first_) / stride_ + 1; }

  Xapian::Database database_;
  std::string prefix_;

  /// A server deals its document numbers out to its indexes in turn.
  Xapian::docid first_ = 1;
  Xapian::docid stride_ = 1;

  SharedMemo<Slot>::Part memo_ = WordLookUps().NewPart();
  std::shared_ptr<const FormsFile> forms_;
  std::shared_ptr<const SharedPlaces> places_;
};

}  // namespace vrk::sssind
