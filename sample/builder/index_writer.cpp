/*
 * Collects keys with their references in memory, then sorts, merges and inserts them into a B-tree
 * file. Add and AddRecord only append to the list or tidy its tail; Write orders the whole and
 * creates the file. WordKeys stands apart and cuts text into lower-case keys that can be fed to
 * the writer.
 */
#include "builder/index_writer.h"

#include <algorithm>

#include "builder/error.h"
#include "builder/output.h"
#include "engine/field_table.h"
#include "engine/words.h"

namespace vrk::builder {
namespace {

constexpr uint32_t kLaterValueTag = 1 << kTagShift;
constexpr std::string_view kJoiners = "-'’"_cp;

bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c); }

}  // namespace

void IndexWriter::Add(std::string_view key, uint32_t reference) {
  // The empty braces zero the key, so short keys are padded with zeros and whole arrays can be
  // compared.
  Item& item = items_.emplace_back(Item{{}, reference});
  key.copy(item.key.data(), format_.length);
}

template <typename Same>
void IndexWriter::SortAndMerge(size_t first, Same same) {
  const BtKeyComparison compare = ComparisonFor(format_);
  std::sort(items_.begin() + first, items_.end(), [&](const Item& a, const Item& b) {
    const int order = compare(a.key.data(), b.key.data(), format_.length);
    // Equal keys go by reference, which makes identical items neighbours, as std::unique needs.
    return order != 0 ? order < 0 : a.reference < b.reference;
  });
  items_.erase(std::unique(items_.begin() + first, items_.end(), same), items_.end());
}

void IndexWriter::AddRecord(const std::vector<std::string>& keys, uint32_t record) {
  const size_t first = items_.size();
  for (const std::string& key : keys) {
    Add(key, items_.size() == first ? record : record | kLaterValueTag);
  }
  // If the keys are b, a, b, the two b items sort with the untagged one first, and that one is
  // kept. Record numbers must stay below the tag bit for this.
  SortAndMerge(first, [](const Item& a, const Item& b) { return a.key == b.key; });
}

void IndexWriter::Write(std::string_view path) {
  SortAndMerge(
      0, [](const Item& a, const Item& b) { return a.key == b.key && a.reference == b.reference; });
  BtToolbox btree;
  const std::unique_ptr<BtIndex> index = btree.BtCreateIndex(path, format_);
  CheckWritten(index != nullptr, path);
  for (const Item& item : items_) {
    if (!index->BtInsertKey({item.key.data(), format_.length}, item.reference)) {
      // A refused insertion means a failed write or a repeated key; the write is ruled out first.
      CheckWritten(!index->failed(), path);
      throw BuildError("\"", FieldText(item.key), "\" is given to two acts");
    }
  }
  CheckWritten(index->BtCloseIndex(), path);
}

std::vector<std::string> WordKeys(std::string_view text) {
  std::string spaced(text);
  for (size_t i = 0; i < text.size(); ++i) {
    // A joiner counts between two word characters, so a dash with spaces around it separates.
    // Neighbours are read from `text`, which the blanking of `spaced` leaves unchanged.
    const bool joins = Contains(kJoiners, text[i]) && i > 0 && i + 1 < text.size() &&
                       IsWordCharacter(text[i - 1]) && IsWordCharacter(text[i + 1]);
    if (!joins && !IsWordCharacter(text[i])) spaced[i] = ' ';
  }
  std::vector<std::string> keys;
  for (const std::string_view word : Split(spaced, " ")) {
    keys.push_back(LowerFirstWord(word));
    if (word.find_first_of(kJoiners) == std::string_view::npos) continue;
    // "Rock-n-roll" gives four keys: the whole, then rock, n and roll.
    for (const std::string_view part : Split(word, kJoiners)) keys.push_back(LowerFirstWord(part));
  }
  return keys;
}

}  // namespace vrk::builder
