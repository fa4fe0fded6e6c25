/*
 * Runs the recognisers one at a time on records built by Query, with no installation opened. Some
 * hand back a rewritten record or a phrase, others a class or shape of the text, and an empty
 * optional means that the query is none of theirs. The tables are in UTF-8 while the records hold
 * the code page, so Cyrillic answers are converted before they are compared.
 */
#include <gmock/gmock.h>

#include "asking.h"
#include "query/recognisers/act_types.h"
#include "query/recognisers/code_names.h"
#include "query/recognisers/form_numbers.h"
#include "query/recognisers/issuers.h"
#include "query/recognisers/numbers.h"
#include "query/recognisers/special_titles.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;

// NormZaprosNumDate reads this day as no real limit: with it as the date, the end of the period
// becomes 01.01.2099.
constexpr std::string_view kOpen = "01.01.0001";

TEST(SplitWords, SkipsLongWordsAndStopsAtFifty) {
  // The limit lies between 28 letters, which are kept, and 29, which are dropped. Brackets and
  // commas vanish and a hyphen parts two words, but the point inside c.d does not.
  const std::string text = Concat(std::string(29, 'x'), " (a-b), ", std::string(28, 'y'), " c.d");
  EXPECT_THAT(SplitWords(text), ElementsAre("a", "b", std::string(28, 'y'), "c.d"));
  std::string many;
  for (int i = 0; i < 60; ++i) many += "a ";
  EXPECT_EQ(SplitWords(many).size(), 50u);
}

TEST(StateNumber, HasTwoWrittenForms) {
  EXPECT_EQ(ClassRegNumToken("01-02/000123"), RegNumForm::kHyphen);
  EXPECT_EQ(ClassRegNumToken("99.99/999999"), RegNumForm::kDot);
  // The borders are 99 for the first two parts and 999999 for the last. Leading zeros are let
  // through, as in 000123, but a first part of 0 is not.
  for (const char* word : {"1-2/3.5", "0-1/5", "100-1/5", "1-100/5", "1-1/1000000", "1-x/5", "1-2",
                           "1/2-3", "1-2/", "-1-2/3", "5/123", ""}) {
    EXPECT_EQ(ClassRegNumToken(word), RegNumForm::kNone) << word;
  }
}

TEST(StateNumber, TheLastOneOfTheFreeStringIsTaken) {
  const auto two = ExtractNumGosReg(Query({"1-1/1, (12.34/567) закон"})).value();
  EXPECT_FALSE(two.alone);
  EXPECT_EQ(WordOf(two.query.Num_gos_reg.entries[0]), "12.34/567");
  EXPECT_THAT(OrderOf(two.query), ElementsAre(VRK_COND_NUM_GOS_REG));
  EXPECT_TRUE(ExtractNumGosReg(Query({"12-34/567 " + std::string(29, 'x')})).value().alone);
  EXPECT_FALSE(ExtractNumGosReg(Query({"закон 12-34"})));
}

