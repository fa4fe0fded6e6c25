// The special phrases, whose signs an ordinary search would drop or whose words it would misread.
#include "query/recognisers/word_tests.h"
#include "query/record.h"
#include "query/special_searches.h"

namespace vrk {
namespace {

// Lower case, since they are looked for in the lowered free string; each may have other words
// around it.
constexpr std::string_view kPromotion[] = {"акция 3+2"_cp, "акции 3+2"_cp, "акций 3+2"_cp,
                                           "акциями 3+2"_cp, "акцией 3+2"_cp};

constexpr std::string_view kPresidentialPowers = "полномочия президента"_cp;
constexpr uint32_t kPresidentialPowersTerm = 703769;

// Keeps the user's record but leaves the title condition alone in its order list. The window of 0
// asks for words side by side. The caller still has to write the words.
ZAPROS1 ExactTitleQuery(const ZAPROS1& query) {
  ZAPROS1 by_title = WithOrder(query, {VRK_COND_CODE_AKT});
  RequireInOrder(by_title.Code_akt, 0);
  return by_title;
}

/// Of the rules that apply, the one listed first here counts.
std::optional<ZAPROS1> SpecialQuery(const ZAPROS1& query) {
  const std::string lower = ToLower(FreeString(query));
  if (Contains(lower, kPresidentialPowers)) {
    // Starts from an empty record, so none of the user's conditions takes part in this search.
    ZAPROS1 by_term{.order = {VRK_COND_TERM}};
    RequireCode(by_term.Term, kPresidentialPowersTerm);
    return by_term;
  }
  // "3+2" passes; "акция 3+2" fails on its letters and space and is left to the promotion rule.
  // Without the test for "+", a plain number would pass as well.
  if (Contains(lower, '+') && ConsistsOf(lower, "1234567890+")) {
    ZAPROS1 by_title = ExactTitleQuery(query);
    WriteWords(by_title.Code_akt, SplitWords(lower, NextTokenPlus));
    return by_title;
  }
  if (ContainsAny(lower, kPromotion)) {
    ZAPROS1 by_title = ExactTitleQuery(query);
    // Takes the words and their flags from the Text condition; the order and window set by
    // ExactTitleQuery stay.
    CopyWords(query.Text, by_title.Code_akt);
    return by_title;
  }
  return std::nullopt;
}

}  // namespace

bool SearchSpecialPhrase(Inquiry& inquiry, const ZAPROS1& query) {
  const std::optional<ZAPROS1> special = SpecialQuery(query);
  // Leaves before anything is run, so the caller can go on with another strategy on an untouched
  // inquiry.
  if (!special) return false;
  inquiry.RunWords(*special);
  inquiry.SortFound();
  return true;
}

}  // namespace vrk
