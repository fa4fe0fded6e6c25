/*
 * Reads one index out of a Xapian database that may hold several, told apart by a prefix on their
 * terms. The constructor works out from two anchored documents how the index's document numbers
 * lie in the database, and the searches translate numbers by that. Terms go in and out without the
 * prefix, and documents and places come back as ascending sets.
 */
#include "companions/sssind40/store.h"

#include <stdexcept>

namespace vrk::sssind {

Store::Store(Xapian::Database database, std::string_view remote_name,
             std::shared_ptr<const FormsFile> forms, std::shared_ptr<const SharedPlaces> places)
    : database_(std::move(database)),
      prefix_(TermPrefix(remote_name)),
      forms_(std::move(forms)),
      places_(std::move(places)) {
  const std::string anchor = prefix_ + MakeTerm(TermKind::kAnchor);
  const std::vector<Xapian::docid> anchors(database_.postlist_begin(anchor),
                                           database_.postlist_end(anchor));
  // A missing index has an empty anchor list and ends here. Anchors at 3 and 7 give a first number
  // of 3 and a stride of 4; the order check keeps the stride from being zero or wrapping.
  if (anchors.size() != 2 || anchors[0] >= anchors[1]) throw std::runtime_error("no such index");
  first_ = anchors[0];
  stride_ = anchors[1] - anchors[0];
}

bool Store::Has(std::string_view term) const {
  return database_.term_exists(Concat(prefix_, term));
}

/// The file of forms is as sure as the database only where the file of shared places names the
/// database in place: the writer puts that file in place after the forms and before the database.
bool Store::VouchesForForm(std::string_view form) const {
  return forms_ && places_ && forms_->HoldsForm(form);
}

void Store::ForEachTerm(std::string_view prefix,
                        const std::function<void(std::string_view)>& visit) const {
  // Only the index's own prefix is cut off, so the visitor still sees the kind it asked for. The
  // view points into a temporary string: a visitor must copy what it keeps.
  for (auto term = database_.allterms_begin(Concat(prefix_, prefix));
       term != database_.allterms_end(); ++term) {
    visit(std::string_view(*term).substr(prefix_.size()));
  }
}

// No terms give a query that matches nothing.
Xapian::Query Store::AnyOf(std::span<const std::string> terms) const {
  std::vector<Xapian::Query> leaves;
  for (const std::string& term : terms) leaves.emplace_back(prefix_ + term);
  return {Xapian::Query::OP_OR, leaves.begin(), leaves.end()};
}

Documents Store::Search(const Xapian::Query& query) const {
  Xapian::Enquire enquire(database_);
  enquire.set_query(query);
  // Without weights nothing is ranked, and asking for as many hits as there are documents leaves
  // none out.
  enquire.set_weighting_scheme(Xapian::BoolWeight());
  Documents documents;
  for (const Xapian::docid id : enquire.get_mset(0, database_.get_doccount())) {
    documents.push_back(FromDatabaseId(id));
  }
  MakeSet(documents);
  return documents;
}

// The result runs parallel to the documents, which must ascend, with an empty set where no term
// occurs.
std::vector<Places> Store::PlacesOf(const Slot& terms, std::span<const uint32_t> documents,
                                    const Progress& progress) const {
  std::vector<Places> places(documents.size());
  for (size_t i = 0; i < terms.size(); ++i) {
    progress.Poll(i, terms.size());
    const Xapian::PostingIterator end;
    Xapian::PostingIterator posting = database_.postlist_begin(prefix_ + terms[i]);
    // The two lists leap over each other until they meet in a document.
    for (auto document = documents.begin(); document != documents.end();) {
      posting.skip_to(ToDatabaseId(*document));
      if (posting == end) break;
      const uint32_t id = FromDatabaseId(*posting);
      if (id == *document) {
        std::copy(posting.positionlist_begin(), posting.positionlist_end(),
                  std::back_inserter(places[document - documents.begin()]));
      }
      // With documents 2, 5 and 9 and a posting at 6 after the skip for 2, the search goes
      // straight on to 9.
      document = std::lower_bound(document + 1, documents.end(), id);
    }
  }
  // Places were appended term by term, so they may be out of order or repeated.
  for (Places& of_document : places) MakeSet(of_document);
  return places;
}

}  // namespace vrk::sssind
