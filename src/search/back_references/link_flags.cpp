/*
 * Decides for the asked kinds of link whether they occur, going through the databases in turn. A
 * request keeps the set of flags that are still open; the cache and the databases settle them, and
 * the search ends when none is left. Asking for no flag is a request of its own, for any link at
 * all, and ends at the first database that has one. Cached flags are used only if an earlier
 * request has found the document.
 */
#include "search/back_references/link_flags.h"

#include <algorithm>

#include "engine/words.h"
#include "search/back_references/link_files.h"
#include "search/reg_numbers.h"

namespace vrk {
namespace {

class FlagRequest {
 public:
  FlagRequest(Engine& engine, LinkCache& cache, std::string& reg_num, LinkFlags asked)
      : engine_(engine), cache_(cache), reg_num_(reg_num), open_(asked) {}

  Result<LinkFlags> Answer() {
    // Taken before anything is answered, since `open_` also runs empty as flags are settled.
    const bool any_link = open_.none();
    if (!cache_.document_found) {
      FindDocument();
    } else if (any_link && AnySlotIsCachedAsPresent()) {
      return {VRK_OK, LinkFlags().set(0)};
    } else {
      AnswerFromCache();
    }
    for (const uint32_t number : cache_.databases) {
      const Db_NPA* const database = engine_.databases.Select(number);
      if (database == nullptr) continue;
      if (any_link) {
        if (LookForAnyLink(*database)) break;
      } else {
        if (open_.none()) break;
        AnswerFrom(*database);
      }
    }
    return answer_;
  }

 private:
  const std::string& Normalised() { return reg_num_ = LowerFirstWord(reg_num_); }

  void FindDocument() {
    OpenSet& databases = engine_.databases;
    // The open databases are tried, whether or not they are among those asked for, until one holds
    // the number.
    for (size_t slot = 0; slot < databases.slots().size() && !cache_.document_found; ++slot) {
      const auto record = GetNumZapFromRegNum(engine_, *databases.SelectSlot(slot), Normalised());
      answer_.code = record.code;
      cache_.document_found = record.value != 0;
    }
  }

  bool AnySlotIsCachedAsPresent() const {
    // An unknown flag is an empty optional, which does not equal true, so only a link known to
    // exist counts.
    return std::ranges::count(std::span(cache_.flags).first(kLinkSlots), true) > 0;
  }

  void AnswerFromCache() {
    for (size_t flag = 0; flag < kLinkFlags; ++flag) {
      if (open_[flag] && cache_.flags[flag]) Settle(flag, *cache_.flags[flag]);
    }
  }

  bool LookForAnyLink(const Db_NPA& database) {
    const Result<bool> exists = BackSvExists(engine_.btree, database, Normalised());
    answer_ = {exists.code, LinkFlags().set(0, exists.value)};
    return exists.value;
  }

  void AnswerFrom(const Db_NPA& database) {
    const auto separate =
        std::ranges::find(kSeparateLinks, database.number(), &SeparateLink::database);
    // The second entry of the table gives `kLinkSlots + 1`. A database without an entry gives the
    // position after the last flag, and the next line then takes nothing of its own as asked.
    const size_t own_flag = kLinkSlots + (separate - std::begin(kSeparateLinks));
    const bool own_asked = own_flag < kLinkFlags && open_[own_flag];
    // The conversion keeps the slot bits only, so open flags that belong to other databases do not
    // cause a read here.
    if (!own_asked && LinkSlotSet(open_.to_ulong()).none()) return;

    auto [code, present] = ReadSlots(database, own_asked && database.number() == VRK_DB_ON_BASE);
    // After a failed read the flags are still answered, but not cached, so that a later request
    // tries again.
    const auto settle = [&, sound = code == VRK_OK](size_t flag, bool value) {
      Settle(flag, value);
      if (sound) cache_.flags[flag] = value;
    };
    if (own_asked) {
      const size_t slot = *SlotOfLinkType(separate->stored_code);
      settle(own_flag, present[slot]);
      // The slot of the stored code stands for the separate link here. It is cleared once that
      // flag has its answer, or the loop below would report an ordinary link too.
      present.reset(slot);
    }
    for (size_t slot = 0; slot < kLinkSlots; ++slot) {
      if (open_[slot]) settle(slot, present[slot]);
    }
  }

  /// A database without an .obr index has none.
  Result<LinkSlotSet> ReadSlots(const Db_NPA& database, bool from_base) {
    if (!HasObrIndex(database)) return {};
    const Db_NPA* const source = from_base ? engine_.databases.base() : &database;
    const Result<LinkSlotSet> slots = source ? BackSvFlags(engine_.btree, *source, Normalised())
                                             : Result<LinkSlotSet>{VRK_INDEX_MISSING};
    answer_.code = slots.code;
    return slots;
  }

  void Settle(size_t flag, bool present) {
    answer_.value[flag] = present;
    open_.reset(flag);
  }

  Engine& engine_;
  LinkCache& cache_;
  std::string& reg_num_;
  LinkFlags open_;  ///< asked and not answered yet
  Result<LinkFlags> answer_;
};

}  // namespace

Result<LinkFlags> GetLinkFlags(Engine& engine, LinkCache& cache, std::string& reg_num,
                               LinkFlags asked) {
  return FlagRequest(engine, cache, reg_num, asked).Answer();
}

}  // namespace vrk
