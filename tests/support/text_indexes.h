// Writing and asking full-text indexes in a line each. All texts are in UTF-8.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "builder/passages.h"
#include "fulltext/text_engine.h"
#include "platform/cp1251.h"
#include "support/scratch.h"

namespace vrk::test {

using Ids = std::vector<uint32_t>;

/// The documents are in the builder's source form, and are numbered from 1. Whether the writer
/// answered success.
inline bool WriteIndex(const std::string& name, const std::vector<std::string>& documents) {
  InitTextEngine(".");
  x_IUnknownHandler<ITextIndexWriter> writer;
  const auto read = [&](uint32_t id) {
    return builder::PassagesOfText(FromUtf8(documents[id - 1]));
  };
  return tsCreateWriter(writer.Receive()) && writer->Write(name, name, documents.size(), read);
}

inline TextIndex MakeIndex(const std::string& name, const std::vector<std::string>& documents) {
  EXPECT_TRUE(WriteIndex(name, documents));
  return OpenLocalTextIndex(name, 1);
}

inline TextAnswer<ITextSearchResult> Search(const TextIndex& index, std::string_view query,
                                            IPercentOutputCpp* progress = nullptr) {
  const auto request = index->Prepare(FromUtf8(query), progress);
  if (!request.object) return {request.status};
  return request.object->Search(progress);
}

/// Nothing when the search fails.
inline std::optional<Ids> Hits(const TextIndex& index, std::string_view query) {
  const auto result = Search(index, query).object;
  if (!result) return std::nullopt;
  Ids ids(result->HitCount());
  for (size_t hit = 0; hit < ids.size(); ++hit) ids[hit] = result->DocumentId(hit);
  return ids;
}

/// For each hit.
inline std::vector<Ids> Positions(const TextIndex& index, std::string_view query,
                                  size_t room = 99) {
  const auto result = Search(index, query).object;
  std::vector<Ids> all(result->HitCount(), Ids(room));
  for (size_t hit = 0; hit < all.size(); ++hit) {
    all[hit].resize(result->Positions(hit, all[hit]).value());
  }
  return all;
}

/// Each followed by a blank.
inline std::string Listed(const TextAnswer<IVirtualArray>& words) {
  std::string list;
  for (size_t i = 0; i < words.object->Count(); ++i) list += ToUtf8(words.object->Word(i)) + " ";
  return list;
}

inline std::string MatchingWords(const TextIndex& index, std::string_view query) {
  const auto request = index->Prepare(FromUtf8(query), nullptr).object;
  request->SetSortWords(true);
  return Listed(request->MatchingWords());
}

}  // namespace vrk::test
