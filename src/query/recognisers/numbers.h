// Moves the numbers of a query into the conditions where the indexes can match them.
#pragma once

#include <optional>
#include <string_view>

#include "vrk_bd.h"

namespace vrk {

/// How a state registration number is written: 12-34/5678 or 12.34/5678.
enum class RegNumForm { kNone, kHyphen, kDot };

RegNumForm ClassRegNumToken(std::string_view word);

struct StateNumberQuery {
  bool alone;     ///< the free string has no other word
  ZAPROS1 query;  ///< for the number and nothing else
};

/// Finds the last state registration number among the words of the free string.
std::optional<StateNumberQuery> ExtractNumGosReg(const ZAPROS1& query);

struct NormalisedQuery {
  enum Reason {
    kJoinedNumbers,   ///< the state registration number was put in front of the act number
    kOpenDate,        ///< the user left the date of adoption open
    kCompoundNumber,  ///< the act number has a "/"
  };

  Reason reason;
  ZAPROS1 query;
};

/// Rewrites the act numbers of a query to match as parts of the stored ones.
std::optional<NormalisedQuery> NormZaprosNumDate(const ZAPROS1& query);

}  // namespace vrk
