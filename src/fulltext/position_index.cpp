#include "fulltext/position_index.h"

#include <algorithm>
#include <utility>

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
static_assert(kMaxDatabases << kRecordBits <= 1u << kDocumentBits);

}  // namespace

std::optional<PositionIndex> PositionIndex::Create(BtToolbox& btree, std::string_view folder) {
  std::optional<TemporaryFile> file = TemporaryFile::Create(JoinPath(folder, kFileName));
  std::unique_ptr<BtIndex> index = file ? btree.BtCreateIndex(file->path(), kKey) : nullptr;
  if (!index) return std::nullopt;
  return PositionIndex(std::move(*file), std::move(index));
}

uint32_t PositionIndex::GroupOf(uint32_t document) {
  while (document >= kGroups) document /= 10;
  return document;
}

void PositionIndex::AddGroup(const std::vector<WordPosition>& positions) {
  std::vector<std::pair<uint32_t, uint32_t>> items;
  items.reserve(positions.size());
  for (const auto& [document, word, position] : positions) {
    if (position >= kPositionsPerGroup) continue;
    items.emplace_back(GroupOf(document) * kPositionsPerGroup + position,
                       word << kDocumentBits | document);
  }
  std::ranges::sort(items);
  for (const auto& [key, reference] : items) index_->BtInsertKey(BytesOf(key), reference);
}

std::optional<WordPosition> PositionIndex::Next() {
  const std::optional<BtItem> item = index_->BtNextKey();
  if (!item) return std::nullopt;
  return WordPosition{.document = item->reference % (1u << kDocumentBits),
                      .word = item->reference >> kDocumentBits,
                      .position = item->NumericKey() % kPositionsPerGroup};
}

}  // namespace vrk
