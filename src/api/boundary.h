// The boundary between the host and the engine: arguments are checked and copied on the way in,
// lists are published on the way out, and no exception crosses.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <new>
#include <optional>

#include "api/library.h"
#include "engine/conditions.h"
#include "engine/lists.h"
#include "engine/result.h"

namespace vrk {

/// The pointer arguments that an export cannot do without.
using Required = std::initializer_list<const void*>;

/// Runs `body(Library&)`, which answers a code.
template <typename Body>
Code Guard(Required pointers, Body body) noexcept {
  if (std::ranges::count(pointers, nullptr) > 0) return VRK_BAD_ARGUMENT;
  try {
    return body(TheLibrary());
  } catch (const std::bad_alloc&) {
    return VRK_NO_MEMORY;
  } catch (...) {
    return VRK_FAILED;
  }
}

/// Moves a list into the result buffer of its kind and answers the host's view of it.
SchalaE Publish(ResultBuffers& buffers, DocumentList list);
Schala Publish(ResultBuffers& buffers, NumberList list);

/// As Guard, for a body that answers a Result with a list. `out` receives the list, and an empty
/// one when the body did not run to its end. It is written last, so it may be an input too.
template <typename HostList, typename Body>
Code GuardList(HostList* out, Required pointers, Body body) noexcept {
  if (out == nullptr) return VRK_BAD_ARGUMENT;
  HostList answer{};
  const Code code = Guard(pointers, [&](Library& library) {
    auto result = body(library);
    answer = Publish(library.engine.results, std::move(result.value));
    return result.code;
  });
  *out = answer;
  return code;
}

/// As GuardList, for a `body(Library&, Db_NPA&)` that works on the current database.
template <typename Body>
Code GuardCurrent(Schala* out, Required pointers, Body body) noexcept {
  return GuardList(out, pointers, [&](Library& library) -> Result<NumberList> {
    Db_NPA* const database = library.engine.databases.current();
    if (database == nullptr) return {VRK_NO_CURRENT_DATABASE};
    return body(library, *database);
  });
}

/// Answers an empty list in `out` when `in` is one, without replacing a result buffer.
template <typename HostList>
bool PassEmpty(const HostList* in, HostList* out) {
  const bool empty = in != nullptr && out != nullptr && in->count == 0;
  if (empty) *out = {};
  return empty;
}

/// A copy of the host's list; empty for a null list or null items.
DocumentList CopyOf(const SchalaE* list);
NumberList CopyOf(const Schala* list);

/// As CopyOf, where a null list means no restriction and an empty one lets nothing pass.
template <typename HostList>
auto RestrictionOf(const HostList* list) {
  return list == nullptr ? std::nullopt : std::optional(CopyOf(list));
}

/// A restriction as inner functions take it. It lasts as long as the argument does.
template <typename List>
const List* OrNull(const std::optional<List>& restriction) {
  return restriction ? &*restriction : nullptr;
}

/// The host's sort keys, which may be null, and its VrkSortOrder.
SortOrder SortOrderOf(const MASKA* keys, uint16_t order);

}  // namespace vrk
