/*
 * Keeps the open databases in their slots, the base database beside them, and a plain pointer to
 * whichever of these is current. The slots and the base own the databases, so the pointer must be
 * cleared when its target goes.
 */
#include "engine/open_set.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/path.h"

namespace vrk {
namespace {

template <typename Matches>
std::optional<size_t> FirstSlot(std::span<const OpenSet::Slot> slots, Matches matches) {
  const auto found = std::ranges::find_if(slots, matches);
  return found == slots.end() ? std::nullopt : std::optional<size_t>(found - slots.begin());
}

}  // namespace

std::optional<size_t> OpenSet::FindSlotByNum(uint32_t number) const {
  return FirstSlot(slots_, [&](const Slot& slot) { return slot.number == number; });
}

std::optional<size_t> OpenSet::FindSlotByPath(std::string_view ini_path) const {
  const std::string full = FullPath(ini_path);
  return FirstSlot(slots_,
                   [&](const Slot& slot) { return EqualsIgnoringCase(slot.ini_path, full); });
}

Db_NPA* OpenSet::Find(uint32_t number) const {
  const std::optional<size_t> slot = FindSlotByNum(number);
  return slot ? slots_[*slot].database.get() : nullptr;
}

Db_NPA* OpenSet::SelectSlot(std::optional<size_t> slot) {
  // Selecting slot 0 of an empty set ends here, which is how a caller learns that nothing is open.
  if (!slot || *slot >= slots_.size()) return nullptr;
  current_slot_ = *slot;
  return current_ = slots_[*slot].database.get();
}

Db_NPA* OpenSet::SelectBase() { return base_ ? current_ = base_.get() : nullptr; }

uint16_t OpenSet::current_number() const {
  return slots_.empty() ? 0 : slots_[current_slot_].number;
}

bool OpenSet::IsBasePaired() const {
  return base_ && std::ranges::count(slots_, VRK_DB_ON_BASE, &Slot::number) == 1;
}

void OpenSet::Add(Slot slot) {
  // FindSlotByPath compares against a full path, so the stored one must be full as well.
  slot.ini_path = FullPath(slot.ini_path);
  slots_.push_back(std::move(slot));
}

void OpenSet::SetBase(std::unique_ptr<Db_NPA> base) {
  // This must come before the assignment, which destroys the old base and would leave the current
  // pointer dangling.
  if (current_ == base_.get()) current_ = nullptr;
  base_ = std::move(base);
}

void OpenSet::CloseAll() { *this = OpenSet(); }

}  // namespace vrk
