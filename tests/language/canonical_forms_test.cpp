// Texts put into dictionary forms, through the exports and the real dictionary library.
#include <dlfcn.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "api/library.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"
#include "platform/text.h"
#include "support/call_limit.h"
#include "support/installation.h"
#include "support/scratch.h"

namespace vrk {
namespace {

class CanonicalForms : public testing::Test {
 protected:
  // The body runs before the member `scratch` is destroyed, so the release happens while the
  // folder still stands. Tests that release by themselves reach a further call here.
  ~CanonicalForms() override { FreeDictDataDll(); }

  /// UTF-8 in and out. The buffer is just as large as the header asks, and not zeroed.
  static std::string Canonical(std::string_view utf8, int32_t expand = 0,
                               int32_t language = VRK_RUSSIAN) {
    const std::string text = FromUtf8(utf8);
    // The '?' filling makes a call that writes nothing visible: the first character is then still
    // '?', which the test of the release relies on.
    std::vector<char> buffer(2 * text.size() + 1024, '?');
    char* out = buffer.data();
    GetCanonicalForm("ldb", VRK_CANONICAL_IN_MEMORY, expand, language, text.c_str(), &out);
    return ToUtf8(FieldText(buffer));
  }

  // In the file modes `in` and `out` carry file names, not text. The output is "out.txt" for each
  // call, so a test that checks whether a run wrote must remove the file of the run before.
  static void ConvertFile(const char* in, int32_t mode) {
    char name[] = "out.txt";
    char* out = name;
    GetCanonicalForm(nullptr, mode, 0, VRK_RUSSIAN, in, &out);
  }

  // The number picks a line of the big list, counted from 0: НДС==1 gives "налог на стоимость",
  // МВД==0 gives "министерство". 7 is past the two lines and x is no number, so ЪЪ and ЬЬ must
  // stay unexpanded.
  static void PutAbbreviations() {
    test::PutFile("smal_abr_sps.txt", "НДС==1;\r\nМВД==0;\r\nПО==0;\r\nЪЪ==7;\r\nЬЬ==x;\r\n"_cp);
    test::PutFile("big_abr_sps.txt", "министерство\r\nналог на стоимость\r\n"_cp);
  }

  test::ScratchFolder scratch;
};

TEST_F(CanonicalForms, ReplaceWordsAndLeaveAllElse) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  const std::pair<std::string, std::string> cases[] = {
      {"Трудовых книжек, (законов)", "трудовой книжка, (закон)"},
      {"законов,налогов 12 Laws бырмыров", "закон,налог 12 Laws бырмыров"},
      {"в,законах ў ", "в,законах у "},
      {"законов\u00A0налогов&nbsp;актами<br> <b>судов</b>", "закон налог&nbsp;акт<br> <b>суд</b>"},
      {"законов\rналогов\n\r\nактами", "закон\r\nналог\r\n\r\nакт"},
      {"планов-графиков и планов-графиков", "план-график и план-график"},
      {"ст.законов", "ст. закон"},
      {"т.е.", "т.е."},
      {"главы II и III", "глава II и III"},
  };
  // The answer ends in a line end even where the text had none. Inside the text a lone "\r", a
  // lone "\n" and "\r\n" each come out as one "\r\n".
  for (const auto& [text, forms] : cases) EXPECT_EQ(Canonical(text), forms + "\r\n");
  EXPECT_EQ(Canonical(""), "");

  EXPECT_EQ(Canonical("кнiжак ўлады", 0, VRK_BELARUSIAN), "кніжка улада\r\n");
  // With -1 the words of one text may come from either language: "кніжак" is found as Belarusian
  // and "книжек" as Russian.
  EXPECT_EQ(Canonical("кніжак книжек", 0, -1), "кніжка книжек\r\n");
}

TEST_F(CanonicalForms, ExpandAnAbbreviationOnceAndNotAsTheNameOfAForm) {
  PutAbbreviations();
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  const std::pair<std::string, std::string> cases[] = {
      {"НДС и НДС", " налог на стоимость НДС и ндс"},
      {"ндс законов ндс МВД ндс",
       " налог на стоимость ндс закон ндс  министерство МВД  налог на стоимость ндс"},
      {"формы НДС.", "форма НДС."},
      {"формы НДС", "форма  налог на стоимость НДС"},
      {"по ЪЪ ЬЬ", "по ЪЪ ЬЬ"},
  };
  // An abbreviation is skipped while it is the last one expanded. In "ндс законов ндс МВД ндс" the
  // second "ндс" stays bare, but МВД comes between it and the third, which is expanded again.
  for (const auto& [text, forms] : cases) EXPECT_EQ(Canonical(text, 1), forms + "\r\n");
  EXPECT_EQ(Canonical("НДС"), "ндс\r\n");
}

TEST_F(CanonicalForms, ListWordsOfSeveralFormsAtTheRelease) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  EXPECT_EQ(Canonical("правила"), "правило\r\n");
  // "стали" occurs twice here but is listed once below, since the lists hold each set of forms,
  // not each occurrence. The number in "canon_2.txt" is the count of forms in a set.
  EXPECT_EQ(Canonical("стали дела стали", 1), "сталь|стать дело|деть сталь|стать\r\n");
  FreeDictDataDll();
  EXPECT_EQ(test::GetFile("canon_2.txt"), "дело|деть\r\nсталь|стать\r\n"_cp);
  EXPECT_EQ(test::GetFile("canon_many.txt"), "");

