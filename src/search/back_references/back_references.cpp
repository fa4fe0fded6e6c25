/*
 * Answers which documents link to a given one, from the cache where it can and from the databases
 * where it cannot. Each request first turns the cache to its own document and databases, so that
 * no answer about another document is served. The registration numbers are read from the cards of
 * a document list; the flag request shares the cache but has a search of its own.
 */
#include "search/back_references/back_references.h"

#include <algorithm>

#include "engine/words.h"
#include "search/back_references/link_flags.h"
#include "search/back_references/link_search.h"
#include "search/base_database.h"

namespace vrk {

Result<DocumentList> BackReferences::Get(const NumberList& codes, std::string& reg_num,
                                         const NumberList& databases) {
  cache_.TurnTo(reg_num, databases);
  if (std::optional<DocumentList> cached = FromCache(codes)) return {VRK_OK, std::move(*cached)};

  reg_num = LowerFirstWord(reg_num);
  auto [found, complete] = FindLinkingDocuments(engine_, codes, reg_num, databases);
  const std::optional<size_t> slot = codes.size() == 1 ? SlotOfLinkType(codes[0]) : std::nullopt;
  // A list that lacks a failed database is returned but not kept, so the next call searches again.
  // The flag follows from the list and can spare a later flag request the files.
  if (slot && complete) {
    cache_.lists[*slot] = found.value;
    cache_.flags[*slot] = !found.value.empty();
  }
  return found;
}

std::optional<DocumentList> BackReferences::FromCache(const NumberList& codes) const {
  DocumentList documents;
  for (const uint32_t code : codes) {
    const std::optional<size_t> slot = SlotOfLinkType(code);
    // One link type that is not cached rejects the whole request, since a partial list would look
    // complete. Without codes the answer is an empty list.
    if (!slot || !cache_.lists[*slot]) return std::nullopt;
    documents.insert(documents.end(), cache_.lists[*slot]->begin(), cache_.lists[*slot]->end());
  }
  return documents;
}

Result<char*> BackReferences::GetRegNums(const NumberList& codes, std::string& reg_num,
                                         const NumberList& databases) {
  const Result<DocumentList> found = Get(codes, reg_num, databases);
  if (!found.ok()) return {found.code};
  Code code = VRK_OK;
  reg_nums_.clear();
  for (const ENRec& document : found.value) {
    if (IsOfBase(document)) continue;  // it has no cards, which is no failure
    Db_NPA* const database = engine_.databases.Select(document.database);
    code = database ? database->GetRec(document.record) : VRK_NOT_OPEN;
    if (code != VRK_OK) continue;
    reg_nums_ += CopyRegNum(database->card());
    if (&document != &found.value.back()) reg_nums_ += ";";
  }
  return {code, reg_nums_.data()};
}

Code BackReferences::GetInfo(std::string& reg_num, std::span<char> flags,
                             const NumberList& databases) {
  // Characters beyond the known flags come back as "0". If none is "1", the first reports whether
  // there is any link, so "000" can become "100".
  const size_t known = std::min(flags.size(), kLinkFlags);
  LinkFlags asked;
  for (size_t i = 0; i < known; ++i) asked[i] = flags[i] == '1';
  cache_.TurnTo(reg_num, databases);
  const Result<LinkFlags> present = GetLinkFlags(engine_, cache_, reg_num, asked);
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = i < known && present.value[i] ? '1' : '0';
  return present.code;
}

}  // namespace vrk
