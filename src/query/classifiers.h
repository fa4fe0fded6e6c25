// The act types and issuing bodies that the interpretation of a query knows by their codes.
#pragma once

#include <cstdint>

namespace vrk {

/// Codes of Vid_akt.
enum ActType : uint32_t {
  kAnyActType = 0,
  kLaw = 1,         ///< закон
  kResolution = 2,  ///< постановление
  kEdict = 3,       ///< указ
  kOrder = 6,       ///< приказ
  kCode = 11,       ///< кодекс
  kDecree = 12,     ///< декрет
  kTitledAct = 14,  ///< an act that is asked for by its title as it stands
  kConvention = 15,
  kTreaty = 16,
  kDraftLaw = 20,
  kDraftCode = 21,
  kDeclaration = 52,
  kCharter = 90,
};

/// Codes of Org_pr.
enum Issuer : uint32_t {
  kAnyIssuer = 0,
  kNationalAssembly = 1,
  kPresident = 300,
  kPresidentialProperty = 310,  ///< Управление делами Президента
  kLork = 321,                  ///< ЛОРК, the body that keeps the legal information
  kAttestationCommission = 331,
  kCouncilOfMinisters = 500,
  kInvestigativeCommittee = 1211,
  kSocialFund = 2611,
  kSocialFundSecondCode = 2612,
  kLabourMinistry = 3050,
  kJusticeMinistry = 3500,
  kAcademyOfSciences = 4580,
  kPetrochemicalConcern = 5010,
  kTransportInsuranceBureau = 5170,
  kConstitutionalCourt = 6000,
  kProsecutors = 6100,
  kProsecutorsSecondCode = 6101,
  kProsecutorsThirdCode = 6105,
  kStateControlCommittee = 6200,
};

}  // namespace vrk
