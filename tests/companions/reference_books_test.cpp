/*
 * Exercises the reference book calls of the engine's C interface against a small book built for
 * each test. The fixture writes an installation, starts the engine, then the books, and opens the
 * book, in that order, because lookups name a table and not a file. Small helpers turn calls that
 * answer through a buffer or a pointer into values that can be compared. The last test needs no
 * engine and checks only the parser of the book source.
 */
#include <gmock/gmock.h>

#include "builder/error.h"
#include "companions/sqlite/sqlite.h"
#include "platform/file_system.h"
#include "support/installation.h"

namespace vrk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kBook = R"([Book]
Title=Справочники
Version=7
[Vid_akt]
Title=Виды актов
20=Проект закона
1=Закон|Закон Заозерья|Законодательный акт
3=Указ
[Idx_ryb]
2=Труд
2.1=Договор
2.10=Отпуск
2.10.1=Учебный отпуск
3=Транспорт)";

builder::Installation WithBook(std::string_view source) {
  return {.databases = {test::Db(0, {"Reg_num: a1"})},
          .reference_book = builder::ParseReferenceBook(source, "book.ini")};
}

/// What a call that ends in a buffer and its size answers: the text, or "code N".
std::string Text(auto call, auto... arguments) {
  // Expected texts must fit in 64 bytes with their terminator, or the helper answers a code
  // instead of the text.
  char text[64];
  const Code code = call(arguments..., text, sizeof text);
  return code == VRK_OK ? ToUtf8(text) : "code " + std::to_string(code);
}

/// What a call that ends in a pointer answers.
template <typename T = uint32_t>
T Answer(auto call, auto... arguments) {
  T answer{};
  // A failed call is reported but does not stop the test; the caller then compares whatever the
  // answer holds, which starts as zero.
  EXPECT_EQ(call(arguments..., &answer), VRK_OK);
  return answer;
}

std::vector<uint32_t> Codes(auto call, auto... arguments) {
  const auto codes = Answer<Schala>(call, arguments...);
  return {codes.items, codes.items + codes.count};
}

class ReferenceBooks : public testing::Test {
 protected:
  void SetUp() override {
    VrkInit(site_.main_ini().c_str());
    ASSERT_EQ(VrkInitQEVN(), VRK_OK);
    ASSERT_EQ(VrkOpenQEVN(book_), VRK_OK);
  }

  // Ends the running engine and starts it with settings that hold nothing but the book type. Books
  // opened before do not carry over, so a test has to open them again.
  static Code Restart(std::string_view type) {
    VrkEnd();
    test::PutFile("other.ini", Concat("[View]\nTypeSprav=", type));
    VrkInit("other.ini");
    return VrkInitQEVN();
  }

  // The order of these members matters: the path is derived from the installation's root, and
  // `book_` points into `path_`.
  test::Installation site_{WithBook(kBook)};
  const std::string path_ = builder::ReferenceBookPath(site_.root());
  const char* const book_ = path_.c_str();
};

TEST_F(ReferenceBooks, DescribeTheirTablesAndFields) {
  EXPECT_EQ(Answer(VrkGetVersiQEVN, book_), 7);
  EXPECT_EQ(Text(VrkGetInfoQEVN, book_), "Справочники");
  // The same book under a path that starts with ROOT, which has to resolve to the installation.
  EXPECT_EQ(Answer(VrkGetKolTblInQEVN, "ROOT/database/common/guides/reference.db"), 2);
  EXPECT_EQ(Text(VrkGetTblNameQEVN, book_, 1), "Idx_ryb");
  EXPECT_EQ(Text(VrkGetTblAliasQEVN, book_, 0), "Виды актов");
  // Tables count from 0, so 2 is the first number past the two tables.
  EXPECT_EQ(Text(VrkGetTblNameQEVN, book_, 2), "code 89");
  // Table names match regardless of case.
  EXPECT_EQ(Answer(VrkGetTblCountQEVN, "VID_AKT"), 3);
  EXPECT_EQ(Answer(VrkGetFieldCountQEVN, "Idx_ryb"), 3);
  EXPECT_EQ(Text(VrkGetFieldNameQEVN, "Idx_ryb", 2), "Номер");
  EXPECT_THAT(Answer<VrkReferenceField>(VrkGetFieldInfoQEVN, "Vid_akt", 1),
              testing::FieldsAre(VRK_FIELD_TEXT, 2, 35));
}

TEST_F(ReferenceBooks, GiveAndSearchValues) {
  // Codes come back ascending, although the source lists 20 first.
  EXPECT_THAT(Codes(VrkGetAllRecQEVN, "Vid_akt"), ElementsAre(1, 3, 20));
  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", 3), "Указ");
  // The alternatives after the first bar form a field of their own, one to a line; code 3 has none
  // and answers an empty text, not an error.
  EXPECT_EQ(Text(VrkGetValNQEVN, "Vid_akt", 1, 1), "Закон Заозерья\nЗаконодательный акт");
  EXPECT_EQ(Text(VrkGetValNQEVN, "Vid_akt", 3, 1), "");
  EXPECT_EQ(Answer(VrkGetCountArrayQEVN, "Vid_akt", 1, 1), 2);
  // With 0 the text may stand anywhere, so "Проект закона" (20) matches too; with 1 below, only
  // code 1 remains. Case is ignored in both.
  EXPECT_THAT(Codes(VrkSearchQEVN, "Vid_akt", "ЗАКОН"_cp.data(), 0), ElementsAre(1, 20));
  EXPECT_EQ(Answer(VrkSearchQEVNCount, "Vid_akt", "закон"_cp.data(), 1), 1);
  // Search text is taken literally: as a pattern, "%" would match all three rows. As a table name,
  // such text is simply an unknown table.
  for (const char* hostile : {"%", "' OR 1=1 --"}) {
    EXPECT_THAT(Codes(VrkSearchQEVN, "Vid_akt", hostile, 0), IsEmpty());
    EXPECT_EQ(Text(VrkGetValueQEVN, hostile, 1), "code 1");
  }

  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", VRK_NO_CODE), "code -1");
  // Code 2 falls in the gap between 1 and 3.
  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", 2), "code 89");
  EXPECT_EQ(Text(VrkGetValNQEVN, "Vid_akt", 1, 2), "code 89");
  EXPECT_EQ(Text(VrkGetValueQEVN, nullptr, 1), "code -2");
  // Room for three of the four letters and the terminator: the call reports the shortage and still
  // leaves a cut, terminated text.
  char small[4];
  EXPECT_EQ(VrkGetValueQEVN("Vid_akt", 3, small, sizeof small), VRK_BUFFER_TOO_SMALL);
  EXPECT_EQ(ToUtf8(small), "Ука");
}

