// Questions that are asked so often that their answer is a query written in advance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "query/classifiers.h"
#include "vrk_bd.h"

namespace vrk {

/// How to find the act that answers a topic.
struct KnownAct {
  ActType type;
  std::string_view words;  ///< of the title, or of the text when `order` names VRK_COND_TEXT
  int32_t window;
  std::array<uint16_t, 4> order = {VRK_COND_VID_AKT, VRK_COND_CODE_AKT};
  std::string_view adopted = "";  ///< dd.mm.yyyy
  Issuer issuer = kAnyIssuer;
  VrkDatabaseRole database = VRK_DB_ACTS;
};

struct Topic {
  std::array<std::string_view, 3> phrases;  ///< in lower case; the unused ones are empty
  KnownAct act;
};

std::span<const Topic> TopicTable();

struct TopicQuery {
  VrkDatabaseRole database;
  ZAPROS1 query;
};

/// The query of the topic that has exactly this phrase, in any letter case. Blanks count.
std::optional<TopicQuery> FindTopicQuery(std::string_view phrase);

}  // namespace vrk
