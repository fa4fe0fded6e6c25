// Recognises the words that name an act type in the free string.
#pragma once

#include <optional>

#include "vrk_bd.h"

namespace vrk {

/// For a query about one law, resolution, edict or code: the query that looks for the rest of the
/// free string in the titles of that act type, whoever issued it.
std::optional<ZAPROS1> GetVidAktFromStr(const ZAPROS1& query);

enum class ActTypePrefix {
  kNone,
  kNamed,         ///< the free string speaks of a law or an edict
  kAssemblyOnly,  ///< it does not, and the issuer is the National Assembly
};

/// kNone unless the query has exactly one condition of a kind that the front end tells apart.
ActTypePrefix HasVidAktPrefix(const ZAPROS1& query);

/// Adds the drafts of laws or of codes to the act types, when the free string asks for a draft.
void AddDraftActTypes(ZAPROS1& query);

}  // namespace vrk
