// Text conditions as a host sends them, on real indexes and with the real language libraries.
#include <thread>

#include "api/library.h"
#include "engine/conditions.h"
#include "fulltext/canonical_index.h"
#include "fulltext/host.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests name these documents by their place here, counted from 1. Documents 1 to 3 share the words
// of "трудовая книжка", 4 is Belarusian, and 5 and 6 hold two Russian forms of "налог".
const std::vector<std::string> kTexts = {"Трудовая книжка выдаётся работнику.",
                                         "# Порядок ведения трудовых книжек | Ведёт наниматель.",
                                         "Трудовой договор и вкладыш в книжку.",
                                         "Аб спагнанні падаткаў і збораў.",
                                         "Ставки налогов утверждает Министерство иностранных дел.",
                                         "Уплачивается налог."};

TEST(TextSearch, FindsEveryFormInEitherLanguage) {
  Installation site{TextDb(0, kTexts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The window changes the answer twice over. Window 1 adds document 3, where other words part the
  // pair, and it also crosses languages: "налог" finds 5 and 6 at window 0, and at window 1 the
  // Belarusian document 4 as well.
  EXPECT_THAT(InText("трудовых книжек", 0), ElementsAre(1, 2));
  EXPECT_THAT(InText("трудовых книжек", 1), ElementsAre(1, 2, 3));
  EXPECT_THAT(InText("налог", 1), ElementsAre(4, 5, 6));
  EXPECT_THAT(InText("налогов", 1), ElementsAre(4, 5, 6));
  EXPECT_THAT(InText("падаткаў", 1), ElementsAre(4, 5, 6));
  EXPECT_THAT(InText("налог", 0), ElementsAre(5, 6));
  EXPECT_THAT(InText("падаткаў", 0), ElementsAre(4));
  // Document 5 has no "МИД", only "Министерство иностранных дел", so an abbreviation must find its
  // full wording even at window 0.
  EXPECT_THAT(InText("МИД", 0), ElementsAre(5));

  ZAPROS1 exact = TextQuery(&ZAPROS1::Text, "книжек", 0);
  // Flags go by the index of the word they belong to. With this one, "книжка" in document 1 and
  // "книжку" in document 3 no longer count, and only the typed form in document 2 does.
  exact.Text.word_flags[0] = VRK_WORD_EXACT;
  EXPECT_THAT(Records(exact), ElementsAre(2));

  ZAPROS1 heading = TextQuery(&ZAPROS1::Text, "ведение трудовых книжек", 0);
  heading.Text.options = VRK_TEXT_HEADINGS | VRK_TEXT_IN_ORDER;
  EXPECT_THAT(Records(heading), ElementsAre(2));

  // Operators apply from left to right: "книжки" gives 1, 2 and 3, AND_NOT "договоры" takes away
  // 3, and OR "сбор" adds 4, which has the word as "збораў".
  ZAPROS1 mixed{};
  Fill(mixed.Text, {Word("книжки"), Word("договоры", VRK_AND_NOT), Word("сбор", VRK_OR)});
  EXPECT_THAT(Records(mixed), ElementsAre(1, 2, 4));
}

TEST(TextSearch, FindsRussianActsByTheBelarusianTermsOfTheirWords) {
  Installation site{TextDb(
      0, {"Стороны договора вправе изменить его условия.", "Истец обязан доказать свои требования.",
          "Стоянка с правой стороны.", "Дело о налогах."})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // Neither text has the Belarusian word: records 1 and 3 are found through "стороны", and below,
  // record 2 through "истец". Each term is asked for in two forms, so that a translation found
  // only for the dictionary form would fail.
  EXPECT_THAT(InText("бакі", 1), ElementsAre(1, 3));
  EXPECT_THAT(InText("бакоў", 1), ElementsAre(1, 3));
  EXPECT_THAT(InText("пазоўнік", 1), ElementsAre(2));
  EXPECT_THAT(InText("пазоўніка", 1), ElementsAre(2));
  EXPECT_THAT(InText("бок дагавора", 1), ElementsAre(1));  // a Belarusian query
  // "справа" is a Russian word as well, but beside "падаткаў" it must be taken as Belarusian and
  // reach "Дело о налогах".
  EXPECT_THAT(InText("справа падаткаў", 1), ElementsAre(4));
  EXPECT_THAT(InText("бок", 1), IsEmpty());  // a Russian word too, and no act has it
}

// A Belarusian term of two words finds the acts that word its Russian term, though its second word
// alone is translated otherwise: "воля" is "воля", but "пазбаўленне волі" is "лишение свободы".
TEST(TextSearch, FindsTheRussianTermOfABelarusianTermOfTwoWords) {
  // Most of the acts are there to catch a wrong match. Record 3 has the literal "воля", 4 has only
  // "лишение", and 6 only "свобода". Record 8 has "выделение", which "вылучэнне" means when it
  // stands alone, while 7 has the wording of the whole term. Records 5 and 9 are the Belarusian
  // originals.
  Installation site{
      TextDb(0, {"Кража наказывается лишением свободы.", "Назначено ограничение свободы.",
                 "Воля сторон договора.", "Лишение права занимать должности.",
                 "Пакаранне ў выглядзе пазбаўлення волі.", "Свобода договора.",
                 "Выдвижение кандидатов в депутаты.", "Выделение земельного участка.",
                 "Вылучэнне кандыдатаў у дэпутаты."})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // Both windows must give the same lists, and so must every case form of the term, since a host
  // sends the words as they were typed.
  for (const int32_t window : {1, -1}) {
    for (const char* term : {"пазбаўленне волі", "пазбаўлення волі", "пазбаўленнем волі"}) {
      EXPECT_THAT(InText(term, window), ElementsAre(1, 5)) << term << " " << window;
    }
    for (const char* term : {"абмежаванне волі", "абмежавання волі", "абмежаваннем волі"}) {
      EXPECT_THAT(InText(term, window), ElementsAre(2)) << term << " " << window;
    }
    for (const char* term :
         {"вылучэнне кандыдата", "вылучэння кандыдатаў", "вылучэннем кандыдата"}) {
      EXPECT_THAT(InText(term, window), ElementsAre(7, 9)) << term << " " << window;
    }
  }
  // Window 0 searches the language of the query alone, and still finds its term.
  EXPECT_THAT(InText("пазбаўленнем волі", 0), ElementsAre(5));
  // The words alone, or apart, keep their own translations.
  EXPECT_THAT(InText("волі", 1), ElementsAre(3, 5));
  EXPECT_THAT(InText("пазбаўленне", 1), ElementsAre(1, 4, 5));
  // Turned round, the two words are no longer the term, so record 1 drops out. Translated singly
  // they ask for "воля" and "лишение" together, which no Russian act here has, and only the
  // Belarusian record 5 is left.
  EXPECT_THAT(InText("волі пазбаўленне", -1), ElementsAre(5));
  EXPECT_THAT(InText("вылучэнне", 1), ElementsAre(8, 9));
}

TEST(TextSearch, TheSameSearchTwiceFindsTheSameDocuments) {
  // Five words part "трудовой" and "договор", more than the window of 2 in the query below, and
  // both databases hold the same text.
  const std::vector<std::string> far_apart = {"Трудовой альфа бета гамма дельта эпсилон договор."};
  Installation site{TextDb(0, far_apart), TextDb(1, far_apart)};
  ASSERT_EQ(site.Open(), VRK_OK);
  ZAPROS1 query = TextQuery(&ZAPROS1::Text, "трудовой договор", 2);
  // The second round repeats the call unchanged, so anything the first one leaves behind that
  // alters the answer shows here. The expected answer is the document of database 0 alone, though
  // database 1 has the same text.
  for (int time = 1; time <= 2; ++time) {
    SchalaE hits;
    ASSERT_EQ(VrkSearchBd(&query, Numbers({0, 1}), nullptr, &hits), VRK_OK);
    EXPECT_THAT(ToVector(hits), ElementsAre(ENRec{0, 1})) << "time " << time;
  }
  for (int time = 1; time <= 2; ++time) {
    uint32_t count = 0;
    // VrkSearchBd_One takes no list of databases, so this call comes first to name database 1.
    // There the same query does find the document.
    ASSERT_EQ(VrkRecCountNumBd(1, &count), VRK_OK);
    Schala hits;
    ASSERT_EQ(VrkSearchBd_One(&query, nullptr, &hits), VRK_OK);
    EXPECT_THAT(ToVector(hits), ElementsAre(1)) << "time " << time;
  }
}

TEST(TextSearch, AWordWhoseFormIsAStopWordIsStillAskedFor) {
  // Every text has "закон", so a second word that is dropped shows at once: the answer becomes all
  // seven records, as in the last case below. A shorter list proves that the word was really asked
  // for.
  Installation site{
      TextDb(0, {"Закон о налогах.", "Если закон требует.", "Закон, который действует.",
                 "Закон паміж бакамі.", "Норма, якая дзейнічае, і закон.", "Закон вельмі строгі.",
                 "Весь закон здесь и сейчас."})};
  ASSERT_EQ(site.Open(), VRK_OK);
  const struct {
    std::string_view words;
    NumberList records;
  } cases[] = {
      // Belarusian forms that are stop words: калі, які, увесь, тут, цяпер.
      {"закон если", {2}},
      {"закон которого", {3, 5}},
      {"закон якога", {5}},
      {"закон весь", {7}},
      {"закон здесь", {7}},
      {"закон сейчас", {7}},
      // Russian forms that are stop words: между, очень.
      {"закон паміж", {4}},
      {"закон вельмі", {6}},
      // The indexes spell this as the stop word "калi", so no query can ask for it.
      {"закон калі", {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& [words, records] : cases) {
    for (const int32_t window : {-1, 3}) {
      EXPECT_EQ(InText(words, window), records) << words << " $" << window;
    }
  }
}

TEST(TextSearch, ARepeatedSearchReadsTheCanonicalFormIndexAsItIsNow) {
  // Nothing but a small word parts the pair in record 1, two words part it in record 2 and four in
  // record 3. The number of hits therefore tells how wide the window was.
  Installation site{TextDb(
      0, {"Налог и сбор.", "Налог альфа бета сбор.", "Налог альфа бета гамма дельта сбор."})};
  ASSERT_EQ(site.Open(), VRK_OK);
  const std::string path = CanonicalIndexPath(site.root());
  ASSERT_TRUE(MakeFolders(FolderOf(path)));
  // Another installation's index, put in place as an update puts a file.
  const auto install = [&](uint32_t increment) {
    // The index is built under another name and then renamed over the old one, so the path never
    // shows a half-written file.
    const std::string made = path + ".new";
    TheLibrary()
        .engine.btree.BtCreateIndex(made, kCanonicalIndexKey)
        ->BtInsertKey("налог"_cp, increment);
    ASSERT_TRUE(RenameFile(made, path));
  };
  const auto found = [] {
    ZAPROS1 query = TextQuery(&ZAPROS1::Text, "налог сбор", 1);
    query.Text.options = VRK_TEXT_FIXED_WINDOW;  // which a narrow window still widens by the index
    SchalaE hits;
    EXPECT_EQ(VrkSearchBd(&query, Numbers({0}), nullptr, &hits), VRK_OK);
    return hits.count;
  };
  // There is no index yet, so the window of 1 stands as it is and only record 1 fits.
  EXPECT_EQ(found(), 1u);
  install(4);
  // An increment of 4 widens the window enough for the four words of record 3. The repeats must
  // not lose it, neither at once nor after the pause.
  EXPECT_EQ(found(), 3u);
  EXPECT_EQ(found(), 3u);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // long enough to be kept open
  EXPECT_EQ(found(), 3u);
  // This replaces a file that the library may by now hold open. With 2 in place of 4, record 3
  // falls out again, and an answer of 3 would mean that the old index was still being read.
  install(2);
  EXPECT_EQ(found(), 2u);
  // Once the file is gone the narrow window must come back, and the second search checks that it
  // stays so.
  ASSERT_TRUE(RemoveFile(path));
  EXPECT_EQ(found(), 1u);
  EXPECT_EQ(found(), 1u);
}

TEST(TextSearch, WordsWithOperatorsLoseOnlyTrueStopWords) {
  Installation site{TextDb(
      0, {"Аренда на пять лет.", "Аренда помещения.", "Нотариус заверяет.", "Срок пять дней."})};
  ASSERT_EQ(site.Open(), VRK_OK);
  const struct {
    std::vector<MASKA> words;
    NumberList records;
  } cases[] = {
      {{Word("аренда"), Word("пять", VRK_AND_NOT)}, {2}},
      {{Word("нотариус"), Word("пять", VRK_OR)}, {1, 3, 4}},
      {{Word("о"), Word("нотариус", VRK_OR)}, {3}},
      {{Word("о"), Word("нотариус", VRK_OR_NOT)}, {1, 2, 4}},
      {{Word("о"), Word("аренда", VRK_OR), Word("пять", VRK_AND_NOT)}, {2}},
      // Words that a host leaves without an operator: the first that is searched counts.
      {{Word("о", 0), Word("нотариус", 0), Word("аренда", 0)}, {3}},
  };
  // "пять" must survive: without it the first case would give 1 and 2, and the second only 3. "о"
  // is dropped, and the next word then starts the query with its own operator, so OR gives record
  // 3 and OR_NOT all the others.
  for (const auto& [words, records] : cases) {
    ZAPROS1 query{};
    Fill(query.Text, words);
    // The message reads the second word, so each case needs at least two.
    EXPECT_EQ(Records(query), records) << ToUtf8(WordOf(words[0])) << " " << words[1].op;
  }
}

TEST(TextSearch, TheExactFlagKeepsTheTypedFormOfWordsThatNoDictionaryKnows) {
  Installation site{TextDb(
      0, {"Кваркозябрами заняты.", "О кваркозябрах.", "Трудовых книжек нет.", "Трудовая книжка."})};
  ASSERT_EQ(site.Open(), VRK_OK);
  for (const int32_t window : {-1, 0, 2}) {
    // The word is invented, so no dictionary can supply its forms. Record 2 has another ending and
    // must stay out at each window.
    ZAPROS1 query = TextQuery(&ZAPROS1::Text, "кваркозябрами", window);
    query.Text.word_flags[0] = VRK_WORD_EXACT;
    EXPECT_THAT(Records(query), ElementsAre(1)) << window;
  }
  ZAPROS1 either{};
  // Without flags both words go by their stems and find all four records. With both flags set
  // below, only the typed forms in 1 and 3 remain.
  Fill(either.Text, {Word("кваркозябрами"), Word("книжек", VRK_OR)});
  EXPECT_THAT(Records(either), ElementsAre(1, 2, 3, 4));
  either.Text.word_flags[0] = either.Text.word_flags[1] = VRK_WORD_EXACT;
  EXPECT_THAT(Records(either), ElementsAre(1, 3));
}

TEST(TextSearch, TheStemsOfARuleFindTheirWordsInEveryCase) {
  Installation site{Db(0,
                       {"Code_akt: О таможне || Территория Евразийского экономического союза.",
                        "Code_akt: Об утверждении Положения о Министерстве юстиции || Утвердить."},
                       {.index_type = 1})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The text has the full name in the genitive, so the words that the abbreviation stands for must
  // match by stem. The next search does the same in a title, where "минюсте" meets "Министерстве
  // юстиции".
  EXPECT_THAT(InText("ЕАЭС", 0), ElementsAre(1));
  EXPECT_THAT(Records(TextQuery(&ZAPROS1::Code_akt, "положение о минюсте", 0)), ElementsAre(2));
}

TEST(TextSearch, GoesByStemsWithoutTheLanguageLibraries) {
  if (RerunAs("plain-host", Languages::kMissing)) return;
  Installation site{TextDb(0, kTexts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  // Stems alone still join "трудовых книжек" to "Трудовая книжка". Translation is what goes:
  // "налог" at window 1 no longer finds the Belarusian document 4.
  EXPECT_THAT(InText("трудовых книжек", 0), ElementsAre(1, 2));
  EXPECT_THAT(InText("налог", 1), ElementsAre(5, 6));
}

TEST(TextSearch, SearchesTitlesNumbersAndWholeQueries) {
  Installation site{Db(0,
                       {"Code_akt: О трудовых книжках | Num_pr: 12-З || Один два.",
                        "Code_akt: О налогах | Num_pr: 120 || Два один.",
                        "Code_akt: О налоге | Deleted: 1 || Один два."},
                       {.index_type = 1})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // Record 3 has "налоге" in its title too, but it is marked as deleted and must not appear.
  EXPECT_THAT(Records(TextQuery(&ZAPROS1::Code_akt, "налог", 0)), ElementsAre(2));
  EXPECT_THAT(Records(TextQuery(&ZAPROS1::Num_pr, "12-з", 0)), ElementsAre(1));
  EXPECT_THAT(Records(TextQuery(&ZAPROS1::Num_pr, "12*", -1)), ElementsAre(1, 2));

  // The window and the order are written into the string itself, and an empty entry ends the
  // array. Record 2 has the two words the other way round and record 3 is deleted, which leaves
  // record 1.
  MASKA words[] = {Word("один два $0+"), {}};
  SchalaE hits;
  ASSERT_EQ(VrkSearchTextBd(words, Numbers({0}), nullptr, &hits), VRK_OK);
  EXPECT_THAT(ToVector(hits), ElementsAre(ENRec{0, 1}));
}

TEST(TextSearch, ADamagedOrMissingIndexIsAnErrorAndSparesTheOtherDatabases) {
  Installation site{TextDb(0, kTexts), TextDb(1, kTexts), TextDb(2, kTexts)};
  // The files are spoiled before the library opens them: database 0 has three cut short, database
  // 1 lacks its text index, and database 2 stays whole.
  for (const char* suffix : {"tcf", "6cf", "id8"}) TruncateFile(IndexFile(site, 0, suffix), 100);
  RemoveFile(IndexFile(site, 1, "tcf"));
  ASSERT_EQ(site.Open(), VRK_OPENED_WITH_ERRORS);

  for (const int32_t window : {-1, 3}) {
    const auto code_of = [&](VrkTextBlock ZAPROS1::*block, uint32_t database) {
      ZAPROS1 query = TextQuery(block, "налог сбор", window);
      (query.*block).entries[1].op = VRK_OR;
      return Ask(query, {database}).code;
    };
    EXPECT_EQ(code_of(&ZAPROS1::Text, 0), VRK_TEXT_INDEX_MISSING);
    EXPECT_EQ(code_of(&ZAPROS1::Text, 1), VRK_TEXT_INDEX_MISSING);
    EXPECT_EQ(code_of(&ZAPROS1::Code_akt, 0), VRK_INDEX_MISSING);
    EXPECT_EQ(code_of(&ZAPROS1::Num_pr, 0), VRK_INDEX_MISSING);
  }
  // Databases 1 and 0 come first and both fail, yet the hit from database 2 must still arrive.
  EXPECT_THAT(Ask(TextQuery(&ZAPROS1::Text, "работник", 0), {1, 0, 2}).value,
              ElementsAre(ENRec{2, 1}));
}

TEST(TextSearch, TakesAnyBytesForWords) {
  Installation site{TextDb(0, kTexts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  const std::string long_word(30, 'q');
  // c_str() gives the list a single element type, and long_word outlives the loop. Only the return
  // codes are checked, since what such words find does not matter here.
  for (const std::string word :
       {long_word.c_str(), "$", "а$1+", "**", "@@", "@@trend", "\"'", "\x01\x7f№", "_", ";", " "}) {
    // The extreme windows would show up arithmetic that overflows when a window is added to a
    // position.
    for (const int32_t window : {INT32_MIN, 0, INT32_MAX}) {
      for (const auto block : {&ZAPROS1::Text, &ZAPROS1::Code_akt, &ZAPROS1::Num_pr}) {
        ZAPROS1 query{};
        Fill(query.*block, std::vector(VRK_MAX_ENTRIES, Word(word)));
        (query.*block).window = window;
        (query.*block).options = window == 0 ? VRK_TEXT_HEADINGS : 0;
        EXPECT_EQ(Ask(query).code, VRK_OK) << word;
        SchalaE hits;
        EXPECT_EQ(VrkSearchTextBd_WComb((query.*block).entries, Numbers({0}), nullptr, &hits),
                  VRK_OK);
      }
    }
  }
}

TEST(TextSearch, AWordThatFitsEverythingFinishesOrIsCancelledAsAWhole) {
  Installation site{TextDb(0, kTexts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  const ZAPROS1 query = TextQuery(&ZAPROS1::Text, "*а*", 3);
  {
    // StopP is repeated because a request that falls between two calls does not count. At the end
    // of this block the jthread asks its loop to stop and joins it, so the last search below runs
    // undisturbed.
    const std::jthread user([](std::stop_token done) {
      while (!done.stop_requested()) StopP();
    });
    // Each search must either bring all the documents or be cancelled with none. The loop goes on
    // until a stop lands inside one.
    Result<DocumentList> result;
    while ((result = Ask(query)).ok()) ASSERT_EQ(result.value.size(), kTexts.size());
    EXPECT_EQ(result.code, VRK_CANCELLED);
    EXPECT_THAT(result.value, IsEmpty());
  }
  EXPECT_EQ(Records(query).size(), kTexts.size());
}

}  // namespace
}  // namespace vrk::test
