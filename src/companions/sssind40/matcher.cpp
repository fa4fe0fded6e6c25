// Xapian's matcher answers nearly every stretch in one run, on the server when the index is there.
// Two kinds are checked here against the word positions instead: one with so many terms that their
// cursors would exhaust the memory, and an unordered one whose slots compete for the same words.
#include "companions/sssind40/matcher.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "companions/sssind40/window.h"

namespace vrk::sssind {
namespace {

/// A run of the matcher holds a few disk blocks for each term, and cannot be stopped.
constexpr size_t kMaxTermsInRun = 2048;

class Matcher {
 public:
  Matcher(const Store& store, const Vocabulary& vocabulary, const Progress& progress)
      : store_(store), vocabulary_(vocabulary), progress_(progress) {}

  Documents Match(const Stretch& stretch) const {
    size_t terms = 0;
    for (const Slot& slot : stretch.slots) terms += slot.size();
    if (terms > kMaxTermsInRun) {
      const Documents candidates = FillingEverySlot(stretch);
      return stretch.width ? WithinWidth(stretch, candidates) : candidates;
    }
    const Documents found = Run(stretch);
    if (!stretch.width || stretch.ordered || !SlotsCompete(stretch)) return found;
    return Union(found, WithinWidth(stretch, Difference(Run({stretch.slots}), found)));
  }

 private:
  Documents Run(const Stretch& stretch) const {
    progress_.Poll();
    std::vector<Xapian::Query> slots;
    for (const Slot& slot : stretch.slots) slots.push_back(store_.AnyOf(slot));
    const auto window = stretch.ordered ? Xapian::Query::OP_PHRASE : Xapian::Query::OP_NEAR;
    return store_.Search({stretch.width ? window : Xapian::Query::OP_AND, slots.begin(),
                          slots.end(), stretch.width.value_or(0)});
  }

  /// Whether one place may fill two slots. OP_NEAR then settles for one of them and can miss a
  /// document: in "налог налоговый" it may give the first word to "налог*" and have none for
  /// "налог". The words are compared by their hashes: two words that share one look alike, which
  /// costs the check of the places and never a document.
  bool SlotsCompete(const Stretch& stretch) const {
    if (const SharedPlaces* const places = store_.places()) {
      if (const std::optional<bool> known = places->Compete(stretch.slots)) return *known;
    }
    std::vector<size_t> claimed;  ///< by the slots before, ascending
    std::vector<size_t> parts;    ///< of the slot at hand
    const std::hash<std::string_view> hash;
    for (const Slot& slot : stretch.slots) {
      parts.clear();
      const auto take = [&](std::string_view word) {
        for (const std::string_view part : vocabulary_.alphabet().Parts(word))
          parts.push_back(hash(part));
      };
      // A mark shares its place with whatever word stands there.
      if (!vocabulary_.ForEachWrittenWord(slot, take)) return true;
      MakeSet(parts);
      if (Meet(claimed, parts)) return true;
      claimed = Union(claimed, parts);
    }
    return false;
  }

  Documents FillingEverySlot(const Stretch& stretch) const {
    std::optional<Documents> documents;
    for (const Slot& slot : std::set(stretch.slots.begin(), stretch.slots.end())) {
      Documents filling;
      for (size_t done = 0; done < slot.size(); done += kMaxTermsInRun) {
        progress_.Poll(done, slot.size());
        const size_t count = std::min(kMaxTermsInRun, slot.size() - done);
        filling = Union(filling, store_.Search(store_.AnyOf({&slot[done], count})));
      }
      documents = documents ? Intersection(*documents, filling) : filling;
      if (documents->empty()) break;
    }
    return *documents;
  }

  Documents WithinWidth(const Stretch& stretch, std::span<const uint32_t> candidates) const {
    Documents found;
    while (!candidates.empty()) {
      const auto batch = candidates.first(std::min(kDocumentsAtOnce, candidates.size()));
      candidates = candidates.subspan(batch.size());
      AddWithinWidth(stretch, batch, found);
    }
    return found;
  }

  void AddWithinWidth(const Stretch& stretch, std::span<const uint32_t> batch,
                      Documents& found) const {
    std::map<Slot, std::vector<Places>> read;
    std::vector<const std::vector<Places>*> of_slots;
    for (const Slot& slot : stretch.slots) {
      const auto [entry, is_new] = read.try_emplace(slot);
      if (is_new) entry->second = store_.PlacesOf(slot, batch, progress_);
      of_slots.push_back(&entry->second);
    }
    std::vector<std::span<const uint32_t>> places(of_slots.size());
    for (size_t i = 0; i < batch.size(); ++i) {
      progress_.Poll(i, batch.size());
      for (size_t slot = 0; slot < places.size(); ++slot) places[slot] = (*of_slots[slot])[i];
      if (FitsWindow(places, *stretch.width, stretch.ordered)) found.push_back(batch[i]);
    }
  }

  const Store& store_;
  const Vocabulary& vocabulary_;
  const Progress& progress_;
};

}  // namespace

Documents Match(const Plan& plan, const Store& store, const Vocabulary& vocabulary,
                const Progress& progress) {
  const Matcher matcher(store, vocabulary, progress);
  Documents hits;
  for (const Reading& reading : plan) {
    Documents holding = matcher.Match(reading.front());
    for (size_t i = 1; i < reading.size() && !holding.empty(); ++i) {
      holding = Intersection(holding, matcher.Match(reading[i]));
    }
    hits = Union(hits, holding);
  }
  return hits;
}

}  // namespace vrk::sssind
