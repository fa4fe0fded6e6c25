// The authorities whose statutes are found by a title of their own.
#include <algorithm>

#include "platform/cp1251.h"
#include "query/classifiers.h"
#include "query/record.h"
#include "query/special_searches.h"
#include "query/strategies.h"
#include "query/word_stages.h"

namespace vrk {
namespace {

// One row of the table: `type` and `issuers` decide whether a query is meant for it, and the
// remaining fields say what SearchAuthority then looks for.
struct Authority {
  ActType type;
  std::array<uint32_t, 3> issuers;  ///< any of them; the unused ones are 0
  std::string_view title_words;     ///< between commas; a blank belongs to its word
  std::string_view phrase;
  size_t issuers_read = 1;           ///< how far into the query's list an issuer may stand
  std::string_view text_words = "";  ///< when given, the hits are ranked by them and must have them
};

constexpr Authority kAuthorities[] = {
    {kEdict,
     {kPresidentialProperty},
     "управление,дело,президент"_cp,
     "указ управление дело президент"_cp,
     3,
     "управление,дело,президент,республика,беларусь"_cp},
    {kEdict,
     {kSocialFund, kSocialFundSecondCode},
     "фонд,социальный,защита,население"_cp,
     "указ фонд социальный защита население"_cp},
    {kEdict,
     {kAttestationCommission},
     "высшый ,аттестационный,комиссия"_cp,
     "указ высший аттестационный комиссия"_cp},
    {kLaw,
     {kInvestigativeCommittee},
     "следственный,комитет,республики,беларусь"_cp,
     "закон следственный комитет республика беларусь"_cp},
    {kLaw, {kConstitutionalCourt}, "конституционный,судоп"_cp, "закон о конституционном суде"_cp},
    {kLaw,
     {kNationalAssembly},
     "национальное,собрание,республики,беларусь"_cp,
     "закон национальный собрание республика беларусь"_cp},
    {kLaw,
     {kStateControlCommittee},
     "комитет,государственного,контроля,республики,беларусь"_cp,
     "закон комитет государственный контроль республика беларусь"_cp},
    {kLaw,
     {kAcademyOfSciences},
     "национальная,академия,наук"_cp,
     "закон национальный академия наука республика беларусь"_cp},
    {kLaw, {kPresident}, "президент"_cp, "закон президент республика беларусь"_cp},
    {kLaw,
     {kCouncilOfMinisters},
     "совет,министров"_cp,
     "закон совет министр республика беларусь"_cp},
    {kLaw,
     {kProsecutors, kProsecutorsSecondCode, kProsecutorsThirdCode},
     "прокуратура"_cp,
     "закон прокуратура республика беларусь"_cp},
    {kResolution,
     {kPetrochemicalConcern},
     "создание,белорусский ,государственный,концерн,нефть,химия"_cp,
     "создании Белорусского государственного концерна по нефти и химии"_cp},
};

// Both conditions must hold: the query's act type is the row's, and one of its first
// `issuers_read` issuers is among the row's. Since spare slots of `issuers` hold 0, this relies on
// UsedEntries handing over no entry whose value is 0.
bool AsksFor(const ZAPROS1& query, const Authority& authority) {
  const auto is_its_code = [&](const MASKA_Code& entry) {
    return std::ranges::count(authority.issuers, uint32_t{entry.value}) > 0;
  };
  return SingleCode(query.Vid_akt) == authority.type &&
         std::ranges::any_of(UsedEntries(query.Org_pr.entries, authority.issuers_read),
                             is_its_code);
}

// Splits at commas alone, so "высшый ,аттестационный,комиссия" gives three words and the first
// keeps its blank.
void RequireWords(VrkTextBlock& block, std::string_view words) {
  WriteAlternatives(block, Split(words, ","));
  RequireInOrder(block, 1);
}

}  // namespace

// Tries the rows in table order and stops at the first that matches the query and yields an
// answer; a matching row without one lets the later rows try. `kept` lives outside the loop and so
// carries over from row to row. False means that no row answered.
bool SearchAuthority(Inquiry& inquiry, const ZAPROS1& query) {
  DocumentList kept;
  for (const Authority& authority : kAuthorities) {
    if (!AsksFor(query, authority)) continue;

    // The order names just the act type and the title, so the issuer chooses the row but is no
    // condition of this search.
    ZAPROS1 by_title = WithOrder(query, {VRK_COND_VID_AKT, VRK_COND_CODE_AKT});
    by_title.Vid_akt.op = VRK_AND;
    RequireWords(by_title.Code_akt, authority.title_words);
    inquiry.Run(by_title);
    inquiry.Adopt(kept);

    SearchPhrase(inquiry, WithFreeString(query, authority.phrase), kept, TextMode::kOff);
    const bool answered = inquiry.Adopt(kept);

    // `answered` is settled before this step, so whatever the text words yield changes neither the
    // result nor whether later rows are tried. The query is a new one with the text as its sole
    // condition.
    if (!authority.text_words.empty()) {
      ZAPROS1 by_text{.order = {VRK_COND_TEXT}};
      RequireWords(by_text.Text, authority.text_words);
      SearchWordStages(inquiry, by_text, &kept);
      inquiry.Adopt(kept);
    }
    if (answered) return true;
  }
  return false;
}

}  // namespace vrk
