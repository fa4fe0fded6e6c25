// A query in the terms of one index.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "companions/sssind40/vocabulary.h"

namespace vrk::sssind {

/// Asks that a document fill every slot, and within a width each at a place of its own.
struct Stretch {
  std::vector<Slot> slots;
  std::optional<uint32_t> width;  ///< in places, from the first filled one to the last
  bool ordered = false;
};

/// One way to understand a query: stretches that a document must all hold.
using Reading = std::vector<Stretch>;

/// A document is a hit when it holds any one of the readings.
using Plan = std::vector<Reading>;

/// A plan and the documents that hold it, in ascending order.
struct Found {
  Plan plan;
  Documents hits;
};

/// No slot is empty: a query with a word that the index lacks has no reading.
Plan MakePlan(const Query& query, const Vocabulary& vocabulary);

/// The terms of the plan that stand for something in the text: all but the edges of headings.
Slot TextTerms(const Plan& plan);

}  // namespace vrk::sssind
