// The open-database table, the current database and the base database.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/db_npa_n.h"

namespace vrk {

/// Owns the open databases. Slots fill in opening order, without gaps, until the set is closed.
class OpenSet {
 public:
  struct Slot {
    std::unique_ptr<Db_NPA> database;
    uint16_t number = 0;  ///< from the main ini file
    std::string ini_path;
  };

  std::span<const Slot> slots() const { return slots_; }
  bool full() const { return slots_.size() == kMaxDatabases; }

  /// The first slot that matches. Paths match in any letter case and spelling.
  std::optional<size_t> FindSlotByNum(uint32_t number) const;
  std::optional<size_t> FindSlotByPath(std::string_view ini_path) const;

  /// The open database with that number, or null. The current database stays as it is.
  Db_NPA* Find(uint32_t number) const;

  /// These make a database the current one and answer it; null, and no change, when there is none.
  Db_NPA* Select(uint32_t number) { return SelectSlot(FindSlotByNum(number)); }
  Db_NPA* SelectSlot(std::optional<size_t> slot);
  Db_NPA* SelectBase();

  /// Null while nothing is open.
  Db_NPA* current() const { return current_; }

  /// The number in the current slot, which selecting the base database does not change.
  uint16_t current_number() const;

  /// The database numbered VRK_DB_BASE, which has folders and indexes but no slot and no cards.
  Db_NPA* base() const { return base_.get(); }

  /// Whether the base database stands beside exactly one open database numbered VRK_DB_ON_BASE.
  bool IsBasePaired() const;

  /// Gives a database the next slot. The set must not be full.
  void Add(Slot slot);
  void SetBase(std::unique_ptr<Db_NPA> base);
  void CloseAll();

 private:
  std::vector<Slot> slots_;
  std::unique_ptr<Db_NPA> base_;
  Db_NPA* current_ = nullptr;
  size_t current_slot_ = 0;
};

}  // namespace vrk