TEST_F(ReferenceBooks, WalkTheRubricTree) {
  EXPECT_THAT(Codes(VrkGetRubFirstQEVN, "Idx_ryb"), ElementsAre(1, 5));
  // Only direct children are listed: 2.10.1 (position 4) belongs to 2.10 and is missing here.
  EXPECT_THAT(Codes(VrkGetChildRubQEVN, "Idx_ryb", 1), ElementsAre(2, 3));
  EXPECT_THAT(Codes(VrkGetChildRubQEVN, "Idx_ryb", 2), IsEmpty());
  EXPECT_EQ(Answer<int32_t>(VrkGetParentRubKQEVN, "Idx_ryb", 1), VRK_NO_CODE);
  // The parent is found from the written number: 2.10.1 lies under 2.10, which is position 3, and
  // not under 2.1.
  EXPECT_EQ(Answer<int32_t>(VrkGetParentRubNQEVN, "Idx_ryb", "2.10.1"), 3);
  char name[16];
  EXPECT_EQ(Answer<int32_t>(VrkGetSynhQEVN, "Idx_ryb", 2, "2.10", 0, name, sizeof name), 3);
  EXPECT_EQ(ToUtf8(name), "Отпуск");
  EXPECT_EQ(VrkGetSynhQEVN("Idx_ryb", 2, "2.2", 0, name, sizeof name, nullptr), VRK_BAD_RECORD);
}

TEST_F(ReferenceBooks, OpenedLastAnswerFirst) {
  builder::WriteInstallation(WithBook("[Vid_akt]\n3=Загад"), "other");
  const std::string other = builder::ReferenceBookPath("other");
  ASSERT_EQ(VrkOpenQEVN(other.c_str()), VRK_OK);
  // Opening a book again succeeds but does not count twice: the single close below removes it, and
  // the next one finds nothing open.
  ASSERT_EQ(VrkOpenQEVN(other.c_str()), VRK_OK);
  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", 3), "Загад");
  // The newer book has no such table, so the lookup falls through to the older one.
  EXPECT_EQ(Text(VrkGetValueQEVN, "Idx_ryb", 1), "Труд");
  EXPECT_EQ(VrkCloseQEVN(other.c_str()), VRK_OK);
  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", 3), "Указ");
  EXPECT_EQ(VrkCloseQEVN(other.c_str()), VRK_NOT_OPEN);
}

TEST_F(ReferenceBooks, StartByTheirTypeAndEndWithTheEngine) {
  for (const char* type : {"", "0", "3"}) {
    EXPECT_EQ(Restart(type), VRK_BOOKS_NOT_STARTED);
    EXPECT_EQ(VrkOpenQEVN(book_), VRK_BOOKS_NOT_STARTED);
  }
  ASSERT_EQ(Restart("2"), VRK_OK);
  // The engine is running but no book is open yet, so the table is unknown.
  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", 3), "code 1");
  ASSERT_EQ(VrkOpenQEVN(book_), VRK_OK);
  // Emptying the file after opening shows that with type 2 lookups no longer depend on it.
  test::TruncateFile(book_, 0);
  EXPECT_EQ(Text(VrkGetValueQEVN, "Vid_akt", 3), "Указ");
}

TEST_F(ReferenceBooks, ThatAreDamagedOrEndlessAreRefused) {
  test::PutFile("text.db", "no database");
  // The cut file keeps the header of a database but loses later content, so checking the header
  // alone would accept it.
  test::PutFile("cut.db", test::GetFile(book_).substr(0, 5000));
  // The recursion has no end and max() needs every row, so reading the version would never return.
  // The open call has to give up by itself for this test to finish.
  sqlite::Database("endless.db", sqlite::Database::Mode::kCreate)
      .Run(
          "CREATE VIEW book AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
          " SELECT max(i) AS version, '' AS description FROM n");
  for (const char* type : {"1", "2"}) {
    Restart(type);
    EXPECT_EQ(VrkOpenQEVN("missing.db"), VRK_FILE_MISSING);
    for (const char* file : {"text.db", "cut.db", "endless.db"}) {
      EXPECT_EQ(VrkOpenQEVN(file), VRK_BAD_STORE) << file;
    }
  }
}

TEST(ReferenceBookSource, NamesTheLineOfAFault) {
  for (const char* fault : {"[Org_pr]\nx=Суд", "[Org_pr]\n1=", "[Idx_ryb]\n1.1=Труд"}) {
    EXPECT_THAT([&] { builder::ParseReferenceBook(Concat("[Vid_akt]\n1=Закон\n", fault), "b"); },
                testing::ThrowsMessage<builder::BuildError>(testing::StartsWith("b:4: ")));
  }
}

}  // namespace
}  // namespace vrk
