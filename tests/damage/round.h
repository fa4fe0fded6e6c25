// A host's round of calls on the specimen, from opening to closing.
#pragma once

#include <map>
#include <string>

#include "damage/dice.h"
#include "damage/specimen.h"

namespace vrk::damage {

/// What each call delivered, by a name for the call; empty where it failed or found nothing.
using Findings = std::map<std::string, std::string>;

struct RoundPlan {
  uint16_t database = VRK_DB_ACTS;  ///< the one that is searched and read; all are open
  bool translate = false;           ///< starts a dozen programs
  bool check = false;               ///< opens every text archive
  Dice* wild = nullptr;             ///< adds wild queries, which leave no findings
  bool watch_calls = false;  ///< ends the process when a call outlasts the limits of WatchCall
};

/// It goes on whatever fails, and does not end the engine, so that the dictionaries stay loaded.
Findings RunRound(const Specimen& specimen, const RoundPlan& plan);

}  // namespace vrk::damage
