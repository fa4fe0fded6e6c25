/*
 * Keeps word positions in a temporary B-tree, packed into a numeric key and a reference. Add only
 * collects them in memory, Write sorts and inserts them, and Next unpacks them in key order.
 */
#include "fulltext/position_index.h"

#include <algorithm>

#include "engine/configuration.h"
#include "engine/field_table.h"
#include "platform/bytes.h"
#include "platform/path.h"

namespace vrk {
namespace {

constexpr std::string_view kFileName = "SearchTxtIdx.tmp";
constexpr BtKeyFormat kKey = {4, true, BtKeyType::kUnsigned};

constexpr uint32_t kGroups = 1000;
constexpr uint32_t kPositionsPerGroup = 1'000'000;

/// A reference is the word's number above the document's whole global number.
constexpr uint32_t kDocumentBits = 28;
// Global numbers must fit in 28 bits, which leaves 4 of the 32 for the word, hence its limit of
// 16.
static_assert(kMaxDatabases << kRecordBits <= 1u << kDocumentBits);

/// The first three decimal digits of a global number.
uint32_t GroupOf(uint32_t document) {
  while (document >= kGroups) document /= 10;
  // 1234567 gives 123 and 45 stays 45. Documents 123 and 1234 share a group, and the reference
  // tells them apart.
  return document;
}

}  // namespace

std::optional<PositionIndex> PositionIndex::Create(BtToolbox& btree, std::string_view folder) {
  std::optional<TemporaryFile> file = TemporaryFile::Create(JoinPath(folder, kFileName));
  std::unique_ptr<BtIndex> index = file ? btree.BtCreateIndex(*file, kKey) : nullptr;
  if (!index) return std::nullopt;
  return PositionIndex(std::move(*file), std::move(index));
}

void PositionIndex::Add(WordPosition at) {
  // A larger position would run into the next group's keys. The highest key is 999999999, which
  // fits in 32 bits.
  if (at.position >= kPositionsPerGroup) return;
  unwritten_.emplace_back(GroupOf(at.document) * kPositionsPerGroup + at.position,
                          at.word << kDocumentBits | at.document);
}

void PositionIndex::Write() {
  // Pairs sort by key and then by reference, so equal positions come by word and then by document.
  std::ranges::sort(unwritten_);
  for (const auto& [key, reference] : unwritten_) index_->BtInsertKey(BytesOf(key), reference);
  unwritten_.clear();
}

std::optional<WordPosition> PositionIndex::Next() {
  const std::optional<BtItem> item = index_->BtNextKey();
  if (!item) return std::nullopt;
  // Key 123000007 gives position 7; the group is dropped, as the reference holds the whole
  // document number.
  return WordPosition{.document = item->reference % (1u << kDocumentBits),
                      .word = item->reference >> kDocumentBits,
                      .position = item->NumericKey() % kPositionsPerGroup};
}

}  // namespace vrk
