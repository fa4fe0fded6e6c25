/*
 * Looks a phrase up in the topic table and builds the query for the act that the matching row
 * describes. The result pairs that query with the database named in the row. A row's act type,
 * issuer and date become conditions only where they are given.
 */
#include "query/topics.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "query/record.h"

namespace vrk {
namespace {

void RequireDay(VrkDateBlock& block, std::string_view day) {
  block.op = VRK_AND;
  // Equal lower and upper bounds narrow the range to the one day. These assignments replace whole
  // entries, date included, so the dates must be set after them.
  block.entries[0] = {VRK_AND, VRK_GREATER_OR_EQUAL};
  block.entries[1] = {VRK_AND, VRK_LESS_OR_EQUAL};
  SetFieldText(block.entries[0].date, day);
  SetFieldText(block.entries[1].date, day);
}

ZAPROS1 QueryFor(const KnownAct& act) {
  ZAPROS1 query{};
  SetOrder(query, {act.order.begin(), act.order.end()});
  // The row's order list decides where its words go: to the text block if it names the text
  // condition, otherwise to the title block.
  VrkTextBlock& words = NamesCondition(query, VRK_COND_TEXT) ? query.Text : query.Code_akt;
  WriteAlternatives(words, Split(act.words, " "));
  RequireInOrder(words, act.window);
  if (act.type != kAnyActType) RequireCode(query.Vid_akt, act.type);
  if (act.issuer != kAnyIssuer) RequireCode(query.Org_pr, act.issuer);
  if (!act.adopted.empty()) RequireDay(query.D_pr, act.adopted);
  return query;
}

}  // namespace

std::optional<TopicQuery> FindTopicQuery(std::string_view phrase) {
  if (phrase.empty()) return std::nullopt;
  const std::string lower = ToLower(phrase);
  for (const auto& [phrases, act] : TopicTable()) {
    // The whole lowered phrase must equal an entry, so the table has to be in lower case. If two
    // rows hold the same phrase, the earlier one counts.
    if (std::ranges::count(phrases, lower) > 0) return TopicQuery{act.database, QueryFor(act)};
  }
  return std::nullopt;
}

}  // namespace vrk
