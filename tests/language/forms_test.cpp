// Forms of statistical reporting, from a query or a text to the term that joins the two.
#include <gtest/gtest.h>

#include "companions/forms/form_list.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "query/canonictext.h"
#include "query/forms_recogniser.h"
#include "support/scratch.h"

namespace vrk {
namespace {

// Checks that a query and a text naming the same statistical form end in the same term. The query
// side runs the recogniser and passes its text to the canoniser, the text side searches the
// shipped form list, and the tests compare the two strings. The last test uses a log file to
// follow what a repeated query does.
std::string IndexedTerms(std::string_view text) {
  std::string terms;
  // Each term gets a leading space, the shape the canonical query has, so the results compare
  // directly; no mention gives an empty string.
  for (const FormMention& mention : FormList::Shipped().Find(text)) terms += " " + mention.Term();
  return terms;
}

class Forms : public testing::Test {
 protected:
  std::string QueryTerms(std::string_view query) {
    return canonic_text.GetCanonicalQuery("ldb", recogniser.FormsInZapros(query).text, 30);
  }

  // Declared first, so it is built before the recogniser and the canoniser and destroyed after
  // them.
  test::ScratchFolder scratch;
  FormsRecogniser recogniser;
  CanonicText canonic_text;
};

TEST_F(Forms, AreFoundAlikeInQueriesAndTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"форма 1-т", " @@SFФОРМА1TIREТ"},
      {"ФОРМА 1 Т", " @@SFФОРМА1TIREТ"},
      {"по форме № 12т", " @@SFФОРМА12TIREТ"},
      {"форма 4 - фонд", " @@SFФОРМА4TIREФОНД"},
      {"утвердить форму государственной статистической отчетности 1–т (кадры)", " @@SFФОРМА1TIREТ"},
      {"форма 1-торг", " @@SFФОРМА1TIREТОРГ"},
      {"форма 11-т", ""},
      {"форма 305-з", ""},
      {"приказ 1-т", ""},
      {"в форме поставки 1 т зерна", ""},
      {"форма бланка установлена отдельным решением совета и затем приказом 1-т", ""},
  };
  for (const auto& [text, terms] : cases) {
    EXPECT_EQ(ToUtf8(QueryTerms(FromUtf8(text))), terms) << text;
    EXPECT_EQ(ToUtf8(IndexedTerms(FromUtf8(text))), terms) << text;
  }
  // One "формы" governs both numbers, so two terms come out in text order.
  EXPECT_EQ(IndexedTerms("формы 1-т, 6-т"_cp), " @@SFФОРМА1TIREТ @@SFФОРМА6TIREТ"_cp);
}

TEST_F(Forms, AllReachTheirIndexedTermThroughTheDictionary) {
  const std::string list = FromUtf8(ReadCompanionData("statistical_forms.txt").value());
  for (const std::string_view number : Split(list, "\n")) {
    if (number.starts_with('#')) continue;
    const std::string text = Concat("форма "_cp, number);
    // Without this check, two empty results would pass the equality below.
    EXPECT_NE(IndexedTerms(text), "") << ToUtf8(number);
    EXPECT_EQ(QueryTerms(text), IndexedTerms(text)) << ToUtf8(number);
  }
}

TEST_F(Forms, ARepeatedQueryGetsItsOwnAnswerFromMemory) {
  const FormAnswer first = recogniser.FormsInZapros("форма 1-т"_cp);
  EXPECT_EQ(first.code, 1);
  // The empty log must outlast the repeated query, while the formless queries below must leave
  // none.
  test::PutFile("Forms_sps.log", "");
  EXPECT_EQ(recogniser.FormsInZapros("форма 1-т"_cp).text, first.text);
  EXPECT_TRUE(FileExists("Forms_sps.log"));

  // The second pass repeats a query whose answer was empty.
  for (int time = 0; time < 2; ++time) {
    const FormAnswer none = recogniser.FormsInZapros("закон о труде"_cp);
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.text, "");
  }
  EXPECT_FALSE(FileExists("Forms_sps.log"));
}

}  // namespace
}  // namespace vrk