  EXPECT_EQ(Canonical("стали").front(), '?') << "the library is gone";
  FreeDictDataDll();
  // The second release has nothing gathered and must not replace the list of the first with an
  // empty one.
  EXPECT_NE(test::GetFile("canon_2.txt"), "");
}

TEST_F(CanonicalForms, StayInsideTheBuffer) {
  test::PutFile("smal_abr_sps.txt", "АБ==0;"_cp);
  test::PutFile("big_abr_sps.txt", std::string(3000, 'x'));
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  // The two letters give a buffer of 2 * 2 + 1024 = 1028 bytes. The expansion of 3,000 is cut so
  // that the space and 1,026 letters fill 1,027 of them, which leaves one for the terminator.
  EXPECT_EQ(Canonical("АБ", 1), " " + std::string(2 * 2 + 1024 - 2, 'x'));

  const std::string long_word = ToUtf8(std::string(5000, U'ы'_cp));
  EXPECT_EQ(Canonical(long_word), long_word + "\r\n");
}

TEST_F(CanonicalForms, ConvertFilesAndGatherUnknownWords) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  ConvertFile("missing.txt", VRK_CANONICAL_FILE_WITH_LOG);
  EXPECT_FALSE(FileExists("out.txt"));

  // The unknown word stands here in both cases of its first letter; the output keeps each as
  // written, while the log further down gets it once, in lower case.
  test::PutFile("in.txt", "законов фырмыр\nФырмыр"_cp);
  ConvertFile("in.txt", VRK_CANONICAL_FILE);
  EXPECT_EQ(test::GetFile("out.txt"), "закон фырмыр\r\nФырмыр\r\n"_cp);
  EXPECT_FALSE(FileExists("in.log"));

  test::PutFile("in.log", "ящмыр\r\nбырмыр"_cp);
  ConvertFile("in.txt", VRK_CANONICAL_FILE_WITH_LOG);
  // The words already in the log are merged with the new one and sorted, and the last old word
  // counts although it had no line end.
  EXPECT_EQ(test::GetFile("in.log"), "бырмыр\r\nфырмыр\r\nящмыр\r\n"_cp);

  // The log takes the input's name with the extension "log", which here is the input itself; the
  // text must survive the run.
  test::PutFile("text.log", "фырмыр законов"_cp);
  ConvertFile("text.log", VRK_CANONICAL_FILE_WITH_LOG);
  EXPECT_EQ(test::GetFile("text.log"), "фырмыр законов"_cp);
}

TEST_F(CanonicalForms, LeaveAHugeTextUnreadAndAHugeLogAsItIs) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  test::PutFile("in.txt", "законов фырмыр"_cp);
  test::PutFile("in.log", "ящмыр\r\n"_cp);
  test::ResizeFile("in.log", test::kHugeFileSize);
  ConvertFile("in.txt", VRK_CANONICAL_FILE_WITH_LOG);
  EXPECT_EQ(test::GetFile("out.txt"), "закон фырмыр\r\n"_cp);
  EXPECT_EQ(FileSize("in.log"), test::kHugeFileSize);

  // The output of the first conversion has to go, or the last check would find it.
  RemoveFile("out.txt");
  test::ResizeFile("in.txt", test::kHugeFileSize);
  // A peak does not fall again, so only its growth during the call shows whether the huge input
  // was read into memory.
  const long memory = test::PeakMemoryKb();
  ConvertFile("in.txt", VRK_CANONICAL_FILE);
  EXPECT_LT(test::PeakMemoryKb() - memory, test::kCallMemoryLimitKb);
  EXPECT_FALSE(FileExists("out.txt"));
}

