// The host's lists as vectors, and vectors as the host's lists.
#pragma once

#include <ostream>
#include <utility>

#include "engine/lists.h"

inline void PrintTo(ENRec document, std::ostream* out) {
  *out << +document.database << ':' << +document.record;
}

namespace vrk::test {

inline NumberList ToVector(Schala list) { return NumberList(list.items, list.items + list.count); }
inline DocumentList ToVector(SchalaE list) {
  return DocumentList(list.items, list.items + list.count);
}

/// Owns its items, and passes for a pointer to the host's list of them.
template <typename List, typename Vector>
class HostList {
 public:
  explicit HostList(Vector items) : items_(std::move(items)) {}

  operator List*() {
    list_ = {static_cast<uint32_t>(items_.size()), items_.data()};
    return &list_;
  }

 private:
  Vector items_;
  List list_{};
};

/// Arguments of a call: Numbers({0, 2}) and Documents({{0, 1}, {2, 5}}).
inline auto Numbers(NumberList items) { return HostList<Schala, NumberList>(std::move(items)); }
inline auto Documents(DocumentList items) {
  return HostList<SchalaE, DocumentList>(std::move(items));
}

}  // namespace vrk::test
