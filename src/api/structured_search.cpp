// Searches by a query record, and by one list of terms, rubrics or words.
#include "api/boundary.h"
#include "platform/message.h"
#include "search/database_loop.h"
#include "search/execution.h"
#include "search/list_searches.h"
#include "search/sorting.h"

using namespace vrk;

namespace {

// Each of these binds the host's entries to a search of one database, which the exports then run on
// the current database or on a list of them.

auto ByTerms(MASKA_Code* codes) {
  // The capture copies the pointer, not the entries. A capture by reference would dangle, since
  // the parameter is gone once ByTerms returns; the host's entries themselves need to last only as
  // long as the export's call.
  return [=](Search& search, Db_NPA& database, const NumberList* restriction) {
    return SearchTerm_One(search.engine, database, codes, restriction);
  };
}

// The classification is bound here because InCurrent and InEach call every search with the same
// three arguments and have no place for it.
auto ByRubrics(MASKA_IdxRub* rubrics, uint16_t classification) {
  return [=](Search& search, Db_NPA& database, const NumberList* restriction) {
    return SearchIdxRub_One(search.engine, database, rubrics, restriction, classification);
  };
}

auto ByWords(MASKA* words) {
  return [=](Search& search, Db_NPA& database, const NumberList* restriction) {
    // The word search takes the whole Search where the other two take only its engine, which is
    // why the common signature passes Search.
    return SearchTextBd_One(search, database, words, restriction);
  };
}

// The entries arrive twice: as a bare pointer for the guard, and already bound inside search_one,
// which uses them. Both must be the same pointer, or the guard would look at something other than
// what the search reads.
template <typename SearchOne>
Code InCurrent(const void* entries, SearchOne search_one, const Schala* restriction, Schala* out) {
  return GuardCurrent(out, {entries}, [&](Library& library, Db_NPA& database) {
    // The restriction is converted inside the call expression, so a temporary behind the pointer
    // lives until the search has returned. Keeping only the pointer in a local variable would lose
    // that.
    return search_one(library.search, database, OrNull(RestrictionOf(restriction)));
  });
}

// Runs one bound search over a list of databases and then sorts. The plain exports leave out keys
// and order, so they take the same path through SortFound with null keys and VRK_ASCENDING. The
// restriction stays out of the guarded pointers, as it does in InCurrent.
template <typename SearchOne>
Code InEach(const void* entries, SearchOne search_one, const Schala* databases,
            const SchalaE* restriction, SchalaE* out, const MASKA* keys = nullptr,
            uint16_t order = VRK_ASCENDING) {
  return GuardList(out, {entries, databases}, [&](Library& library) {
    Engine& engine = library.engine;
    // Once for the whole run and ahead of the loop: clearing it inside search_one would wipe out a
    // cancellation between one database and the next.
    engine.cancel.Clear();
    // Binding the first argument leaves a callable of database and restriction, which is what the
    // loop needs. Without std::ref, bind_front would store a copy of the Search instead of working
    // on the library's own.
    Result<DocumentList> found =
        SearchDatabases(engine, CopyOf(databases), OrNull(RestrictionOf(restriction)),
                        std::bind_front(search_one, std::ref(library.search)));
    return SortFound(engine, std::move(found), SortOrderOf(keys, order));
  });
}

}  // namespace

// A query record has search functions of its own, so these exports call them directly and do not
// go through InCurrent or InEach.
int32_t VrkSearchBd_One(ZAPROS1* query, const Schala* restriction, Schala* out) {
  return GuardCurrent(out, {query}, [&](Library& library, Db_NPA& database) {
    return SearchBd_One(library.search, database, *query, OrNull(RestrictionOf(restriction)));
  });
}

int32_t VrkSearchBd(ZAPROS1* query, const Schala* databases, const SchalaE* restriction,
                    SchalaE* out) {
  return GuardList(out, {query, databases}, [&](Library& library) {
    return SearchBd(library.search, *query, CopyOf(databases), OrNull(RestrictionOf(restriction)));
  });
}

int32_t VrkSearchBd_Classic(ZAPROS1* query, const Schala* databases, const SchalaE* restriction,
                            SchalaE* out) {
  // Takes the same arguments as VrkSearchBd and differs only in the function called, so a change
  // to how arguments are converted belongs in both.
  return GuardList(out, {query, databases}, [&](Library& library) {
    return SearchBd_Classic(library.search, *query, CopyOf(databases),
                            OrNull(RestrictionOf(restriction)));
  });
}

int32_t VrkSearchBd_Actual_PPrakt(const ZAPROS1* query, const Schala* restriction, Schala* out) {
  return GuardCurrent(out, {query}, [&](Library& library, const Db_NPA& database) {
    // This search receives only the engine, and a cancel request still set from an earlier call
    // would otherwise stand when it starts.
    library.engine.cancel.Clear();
    return SearchBd_Actual_PPrakt(library.engine, database, *query,
                                  OrNull(RestrictionOf(restriction)));
  });
}

int32_t VrkSearchTerm_One(MASKA_Code* codes, const Schala* restriction, Schala* out) {
  return InCurrent(codes, ByTerms(codes), restriction, out);
}

int32_t VrkSearchTerm(MASKA_Code* codes, const Schala* databases, const SchalaE* restriction,
                      SchalaE* out) {
  return InEach(codes, ByTerms(codes), databases, restriction, out);
}

int32_t VrkSearchTerm_AndSort(MASKA_Code* codes, const Schala* databases,
                              const SchalaE* restriction, SchalaE* out, const MASKA* keys,
                              uint16_t order) {
  // The entries select the documents and the keys only arrange them, so this finds what
  // VrkSearchTerm finds for the same arguments.
  return InEach(codes, ByTerms(codes), databases, restriction, out, keys, order);
}

int32_t VrkSearchIdxRub_One(MASKA_IdxRub* rubrics, const Schala* restriction, Schala* out,
                            uint16_t classification) {
  return InCurrent(rubrics, ByRubrics(rubrics, classification), restriction, out);
}

int32_t VrkSearchIdxRub(MASKA_IdxRub* rubrics, const Schala* databases, const SchalaE* restriction,
                        SchalaE* out, uint16_t classification) {
  return InEach(rubrics, ByRubrics(rubrics, classification), databases, restriction, out);
}

int32_t VrkSearchIdxRub_AndSort(MASKA_IdxRub* rubrics, const Schala* databases,
                                const SchalaE* restriction, SchalaE* out, const MASKA* keys,
                                uint16_t order, uint16_t classification) {
  // Order and classification are both uint16_t and stand side by side in the signature, so
  // swapping them would compile silently. The classification goes into the search, the order into
  // the sort.
  return InEach(rubrics, ByRubrics(rubrics, classification), databases, restriction, out, keys,
                order);
}

int32_t VrkSearchTextBd_One(MASKA* words, const Schala* restriction, Schala* out) {
  return InCurrent(words, ByWords(words), restriction, out);
}

int32_t VrkSearchTextBd(MASKA* words, const Schala* databases, const SchalaE* restriction,
                        SchalaE* out) {
  return InEach(words, ByWords(words), databases, restriction, out);
}

int32_t msg(const char* text) {
  // Uses nothing of the library, but still goes through Guard, so text is handled like the
  // pointers of the other exports.
  return Guard({text}, [&](Library&) {
    ShowMessage(text, "OK_CALL");
    return VRK_OK;
  });
}
