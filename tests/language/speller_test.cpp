// A speller over dictionary files written elsewhere.
#include "companions/language/speller.h"

#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "support/scratch.h"

namespace vrk::language {
namespace {

TEST(Speller, ReadsFilesWithWindowsLineEnds) {
  const test::ScratchFolder folder;
  test::PutFile("words.aff", "SET UTF-8\r\nSFX S Y 1\r\nSFX S 0 ы .\r\n");
  // "закон" has the carriage return right after its letters, "договор" after its class, so both
  // places where one could cling to an entry are tried.
  test::PutFile("words.dic", "2\r\nзакон\r\nдоговор/S\r\n");
  Speller speller("words");
  // "договоры" is no entry: it comes only from "договор" with the "ы" of class S.
  for (const std::string_view word : {"закон", "ЗАКОН", "договоры"}) {
    EXPECT_TRUE(speller.Knows(FromUtf8(word))) << word;
    EXPECT_FALSE(speller.Stems(FromUtf8(word)).empty()) << word;
  }
  EXPECT_TRUE(speller.IsLoneEntry(FromUtf8("закон")));
  EXPECT_FALSE(speller.IsLoneEntry(FromUtf8("договор")));
}

}  // namespace
}  // namespace vrk::language
