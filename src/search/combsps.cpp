/*
 * Combines, filters and takes apart result lists. The set operations turn both lists into bitsets
 * and read the result back, which removes repeats but also loses any ranking. The functions that
 * only filter walk the list itself and keep its order.
 */
#include "search/combsps.h"

#include "engine/bitset.h"
#include "engine/numbering.h"

namespace vrk {
namespace {

// One bit for each 16-bit database number, 0 to 65535, so that a number serves directly as the
// index.
constexpr uint32_t kDatabaseNumbers = 1 << 16;

constexpr bool IsListOperator(uint16_t op) {
  return op == VRK_OR || op == VRK_AND || op == VRK_AND_NOT;
}

// `b` is a copy that becomes the result, and the order matters for VRK_AND_NOT: with `a` = {1, 2}
// and `b` = {2, 3} it leaves {3}.
Bitset Apply(uint16_t op, const Bitset& a, Bitset b) {
  if (op == VRK_OR) b.OrBitset(a);
  if (op == VRK_AND) b.AndBitset(a);
  if (op == VRK_AND_NOT) b.AndNotBitset(a);
  return b;
}

}  // namespace

DocumentList CombSps(const Engine& engine, uint16_t op, const DocumentList& a, DocumentList b) {
  if (!IsListOperator(op)) return b;
  const GlobalNumbering numbering(engine.databases);
  return numbering.ListOf(Apply(op, numbering.SetOf(a), numbering.SetOf(b)));
}

DocumentList CombSps3(const Engine& engine, uint16_t op, const DocumentList& a, DocumentList b,
                      const DocumentList& c) {
  // The inner call runs first: for VRK_AND_NOT with `b` = {1, 2, 3}, `a` = {1} and `c` = {3} it
  // gives {2, 3}, and the outer one {2}.
  return CombSps(engine, op, c, CombSps(engine, op, a, std::move(b)));
}

NumberList CombSps_One(const Db_NPA& database, uint16_t op, const NumberList& a, NumberList b) {
  if (!IsListOperator(op)) return b;
  const uint32_t size = database.record_count();
  return Apply(op, Bitset::OfRecords(size, a), Bitset::OfRecords(size, b)).Records();
}

DocumentList RemoveRepeats(const Engine& engine, DocumentList list) {
  const GlobalNumbering numbering(engine.databases);
  Bitset seen(numbering.total());
  size_t kept = 0;
  for (const ENRec document : list) {
    const std::optional<uint32_t> global = numbering.GetGlobNum_ENRec(document);
    if (!global || seen.GetBit(*global)) continue;
    seen.SetBit(*global);
    // The list is compacted in place. `kept` cannot overtake the reading position, so no unread
    // entry is overwritten: A B A C becomes A B C, and the resize cuts off the rest.
    list[kept++] = document;
  }
  list.resize(kept);
  return list;
}

NumberList RecordsOf(const DocumentList& list, uint32_t database) {
  NumberList records;
  for (const ENRec document : list) {
    if (document.database == database) records.push_back(uint32_t{document.record});
  }
  return records;
}

DocumentList GetSchFromSch(const NumberList& databases, DocumentList list) {
  Bitset wanted(kDatabaseNumbers);
  for (const uint32_t database : databases) wanted.SetBit(database);
  // The bitset makes this a single test for each document, however many databases are wanted.
  std::erase_if(list, [&](ENRec document) { return !wanted.GetBit(document.database); });
  return list;
}

NumberList GetNumBdFromSch(const DocumentList& list) {
  Bitset present(kDatabaseNumbers);
  for (const ENRec document : list) present.SetBit(document.database);
  NumberList databases;
  present.ForEachBit([&](uint32_t database) { databases.push_back(database); });
  return databases;
}

}  // namespace vrk
