// The queries of a round: sound ones that between them read every index, and wild ones.
#pragma once

#include <string>
#include <vector>

#include "damage/dice.h"
#include "vrk_bd.h"

namespace vrk::damage {

struct Question {
  std::string name;
  ZAPROS1 query;
};

/// Each has hits in every sound database of the specimen.
const std::vector<Question>& CardQuestions();

/// The same, where it has full-text indexes.
const std::vector<Question>& TextQuestions();

/// A query that no host should send: conditions thrown together, a random sentence, stray bytes.
ZAPROS1 WildQuery(Dice& dice);

}  // namespace vrk::damage
