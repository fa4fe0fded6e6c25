// The values that an act has unless it says otherwise.
#include <algorithm>

#include "builder/error.h"
#include "builder/steps/steps.h"
#include "engine/field_table.h"
#include "engine/words.h"

namespace vrk::builder {
namespace {

// The largest number that kRecordBits bits can hold. Records are numbered from 1, so it is also
// the largest count of acts.
constexpr size_t kMaxRecords = (1u << kRecordBits) - 1;

void Complete(Act& act) {
  act.AddDefault("D_end", kNoEndDate).AddDefault("ForPPrakt", "0");
  act.AddDefault("Ur_s", act.Value("Vid_akt"));
  // CombinedSortKey keeps only 16 bits of Ur_s_org, so a larger default is held at 65535 here;
  // 70000 would otherwise wrap to 4464 there and sort among small numbers.
  const int32_t issuer = std::min(AsciiToInt(act.Value("Org_pr")), int32_t{UINT16_MAX});
  act.AddDefault("Ur_s_org", std::to_string(issuer));
}

}  // namespace

void CompleteActs(DatabaseJob& job) {
  std::vector<Act>& acts = job.database.acts;
  if (acts.size() > kMaxRecords) {
    throw BuildError("an index cannot tell more than ", std::to_string(kMaxRecords), " acts apart");
  }
  for (size_t i = 0; i < acts.size(); ++i) {
    if (acts[i].Value("Reg_num").empty()) {
      throw BuildError("record ", std::to_string(i + 1), " has no Reg_num");
    }
    Complete(acts[i]);
  }
}

}  // namespace vrk::builder
