#include "search/sort/orders.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace vrk {
namespace {

constexpr size_t kRankDigits = 6;
constexpr size_t kCompositeCharacters = SortIndex::kMaxKeyLength - 1;

/// The place of each document's value among the different values of a field.
struct Ranks {
  std::vector<uint32_t> by_global;
  uint32_t highest = 0;

  /// More than six only for over a million values, whose order would otherwise be lost.
  size_t digits() const { return std::max(kRankDigits, std::to_string(highest).size()); }
};

NumberList GlobalsOf(const Bitset& set) {
  NumberList globals;
  globals.reserve(set.Count());
  set.ForEachBit([&](uint32_t global) { globals.push_back(global); });
  return globals;
}

std::optional<Ranks> RankSortKeys(const ListedDocuments& listed, const IndexedField& field) {
  Ranks ranks{std::vector<uint32_t>(listed.set().size())};
  std::string previous;
  const bool complete = listed.ForEachValue(field, false, [&](BtItem item) {
    if (item.key != previous) {
      ranks.highest += !previous.empty();
      previous = item.key;
    }
    ranks.by_global[item.reference] = ranks.highest;
  });
  return complete ? std::optional(std::move(ranks)) : std::nullopt;
}

/// A counting sort, which keeps the order of equal ranks.
NumberList ArrangeByRank(const NumberList& globals, const Ranks& ranks) {
  std::vector<uint32_t> place(ranks.highest + 1);
  for (const uint32_t global : globals) ++place[ranks.by_global[global]];
  std::exclusive_scan(place.begin(), place.end(), place.begin(), 0u);
  NumberList arranged(globals.size());
  for (const uint32_t global : globals) arranged[place[ranks.by_global[global]]++] = global;
  return arranged;
}

/// Writes the ranks of a document side by side, in decimal.
class CompositeKey {
 public:
  explicit CompositeKey(std::span<const Ranks> fields) : fields_(fields) {
    for (const Ranks& ranks : fields) starts_.push_back(starts_.back() + ranks.digits());
    text_.resize(starts_.back());
  }

  size_t length() const { return std::min(text_.size(), kCompositeCharacters); }

  /// Valid until the next call.
  std::string_view Of(uint32_t global) {
    for (size_t i = 0; i < fields_.size(); ++i) {
      char* const first = text_.data() + starts_[i];
      char* digit = text_.data() + starts_[i + 1];
      for (uint32_t rank = fields_[i].by_global[global]; digit != first; rank /= 10) {
        *--digit = '0' + rank % 10;
      }
    }
    return {text_.data(), length()};
  }

 private:
  std::span<const Ranks> fields_;
  std::vector<size_t> starts_ = {0};  ///< of each field's digits, and the end of the last
  std::string text_;
};

}  // namespace

std::optional<NumberList> OrderByField(const ListedDocuments& listed, const IndexedField& field,
                                       bool descending) {
  NumberList order;
  order.reserve(listed.set().Count());
  Bitset unplaced = listed.set();
  const bool complete = listed.ForEachValue(field, descending, [&](BtItem item) {
    if (unplaced.GetBit(item.reference)) order.push_back(item.reference);
    unplaced.ResetBit(item.reference);
  });
  if (!complete) return std::nullopt;

  const NumberList valueless = GlobalsOf(unplaced);
  if (descending) {
    order.insert(order.end(), valueless.rbegin(), valueless.rend());
  } else {
    order.insert(order.begin(), valueless.begin(), valueless.end());
  }
  return order;
}

std::optional<NumberList> OrderByRanks(const ListedDocuments& listed,
                                       std::span<const IndexedField* const> fields,
                                       bool descending) {
  std::vector<Ranks> ranks;
  for (const IndexedField* field : fields) {
    std::optional<Ranks> of_field = RankSortKeys(listed, *field);
    if (!of_field) return std::nullopt;
    ranks.push_back(std::move(*of_field));
  }

  // Arranged beforehand, the keys fill the index page by page instead of all over the file.
  NumberList globals = GlobalsOf(listed.set());
  for (size_t i = ranks.size(); i-- > 0;) globals = ArrangeByRank(globals, ranks[i]);

  CompositeKey key(ranks);
  SortIndex sorted(listed.temp_folder(), key.length(), BtKeyType::kBytes);
  for (const uint32_t global : globals) sorted.Add(key.Of(global), global);

  NumberList order;
  if (!sorted.ForEach(descending, [&](BtItem item) { order.push_back(item.reference); })) {
    return std::nullopt;
  }
  return order;
}

}  // namespace vrk
