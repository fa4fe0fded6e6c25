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

void AddCompositeKeys(const Bitset& listed, std::span<const Ranks> fields, SortIndex& sorted) {
  // Arranged beforehand, the keys fill the index page by page instead of all over the file.
  NumberList globals = GlobalsOf(listed);
  for (size_t i = fields.size(); i-- > 0;) globals = ArrangeByRank(globals, fields[i]);

  std::vector<size_t> starts = {0};
  for (const Ranks& ranks : fields) starts.push_back(starts.back() + ranks.digits());
  std::string key(starts.back(), '0');
  for (const uint32_t global : globals) {
    for (size_t i = 0; i < fields.size(); ++i) {
      uint32_t rank = fields[i].by_global[global];
      for (size_t at = starts[i + 1]; at > starts[i]; rank /= 10) key[--at] = '0' + rank % 10;
    }
    sorted.Add(std::string_view(key).substr(0, kCompositeCharacters), global);
  }
}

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
  SortIndex sorted(listed.temp_folder(), SortIndex::kMaxKeyLength, BtKeyType::kBytes);
  AddCompositeKeys(listed.set(), ranks, sorted);

  NumberList order;
  if (!sorted.ForEach(descending, [&](BtItem item) { order.push_back(item.reference); })) {
    return std::nullopt;
  }
  return order;
}

}  // namespace vrk
