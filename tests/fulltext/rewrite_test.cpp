/*
 * Checks how words and phrases of a condition are rewritten before they are searched for. Rows
 * written in UTF-8 are converted to the code page of the rewriting functions, and results are
 * converted back where they are compared as readable text. Most tests are tables in which
 * neighbouring rows differ in one respect, such as the field, the ending or a trailing blank, to
 * mark where a rule stops applying. Further tests cover windows, the cutting of endings, phrase
 * tags and the memory held after many rewrites.
 */
#include "fulltext/rewrite/rewrite.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>

#include "fulltext/phrase_forms.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

// The text is the whole condition and the input is the part being rewritten; a rule may look at
// either or both.
struct Case {
  const char* text;
  const char* input;
  const char* output;  ///< empty when no rule applies
  const char* field = "Text";
};

void ExpectRewrites(RewriteMode mode, std::initializer_list<Case> cases) {
  for (const auto& [text, input, output, field] : cases) {
    const auto rewritten = RewriteQueryText(FromUtf8(text), FromUtf8(input), mode, field);
    // A missing result is turned into an empty string here, which is how a row says that no rule
    // applies.
    EXPECT_EQ(ToUtf8(rewritten.value_or("")), output) << text << '/' << input << '/' << field;
    // Tells a missing result from an empty one: a rewrite must never return an empty string.
    EXPECT_NE(rewritten, "");
  }
}

// A rewrite can depend on the rest of the condition: "оплата" becomes "*плата" in "Оплата труда "
// but stays in "оплата услуг ". Endings and blanks count too, since "нацбанком" and "собрание "
// match nothing.
TEST(Rewrite, Words) {
  ExpectRewrites(RewriteMode::kShortForm, {{"", "НАЦБАНКА", "национальн* банк*"},
                                           {"", "нацбанком", ""},
                                           {"", "мид", "министерств* иностранны* дел*"},
                                           {"", "кодекс", "кодек*"},
                                           {"", "изменениекодекса", "кодек*"},
                                           {"оплата услуг ", "оплата", ""},
                                           {"Оплата труда ", "оплата", "*плата"},
                                           {"отчисления бюджету ", "отчисления", "исчислени*"},
                                           {"", "после", ""},
                                           {"совет при после ", "после", "посол"}});
  ExpectRewrites(RewriteMode::kBelarusian,
                 {{"", "собрание", "сход"},
                  {"", "собрание ", ""},
                  {"приграничный район республики ", "приграничный", ""},
                  {"приграничных районов республики", "приграничный", "п*а*ны"}});
  ExpectRewrites(RewriteMode::kStandard, {{"", "гост", "ГОСТ"}, {"", "гост р", ""}});
  // A mode value of 7 rewrites nothing, not even "мид", which the short form expands.
  ExpectRewrites(RewriteMode{7}, {{"мид", "мид", ""}});
}

// Upper case is ignored in the word but not in the input: "Налог" matches "налог", while
// "Командировочные" as input matches nothing here. A different last letter is accepted for
// "командировочные" and "командировочный" but not for "закону" and "законы".
TEST(Rewrite, SameWordBarTheEnding) {
  const struct {
    const char* word;
    const char* input;
    bool same;
  } cases[] = {{"Налог", "налог", true},
               {"налоговый", "налог", false},
               {"командировочны*", "командировочные", true},
               {"командировочные", "командировочный", true},
               {"командировочны*", "Командировочные", false},
               {"команд", "командировочные", false},
               {"закону", "законы", false}};
  for (const auto& [word, input, same] : cases) {
    EXPECT_EQ(IsSameWordForm(FromUtf8(word), FromUtf8(input)), same) << word << '/' << input;
  }
}

// Blanks around a removed word stay, so taking "при" out of "предприятие при прием" leaves two in
// a row. The last two rows share text and input, and the field alone decides whether they are
// rewritten.
TEST(Rewrite, PhrasesAreCutOutOfTheWorkingText) {
  ExpectRewrites(
      RewriteMode::kPhrase,
      {{"", "депутатский неприкосновенность ", "неприкосновенность депутат*  "},
       {"", "Закон деноминация рубль ", "закон деноминация "},
       {"", "командировочные член совет республика ", " член национальн* собрани*  "},
       {"падатак на кошт, які дададзены ", "налог приложен ", "налог приложен* "},
       {"", "предприятие при прием работа ", "предприятие  прием работа "},
       {"палата представителей ", "палата представитель ", ""},
       {"палата представителей ", "палата представитель ", "национальн* собрани* ", "Code_akt"}});
}

