// The sieve in front of the spellers may let through a word that a dictionary lacks, but must never
// hold back one that it has: that word would lose its dictionary forms.
#include "companions/language/sieve.h"

#include <gtest/gtest.h>

#include <fstream>
#include <hunspell.hxx>

#include "language/lines.h"
#include "language/translated.h"
#include "platform/cp1251.h"
#include "platform/text.h"
#include "support/scratch.h"

namespace vrk::language {
namespace {

/// A sieve over an affix file and entries, in UTF-8, filled as the speller fills its own.
Sieve SieveOf(std::string_view affixes, const std::vector<std::string_view>& entries) {
  const test::ScratchFolder folder;
  const std::string path = Concat(folder.path(), "/words.aff");
  test::PutFile(path, affixes);
  Sieve sieve(path);
  for (const std::string_view entry : entries) sieve.AddEntry(FromUtf8(Before(entry, "/")));
  sieve.Seal();
  return sieve;
}

constexpr std::string_view kAffixes =
    "SET UTF-8\nTRY абв\n"
    "PFX A Y 1\nPFX A 0 не .\n"
    "PFX u Y 1\nPFX u ў у .\n"
    "SFX B Y 2\nSFX B а ы а\nSFX B а ёй а\n";
const std::vector<std::string_view> kEntries = {"берёза/AB", "ўлада/u", "закон", "ЧПУ"};

TEST(Sieve, LetsThroughWhatTheEntriesAndAffixesCanSpell) {
  const Sieve sieve = SieveOf(kAffixes, kEntries);
  const std::pair<std::string_view, bool> cases[] = {
      {"берёза", true},
      {"берёзы", true},
      {"неберёзы", true},
      {"БЕРЁЗЫ", true},
      {"Берёзы", true},
      {"улада", true},
      {"ўлада", true},
      {"чпу", true},
      {"березы", false},
      {"берёзу", false},
      {"небереза", false},
      {"ўладзе", false},
      {"закаон", false},
      {"неулад", false},
      // The classes of the affixes are not looked at: "закон" takes no suffix, yet "законы"
      // passes. Hunspell says no to it itself.
      {"законы", true},
      {"законёй", true},
      // Hunspell reads apostrophes and dashes in ways of its own.
      {"закао'н", true},
      {"за-каон", true}};
  for (const auto& [word, may_hold] : cases) {
    EXPECT_EQ(sieve.MayHold(FromUtf8(word)), may_hold) << word;
  }
}

TEST(Sieve, LetsEveryWordThroughRulesThatItDoesNotKnow) {
  const std::string_view rules[] = {"COMPOUNDFLAG X\n", "ICONV 1\nICONV ё е\n",
                                    "SFX C Y 1\nSFX C 0 ы/B .\n", "SET KOI8-R\n"};
  for (const std::string_view rule : rules) {
    EXPECT_TRUE(SieveOf(Concat(kAffixes, rule), kEntries).MayHold(FromUtf8("закаон"))) << rule;
  }
  // Nor does it hold back anything before it has all entries, or without its affix file.
  const test::ScratchFolder folder;
  test::PutFile(Concat(folder.path(), "/words.aff"), kAffixes);
  EXPECT_TRUE(Sieve(Concat(folder.path(), "/words.aff")).MayHold(FromUtf8("закаон")));
  EXPECT_TRUE(Sieve(Concat(folder.path(), "/none.aff")).MayHold(FromUtf8("закаон")));
}

/// Files that Hunspell reads in ways of its own, and a word that Hunspell takes from them.
struct OddFiles {
  std::string_view affixes;
  std::string_view entries;  ///< a line each
  std::string_view word;
};

TEST(Sieve, LetsThroughWhatHunspellTakesFromOddFiles) {
  const OddFiles cases[] = {
      // A break point lets Hunspell check the parts apart, and "^" and "$" take letters off.
      {"SET UTF-8\nBREAK 1\nBREAK о\n", "сл\nва", "слова"},
      {"SET UTF-8\nBREAK 1\nBREAK ^не\n", "слово", "неслово"},
      // The suffix comes first, then the prefix takes its letters off the suffixed word.
      {"SET UTF-8\nPFX P Y 1\nPFX P аб не .\nSFX S Y 1\nSFX S 0 бв .\n", "а/PS", "нев"},
      // A class's rules are the lines after its heading, whatever they begin with.
      {"SET UTF-8\nSFX S Y 2\nSFX S 0 ы .\n# S 0 ам .\n", "закон/S", "законам"},
      {"SET UTF-8\nPFX P Y 2\nPFX P 0 не .\nSFX P 0 по .\n", "закон/P", "позакон"},
      // Without SET, the files are of 8-bit characters and their letter case is of Latin-1.
      {"TRY а\n", "\xF0\x97\xF0\x90\xF0\x9A\xF0\x9E\xF0\x9D", "ЗАКОН"},
      // A broken character of an affix joins the broken one of an entry.
      {"SET UTF-8\nSFX S Y 1\nSFX S 0 \xB0 .\n", "\xD0/S", "а"}};
  for (const auto& [affixes, entries, word] : cases) {
    const test::ScratchFolder folder;
    test::PutFile("words.aff", affixes);
    test::PutFile("words.dic", Concat("1\n", entries, "\n"));
    Hunspell hunspell("words.aff", "words.dic");
    ASSERT_TRUE(hunspell.spell(std::string(word)) || !hunspell.stem(std::string(word)).empty())
        << word;
    Sieve sieve("words.aff");
    for (const std::string_view entry : Split(entries, "\n")) {
      sieve.AddEntry(FromUtf8(Before(entry, "/")));
    }
    sieve.Seal();
    EXPECT_TRUE(sieve.MayHold(FromUtf8(word))) << affixes;
  }
}

/// The words of the texts, in the code page, and each with ё in place of each of its е in turn,
/// as the lexicons ask for them.
std::vector<std::string> WordsWithTheirYoSpellings(const std::vector<std::string>& utf8_texts) {
  std::vector<std::string> words;
  for (const std::string& text : utf8_texts) {
    const std::string cp1251 = FromUtf8(text);
    for (const std::string_view word : Split(cp1251, " ,.;:()\"«»-–")) {
      words.emplace_back(word);
      for (size_t i = 0; i < word.size(); ++i) {
        if (ToLower(word[i]) == U'е'_cp) words.emplace_back(word)[i] = U'ё'_cp;
      }
    }
  }
  return words;
}

TEST(Sieve, HoldsBackNoWordThatAnInstalledSpellerKnows) {
  std::vector<std::string> texts;
  for (const char* file : {VRK_LEGAL_SENTENCES, VRK_MORE_LEGAL_SENTENCES, VRK_THIRD_LEGAL_SENTENCES,
                           VRK_SEVENTH_LEGAL_SENTENCES}) {
    for (std::string& line : LinesOf(file)) texts.push_back(std::move(line));
  }
  for (std::string& text : Translated(texts, Language::kRussian)) texts.push_back(std::move(text));
  const std::vector<std::string> words = WordsWithTheirYoSpellings(texts);

  for (const std::string_view name : {"ru_RU", "be_BY"}) {
    const std::string stem = Concat(VRK_HUNSPELL_FOLDER, "/", name);
    Hunspell hunspell(Concat(stem, ".aff").c_str(), Concat(stem, ".dic").c_str());
    Sieve sieve(Concat(stem, ".aff"));
    std::ifstream entries(Concat(stem, ".dic"));
    for (std::string entry; std::getline(entries, entry);) {
      sieve.AddEntry(FromUtf8(Before(entry, "/")));
    }
    sieve.Seal();
    size_t known = 0, unknown = 0, held_back = 0;
    for (const std::string& word : words) {
      const bool is_known =
          hunspell.spell(ToUtf8(word)) || !hunspell.stem(ToUtf8(ToUpper(word))).empty();
      (is_known ? known : unknown) += 1;
      if (is_known) {
        EXPECT_TRUE(sieve.MayHold(word)) << name << " " << ToUtf8(word);
      } else {
        held_back += !sieve.MayHold(word);
      }
    }
    // Else the sieve would let everything through and save nothing.
    EXPECT_GT(known, 1000u) << name;
    EXPECT_GT(held_back * 3, unknown * 2) << name;
  }
}

}  // namespace
}  // namespace vrk::language
