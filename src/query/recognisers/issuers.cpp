/*
 * Chooses the title phrase for an issuing body: a fixed one for certain issuer codes, otherwise
 * the free string, with the country added when the name is short and does not imply it.
 */
#include "query/recognisers/issuers.h"

#include "query/classifiers.h"
#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

constexpr std::string_view kCountry[] = {"республик"_cp, "беларус"_cp};

/// Collective and judicial bodies, whose names go without the country.
constexpr std::string_view kCollectiveBodies[] = {
    "центр "_cp, "коллеги"_cp, "президиум"_cp, "суд"_cp, "комитет"_cp, "организаци"_cp, "палат"_cp};

bool LacksCountry(std::string_view lower) {
  constexpr int kMostWords = 3;
  // Fewer than three spaces means at most three words when they are separated by single spaces.
  // Longer names are taken as they stand.
  return std::ranges::count(lower, ' ') < kMostWords && !ContainsAny(lower, kCountry) &&
         !ContainsAny(lower, kCollectiveBodies);
}

}  // namespace

std::string GetOrganFromStr(const ZAPROS1& query) {
  if (SingleCode(query.Org_pr) == kLork) return std::string("ЛОРК"_cp);
  const uint32_t issuer = FirstCode(query.Org_pr);
  // Either code leads to the same phrase, whatever the user typed.
  if (issuer == kSocialFund || issuer == kSocialFundSecondCode) {
    return std::string("фонд социальная защита население"_cp);
  }
  const std::string_view name = FreeString(query);
  // "министерство финансов" becomes "министерство финансов республика беларусь", while a name with
  // "комитет" stays as typed.
  return Concat(name, LacksCountry(ToLower(name)) ? " республика беларусь"_cp : "");
}

}  // namespace vrk