TEST_F(CanonicalForms, KeepEveryOldWordOfALogTooLongToRead) {
  std::string old;
  // 16 << 20 is 16,777,216 bytes; the loop stops with the first line that takes the log past it.
  for (int i = 0; old.size() <= (16 << 20); ++i)
    old += Concat("слово"_cp, std::to_string(i), "\r\n");
  old += "бырмыр"_cp;  // and no line end
  test::PutFile("in.log", old);
  test::PutFile("in.txt", "бырмыр фырмыр законов фырмыр"_cp);
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  ConvertFile("in.txt", VRK_CANONICAL_FILE_WITH_LOG);
  EXPECT_EQ(test::GetFile("out.txt"), "бырмыр фырмыр закон фырмыр\r\n"_cp);
  // Such a log is extended, not sorted anew: the missing line end is added first, "бырмыр" is
  // recognised as the old last word, and "фырмыр" is added once for its two places in the text.
  // EXPECT_TRUE keeps a failure from printing megabytes.
  EXPECT_TRUE(test::GetFile("in.log") == Concat(old, "\r\nфырмыр\r\n"_cp));

  test::PutFile("in.txt", "ящмыр"_cp);
  ConvertFile("in.txt", VRK_CANONICAL_FILE_WITH_LOG);
  EXPECT_TRUE(test::GetFile("in.log") == Concat(old, "\r\nфырмыр\r\nящмыр\r\n"_cp));
  // The three are in.txt, in.log and out.txt.
  EXPECT_EQ(ListFolder("").size(), 3u) << "nothing staged stays";
}

/// Runs `body` in a child process as a user who owns nothing here, and answers its exit status;
/// 77 when the rights cannot be dropped.
int AsAnotherUser(const std::function<int()>& body) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  if (child == 0) {
    // The groups go before the user, because after setuid the process has no right left to change
    // them. A child that is not root from the start keeps its user.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(77);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // -1 stands for a child that a signal ended, so it cannot pass for an exit status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CanonicalForms, AreNeverWrittenOverAWriteProtectedFile) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  EXPECT_EQ(Canonical("стали", 1), "сталь|стать\r\n");
  test::PutFile("in.txt", "законов фырмыр"_cp);
  for (const char* name : {"canon_3.txt", "out.txt", "translated.txt"}) {
    test::PutFile(name, "protected");
    ::chmod(name, 0444);
  }
  ConvertFile("in.txt", VRK_CANONICAL_FILE);
  EXPECT_EQ(VrkTranslateTxt("in.txt", "translated.txt"), VRK_TRANSLATION_FAILED);
  // The protected canon_3.txt makes the release fail as a whole, but must not keep it from writing
  // the other lists.
  EXPECT_EQ(FreeDictDataDll(), VRK_WRITE_FAILED);
  EXPECT_EQ(test::GetFile("canon_2.txt"), "сталь|стать\r\n"_cp) << "the others are written";
  for (const char* name : {"canon_3.txt", "out.txt", "translated.txt"}) {
    EXPECT_EQ(test::GetFile(name), "protected") << name;
  }

  // A folder that the user may not write, which the kernel enforces for other users only.
  ASSERT_TRUE(MakeFolders("shelf"));
  ::chmod(scratch.path().c_str(), 0755);
  ::chmod("shelf", 0555);
  // The release above dropped the dictionary. It is loaded again before the fork, so that the
  // child inherits it and need not read it under its lesser rights.
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  // Status 1 means that the folder could not be entered, 2 that the release did not report the
  // failed write.
  const int status = AsAnotherUser([] {
    if (::chdir("shelf") != 0) return 1;
    Canonical("стали", 1);
    return FreeDictDataDll() == VRK_WRITE_FAILED ? 0 : 2;
  });
  if (status == 77) GTEST_SKIP() << "cannot drop the rights";
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(ListFolder("shelf").empty());
}

/// Forks `writers` processes that each run `runs` conversions at once, each with a word of its own
/// that the dictionary does not know. The inputs differ in their extension only, so that all have
/// one log.
/// Answers how many runs wrote nothing, as a run does when the others keep the log for 5 s.
int ConvertAtOnce(int writers, int runs) {
  // One letter for the writer and one for the run make the word unique: writer 1 in run 2 has
  // "ыывг". There are 20 letters, so neither count may exceed 20.
  const std::string_view letters = "бвгджзклмнпрстфхцчшщ"_cp;
  std::vector<pid_t> children;
  for (int writer = 0; writer < writers; ++writer) {
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string in = Concat("words.", std::to_string(writer));
      std::string out = Concat("out", std::to_string(writer));
      int skipped = 0;
      for (int run = 0; run < runs; ++run) {
        test::PutFile(in, Concat("ыы"_cp, letters.substr(writer, 1), letters.substr(run, 1)));
        // Without this the output of the run before would hide that this one wrote nothing.
        RemoveFile(out);
        char* name = out.data();
        GetCanonicalForm(nullptr, VRK_CANONICAL_FILE_WITH_LOG, 0, VRK_RUSSIAN, in.c_str(), &name);
        skipped += !FileExists(out);
      }
      ::_exit(skipped);
    }
    children.push_back(child);
  }
  int skipped = 0;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed counts as having skipped all its runs. The exit status carries only 8
    // bits, which is enough for the few runs.
    skipped += WIFEXITED(status) ? WEXITSTATUS(status) : runs;
  }
  return skipped;
}