// The same body gives "положени*" in Text and "вопрос*" in Code_akt. The field name is compared
// with its case, so "code_akt" matches neither.
TEST(Rewrite, StatutesOfBodiesDependOnTheField) {
  ExpectRewrites(RewriteMode::kPhrase,
                 {{"Положение о МВД ", "", "положени* министерств* внутрен* дел* "},
                  {"положение о мвд ", "", "вопрос* министерств* внутрен* дел* ", "Code_akt"},
                  {"положение о мвд ", "", "", "code_akt"},
                  {"положение о вак ", "", ""},
                  {"положение о минторг ", "", ""},
                  {"положение минэнергетики ", "", "", "Code_akt"},
                  {"положение мжкх ", "", "положени* министерств* жилищ* хозяйств* "}});
}

TEST(Rewrite, Windows) {
  const struct {
    const char* text;
    const char* input;
    // No value means that no rule sets a window. The rewritten input counts as well as the text:
    // "отчисления" gets 4 with "прибыль" beside it and nothing alone.
    std::optional<int32_t> window;
    const char* field = "Text";
  } cases[] = {{"лицензируемые виды деятельности ", "", 1, "Code_akt"},
               {"лицензируемые виды деятельности ", "", std::nullopt},
               {"административные процедуры отношении граждан ", "", 6, "Code_akt"},
               {"защита прав пяти лет ", "", 3},
               {"отчисления прибыли ", "исчислени* прибыль ", 4},
               {"отчисления ", "исчислени* ", std::nullopt}};
  for (const auto& [text, input, window, field] : cases) {
    EXPECT_EQ(RewriteWindow(FromUtf8(text), FromUtf8(input), field), window)
        << text << '/' << field;
  }
}

TEST(Rewrite, RecentAnswersTakeAFewMegabytesHoweverLongTheConditions) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitiser's allocator keeps accounts of its own";
#endif
  // Signed, so that a fall in heap use gives a negative difference and not a huge one.
  const auto in_use = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  const int64_t before = in_use();
  // About as long as the condition text of fifty mask words.
  std::string text(1600, 'x');
  for (uint32_t i = 0; i < 20'000; ++i) {
    // Overwrites the first eight characters, so each text is new while its length stays 1600.
    text.replace(0, 8, ZeroPadded(i, 8));
    RewriteQueryText(text, "слово"_cp, RewriteMode::kShortForm);
  }
  // The 20,000 texts come to 32,000,000 bytes, well above this limit of 16,777,216, so keeping
  // them all would fail the test.
  EXPECT_LT(in_use() - before, int64_t{16} << 20);
}

TEST(Rewrite, CutWordEndingSparesNumbersAndShortWords) {
  // Signed, hexadecimal and blank-led numbers come back unchanged, as does the three-letter "суд".
  for (const char* word : {"", "суд", "2004", " -2147483648", "+123", "$1F00", "0xABCD", "x1234"}) {
    EXPECT_EQ(ToUtf8(CutWordEnding(FromUtf8(word))), word);
  }
  EXPECT_EQ(CutWordEnding("банка"_cp), "бан*"_cp);
  // One more than the largest 32-bit signed integer, so it is cut like a word and loses two
  // characters, as "12ab" does.
  EXPECT_EQ(CutWordEnding("2147483648"), "21474836*");
  EXPECT_EQ(CutWordEnding("12ab"), "12*");
}

// The whole form opens with "@@trbeg" and the part form does not. Short words such as "по" and "в"
// and punctuation are dropped, a window such as "$0+" stays behind the closing tag, and words
// already tagged are not tagged twice.
TEST(PhraseForms, TagEveryWord) {
  const struct {
    const char *phrase, *whole, *part;
  } cases[] = {
      {"", "@@trbeg ", ""},
      {"@@TRПоложение по в (мвд); ", "@@trbeg @@trположение @@trмвд @@tr",
       "@@trположение @@trмвд @@tr"},
      {"@@TRа|б $0+ $1", "@@trbeg @@trа @@trб @@trend $0+ @@tr$1", "@@trа @@trб $0+ @@tr$1"},
      {"@@trbeg а @@trend", "@@trbeg @@trа @@trend", " @@trа @@trend"},
  };
  for (const auto& [phrase, whole, part] : cases) {
    EXPECT_EQ(ToUtf8(MakeTextPhrase(FromUtf8(phrase))), whole);
    EXPECT_EQ(ToUtf8(MakeTextPhraseEx(FromUtf8(phrase))), part);
  }
  // Repeated words are kept once: six words become four, with "очередь" at its later place.
  EXPECT_EQ(ToUtf8(MakeTextPhraseEx("очередь размер пени размер бюджета очередь "_cp)),
            "размер @@trпени @@trбюджета @@trочередь @@tr");
}

}  // namespace
}  // namespace vrk