TEST(ActNumber, BecomesAMask) {
  using enum NormalisedQuery::Reason;
  const struct {
    Asked asked;
    NormalisedQuery::Reason reason;
    std::string_view numbers, last_day = "", text = "";
    // Whether the order still names Text. When 2005 is the only word, it stays in the block and
    // the condition leaves the order; beside other words the numbers themselves go.
    bool text_named = false;
  } cases[] = {
      {{.numbers = "123", .state_number = "5/12345"}, kJoinedNumbers, "5/12345*123*"},
      {{.date = kOpen, .numbers = "12345678901234567890", .state_number = "12-34/567890"},
       kJoinedNumbers,
       "12-34/567890*1234567890123456",
       "01.01.2099"},
      {{.text = "2005 труд -1,5 2e3 1e", .date = kOpen, .numbers = "12345678901234567890"},
       kOpenDate,
       "*1234567890123456789*",
       "01.01.2099",
       "труд 1e",
       true},
      {{.text = "2005", .date = kOpen, .numbers = "7"}, kOpenDate, "*7*", "01.01.2099", "2005"},
      {{.numbers = "12-345/6 78/90"}, kCompoundNumber, "*12-345/6* |*78/90*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbers);
    const NormalisedQuery out = NormZaprosNumDate(Query(c.asked)).value();
    EXPECT_EQ(out.reason, c.reason);
    // The second mask ends at 29 characters: 12 of the state number, a star and 16 digits, so the
    // closing star is lost. In the third the number keeps 19 of its 20 digits and both stars.
    EXPECT_EQ(Spelled(out.query.Num_pr), c.numbers);
    EXPECT_EQ(FieldText(out.query.D_pr.entries[1].date), c.last_day);
    EXPECT_EQ(Spelled(out.query.Text), c.text);
    EXPECT_EQ(NamesCondition(out.query, VRK_COND_TEXT), c.text_named);
  }
  // An open date without a number, a plain number without a date, and two numbers beside a state
  // number or an open date are left alone.
  for (const Asked& left :
       {Asked{.numbers = "12-345/6 2", .state_number = "5/1"},
        Asked{.date = kOpen, .numbers = "12-345/6 2"}, Asked{.numbers = "12/34"},
        Asked{.numbers = "12-345/6 2 3 4"}, Asked{.numbers = "123456"}, Asked{.date = kOpen}}) {
    EXPECT_FALSE(NormZaprosNumDate(Query(left))) << left.numbers;
  }
}

TEST(ActType, LeavesTheRestOfTheFreeStringAsTitleWords) {
  const Asked asked = {"Законы о труде 1999, закон", "труде", {1}, {500}, "01.01.1999", "5"};
  const ZAPROS1 out = GetVidAktFromStr(Query(asked)).value();
  // The act type is cut out once, even from inside a longer word: Законы leaves ы, the later закон
  // stays, and the number 1999 goes.
  EXPECT_EQ(Spelled(out.Code_akt), "ы о труде закон");
  EXPECT_THAT(OrderOf(out), ElementsAre(3, 9, 5, 1));
  EXPECT_EQ(FirstCode(out.Org_pr), 0u);
  EXPECT_FALSE(GetVidAktFromStr(Query({"закон", "", {1, 2}})));
  EXPECT_FALSE(GetVidAktFromStr(Query({"закон", "", {4}})));
}

TEST(ActType, PrefixNeedsASingleCondition) {
  EXPECT_EQ(HasVidAktPrefix(Query({"Указ собрания", "", {}, {1}})), ActTypePrefix::kNamed);
  EXPECT_EQ(HasVidAktPrefix(Query({"указы собрания", "", {}, {1}})), ActTypePrefix::kAssemblyOnly);
  EXPECT_EQ(HasVidAktPrefix(Query({"собрание", "", {2}, {1}})), ActTypePrefix::kNone);
}

TEST(ActType, DraftsAreAddedWhileThereIsRoom) {
  const auto types_after = [](const Asked& asked) {
    ZAPROS1 query = Query(asked);
    AddDraftActTypes(query);
    EXPECT_EQ(+query.Org_pr.op, 0);
    std::vector<uint32_t> types;
    for (const MASKA_Code& entry : UsedEntries(query.Vid_akt.entries)) {
      types.push_back(+entry.value);
    }
    return types;
  };
  // Between the two words 123 does no harm, but 1234 prevents the draft type. A draft law adds 20
  // and a draft code 21; after 49 types there is room for exactly the one that is added.
  EXPECT_THAT(types_after({"Проект 123 закона, кодекс", "", {1, 11}}), ElementsAre(1, 11, 20));
  EXPECT_THAT(types_after({"проект 1234 закона", "", {1}}), ElementsAre(1));
  EXPECT_THAT(types_after({"кодекс о земле, его проект", "", {11}}), ElementsAre(11, 21));
  EXPECT_EQ(types_after({"проект закона", "", std::vector<uint32_t>(49, 1)}).back(), 20u);
}

TEST(Issuer, ShortNamesGainTheCountry) {
  // The country is added to Министерство финансов, but not where Республики is already there, nor
  // to the four words or to Верховный Суд. Code 321 gives its own phrase only as the sole issuer;
  // 2612 does so even beside another.
  const std::pair<Asked, std::string_view> cases[] = {
      {{"Министерство  финансов", "", {}, {7}}, "Министерство  финансов республика беларусь"},
      {{"минфин Республики", "", {}, {7}}, "минфин Республики"},
      {{"а б в г", "", {}, {7}}, "а б в г"},
      {{"Верховный Суд", "", {}, {7}}, "Верховный Суд"},
      {{"центр", "", {}, {321}}, "ЛОРК"},
      {{"центр", "", {}, {321, 7}}, "центр республика беларусь"},
      {{"а б в г", "", {}, {2612, 7}}, "фонд социальная защита население"},
  };
  for (const auto& [asked, phrase] : cases) {
    EXPECT_EQ(ToUtf8(GetOrganFromStr(Query(asked))), phrase);
  }
}

TEST(SpecialTitle, IsAnOpeningWordOrAStatute) {
  using enum SpecialTitle;
  // An opening word must be both the start of the free string, quotes and case aside, and the
  // whole of Text. The number 2006 behind a statute rules it out.
  const std::pair<Asked, SpecialTitle> cases[] = {
      {{"\"Устав\" минфина", "УСТАВ"}, kOpensWithWord},
      {{"а устав минфина", "устав"}, kNone},
      {{"устав минфина", "устав минфина"}, kNone},
      {{"Положение о минфине", "положение"}, kStatute},
      {{"новый устав Нацбанка"}, kStatute},
      {{"вопросы минархитектуры"}, kStatute},
      {{"вопросы минархитектуры 2006"}, kNone},
  };
  for (const auto& [asked, title] : cases) {
    EXPECT_EQ(GetSpecTitleFromStr(Query(asked)), title) << asked.typed;
  }
}

TEST(CodeName, KnownActsGetTheirTitleAndPhrase) {
  const std::string system = "совершенствование государственной системы правовой информации";
  const struct {
    Asked asked;
    std::string title;
    std::string_view phrase;
    CodeName::TitleSearch search = CodeName::kByTextWords;
  } cases[] = {
      {{"", "Трудовой", {11}}, "трудовой кодекс", "трудовой!"},
      {{"", "браке семье", {11}}, "кодекс браке семье", "браке семье!"},
      {{"Декларация", "", {52}}, "Декларация", "!", CodeName::kNoTitleSearch},
      {{"закон о милиции", "милиции", {1}}, "орган внутренний дело", "милиции!"},
      {{"Закон аб мовах", "мовах", {1}}, "закон мовах", "мовах!"},
      {{"закон о бюджете на год", "республиканском бюджете", {1}},
       " о бюджете на год",
       "республиканском бюджете!",
       CodeName::kNoTitleSearch},
      {{"указ а б в", "а б в", {3}}, "указ а б в", "а б в!"},
      {{"указ о создании лорк", "создании", {3}}, "создание ЛОРК", "создании!"},
      {{"лорк указ", "", {3}}, system, "!"},
      {{"указ о тасу", "тасу", {3}}, system + " республики беларусь", "указ тасу"},
      {{"указ лорк", "центр крамисной правовой информации", {3}},
       system + " республики беларусь",
       "указ центр крамисной правовой информации"},
      {{"указ лоркз", "лоркз", {3}},
       "совершенствование правотворческой деятельности научных исследований",
       "лоркз!"},
      {{"указ об образовании ск", "образовании", {3}},
       "указ образовании следственного комитета",
       "указ образовании следственного комитета",
       CodeName::kByFreeString},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The second argument follows the words of Text, so the ! shows which phrases were taken from
    // there; a phrase without it was put together by the recogniser.
    const CodeName name = GetCodeNameFromStr(Query(c.asked), "!").value();
    EXPECT_EQ(ToUtf8(name.title), c.title);
    EXPECT_EQ(ToUtf8(name.phrase), c.phrase);
    EXPECT_EQ(name.title_search, c.search);
  }
  for (const Asked& unknown :
       {Asked{"морской кодекс", "морской", {11}}, Asked{"указ о мерах", "мерах", {3}},
        Asked{"закон о труде", "труде", {4}}}) {
    EXPECT_FALSE(GetCodeNameFromStr(Query(unknown))) << unknown.typed;
  }
}

TEST(FormNumber, ShapesAreToldApart) {
  using enum NumberShape;
  // Eleven nines do not fit into 32 bits, yet that text must still count as composite. A Roman
  // numeral is plain with or without a number before it, until a letter follows, as in 5 xII т.
  const std::pair<std::string_view, NumberShape> cases[] = {
      {"123", kPlain},        {"1/2", kPunctuated},  {"999-т", kPunctuated},
      {"1000 т", kComposite}, {"пу 12", kPlain},     {"пу 13", kComposite},
      {"1000-з", kOfLaw},     {"1 2 3", kComposite}, {"5 xII т", kComposite},
      {"5 x", kPlain},        {"xii", kPlain},       {"99999999999 т", kComposite},
  };
  for (const auto& [text, shape] : cases) EXPECT_EQ(ParseFormNum(FromUtf8(text)), shape) << text;
}

TEST(FormNumber, GetsItsHyphen) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Формы 1 Т", "1-т"}, {"пу2а", "пу-2а"}, {"форма 12ф", "12-ф"}, {"12", ""},
      {"xiv", ""},          {"1 2", ""},       {"а б", ""},           {"1 т а", ""},
  };
  for (const auto& [text, number] : cases) {
    // An empty optional is compared as an empty string. Формы 1 Т loses its first word and gets a
    // hyphen and a small letter; with another word behind, as in 1 т а, nothing is recognised.
    EXPECT_EQ(ToUtf8(ParseFormNumEx(FromUtf8(text)).value_or("")), number) << text;
  }
}

}  // namespace
}  // namespace vrk::test