TEST_F(CanonicalForms, GatherTheWordsOfRunsAtOnce) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  test::PutFile("words.log", "");
  constexpr int kWriters = 8, kRuns = 10;
  // A machine under load may keep a run waiting for longer than the wait; it then writes nothing.
  const int skipped = ConvertAtOnce(kWriters, kRuns);
  EXPECT_LT(skipped, kWriters * kRuns / 2);
  const std::string log = test::GetFile("words.log");
  // Each run that wrote adds one line of its own, so with 3 skipped there are 80 - 3 = 77. A run
  // that overwrote the words of another would leave fewer.
  EXPECT_EQ(std::ranges::count(log, '\n'), kWriters * kRuns - skipped);
  for (const std::string& name : ListFolder("")) {
    EXPECT_FALSE(name.starts_with(TemporaryFile::kStagedPrefix)) << name;
  }
}

TEST_F(CanonicalForms, MakeTermsOfFormNames) {
  const struct {
    std::string names;
    size_t max_length;
    std::string terms;
  } cases[] = {
      {"по формам 1-т", 30, " @@SFФОРМА1TIREТ"},
      {"форма 1-2-3-4/5/6; ;-7", 60, " @@SFФОРМА1TIRE2TIRE3-4ЪЪ5/6 @@SF-7"},
      {std::string(25, '1') + ";" + std::string(24, '2') + ";3", 30,
       " @@SF" + std::string(24, '2')},
      {"форма 1-т", 0, ""},
  };
  CanonicText& canonic_text = TheLibrary().canonic_text;
  // A term must stay below the limit: " @@SF" and 25 digits make 30 and are dropped at 30, whereas
  // 24 digits make 29 and fit. In one name the first two hyphens become TIRE and the first slash
  // ЪЪ; later ones stay, as does a leading hyphen.
  for (const auto& [names, max_length, terms] : cases) {
    EXPECT_EQ(ToUtf8(canonic_text.GetCanonicalQuery("ldb", FromUtf8(names), max_length)), terms);
  }
  EXPECT_EQ(canonic_text.GetCanonicalQuery("", "форма кадры"_cp, 30), " @@SFФОРМАКАДРЫ"_cp);
  FreeDictDataDll();
  // The word still comes out in its dictionary form, КАДР, after the release, so a query does not
  // depend on an earlier LoadDictDataDll.
  EXPECT_EQ(canonic_text.GetCanonicalQuery("ldb", "форма кадры"_cp, 30), " @@SFФОРМАКАДР"_cp);
}

TEST_F(CanonicalForms, AreReleasedAtTheEndOnlyAfterASearchUsedThem) {
  ASSERT_EQ(LoadDictDataDll(), VRK_OK);
  VrkEnd();
  // Loading alone does not make VrkEnd release the forms; it takes the query below.
  EXPECT_FALSE(FileExists("canon_2.txt"));
  TheLibrary().canonic_text.GetCanonicalQuery("ldb", "", 30);
  VrkEnd();
  EXPECT_EQ(test::GetFile("canon_2.txt"), "");
}

TEST_F(CanonicalForms, AreRefusedByAnEngineWithoutItsCompanions) {
  const std::string engine = JoinPath(FolderOf(GetProgramPath()), "libvrk_bd.so");
  // The copy is a different file, so the loader maps it as a second engine with its own state, in
  // a folder where no companion lies beside it.
  std::filesystem::copy_file(NativePath(engine), "alone.so");
  void* alone = ::dlopen("./alone.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(alone, nullptr) << ::dlerror();
  // The function is looked up through the handle, since a direct call would reach the engine that
  // the test is linked with.
  const auto load = reinterpret_cast<decltype(&LoadDictDataDll)>(::dlsym(alone, "LoadDictDataDll"));
  EXPECT_EQ(load(), VRK_NO_DICTIONARY);
}

}  // namespace
}  // namespace vrk
