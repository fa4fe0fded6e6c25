/*
 * Carries lists and sort keys between the host's plain structures and the engine's containers, and
 * fixes the layout of those structures at compile time. Incoming items are copied; an outgoing
 * list is moved into a result buffer, and the host gets a pointer into it. Documents and numbers
 * have a buffer each, so a published list is replaced by the next of its own kind.
 */
#include "api/boundary.h"

namespace vrk {
namespace {

// Host and engine share these records as raw bytes, so a changed field or packing must stop the
// build here instead of shifting what the host reads.
static_assert(sizeof(ENRec) == 6 && sizeof(MASKA) == 32 && sizeof(MASKA_Code) == 8);
static_assert(sizeof(MASKA_Date) == 15 && sizeof(MASKA_IdxRub) == 34);
static_assert(offsetof(VrkTextBlock, word_flags) == 8 && offsetof(VrkTextBlock, entries) == 108);
static_assert(offsetof(ZAPROS1, Text) == 1758 && offsetof(ZAPROS1, Num_pr) == 7778);
static_assert(offsetof(ZAPROS1, Reg_num) == 13846 && offsetof(ZAPROS1, Razdel) == 20914);
static_assert(offsetof(ZAPROS1, flags) == 21316 && offsetof(ZAPROS1, free) == 21324);
static_assert(sizeof(ZAPROS1) == 21580 && sizeof(VrkCard) == 47465);

template <typename HostList, typename List>
HostList PublishInto(List& buffer, List list) {
  // The move comes first, because the view must point at the items where they finally lie.
  buffer = std::move(list);
  return {static_cast<uint32_t>(buffer.size()), buffer.empty() ? nullptr : buffer.data()};
}

template <typename List, typename HostList>
List CopyItems(const HostList* list) {
  // Null items give an empty list whatever `count` says.
  if (list == nullptr || list->items == nullptr) return {};
  return List(list->items, list->items + list->count);
}

}  // namespace

SchalaE Publish(ResultBuffers& buffers, DocumentList list) {
  return PublishInto<SchalaE>(buffers.documents, std::move(list));
}

Schala Publish(ResultBuffers& buffers, NumberList list) {
  return PublishInto<Schala>(buffers.numbers, std::move(list));
}

DocumentList CopyOf(const SchalaE* list) { return CopyItems<DocumentList>(list); }
NumberList CopyOf(const Schala* list) { return CopyItems<NumberList>(list); }

SortOrder SortOrderOf(const MASKA* keys, uint16_t order) {
  // Any value but VRK_DESCENDING leaves `descending` false. The direction is kept even when there
  // are no keys.
  SortOrder sort{.descending = order == VRK_DESCENDING};
  if (keys == nullptr) return sort;
  for (const MASKA& key : UsedEntries(keys, VRK_MAX_SORT_KEYS)) sort.keys.emplace_back(WordOf(key));
  return sort;
}

}  // namespace vrk
