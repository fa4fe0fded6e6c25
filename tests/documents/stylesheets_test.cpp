#include <gmock/gmock.h>

#include "documents/stylesheets/des.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/call_limit.h"
#include "support/installation.h"

namespace vrk {
namespace {

using test::GetFile;
using test::PutFile;
using testing::ElementsAre;
using testing::IsEmpty;

/// One block of a .crx file, made without the code under test.
std::string Block(std::string_view key, std::string_view piece) {
  const std::string encrypted = Des(key, {}).Run(TActionType::Encryption, piece);
  return Concat(BytesOf(static_cast<uint32_t>(encrypted.size())), encrypted);
}

class Stylesheets : public testing::Test {
 protected:
  ~Stylesheets() override {
    Run(VRK_XSLT_UNLOAD, nullptr);
    VrkInit("");
  }

  int32_t Run(int32_t mode, const char* name) { return GetDecryptXslt(mode, name, &text_); }

  test::ScratchFolder scratch_;
  test::CapturedMessages messages_;
  char* text_ = nullptr;
};

TEST_F(Stylesheets, AreWrittenInPiecesUnderTheKeyOfTheirNameAndComeBack) {
  const std::string first(64000, 'a'), second(64000, 'b'), last = "thirteen char";
  PutFile("Page.txt", first + second + last);
  PutFile("Page.out", "someone's");
  test::AgeFile("Page.txt");
  ASSERT_EQ(Run(VRK_XSLT_ENCRYPT, "Page.txt"), VRK_OK);
  EXPECT_TRUE(GetFile("Page.crx") ==
              Block("PvargkP", first) + Block("PvargkP", second) + Block("PvargkP", last));
  EXPECT_EQ(FileTime("Page.crx"), FileTime("Page.txt"));
  EXPECT_EQ(GetFile("Page.out"), "someone's");

  ASSERT_EQ(Run(VRK_XSLT_DECRYPT, "Page.crx"), VRK_OK);
  EXPECT_TRUE(GetFile("Page.xslt") == first + second + last);
  EXPECT_THAT(ListFolder(""), ElementsAre("Page.crx", "Page.out", "Page.txt", "Page.xslt"));
  EXPECT_THAT(messages_.lines(), IsEmpty());
}

TEST_F(Stylesheets, TakeTheirLettersFromTheMainIniFileAndNeverDecryptOntoThemselves) {
  PutFile("main.ini", "[KEYS]\nCipherLetters=QRS");
  VrkInit("main.ini");
  PutFile("ab.XSLT", Block("aQbR.Sa", "text"));
  ASSERT_EQ(Run(VRK_XSLT_DECRYPT, "ab.XSLT"), VRK_OK);
  EXPECT_EQ(GetFile("ab.decry"), "text");
  EXPECT_EQ(GetFile("ab.XSLT"), Block("aQbR.Sa", "text"));
}

TEST_F(Stylesheets, ThatCannotBeEncryptedStayAsTheyAreAndAlone) {
  const std::pair<std::string, std::string> kFiles[] = {
      {"done.CRX", "text"}, {"a.xslt", "text"}, {"empty.xslt", ""}, {"zero.xslt", {"a\0b", 3}}};
  for (const auto& [name, content] : kFiles) {
    const test::CapturedMessages messages;
    PutFile(name, content);
    EXPECT_EQ(Run(VRK_XSLT_ENCRYPT, name.c_str()), VRK_CIPHER_FAILED) << name;
    EXPECT_THAT(messages.lines(),
                ElementsAre("Ошибка шифрования файла " + name, "Ошибка шифрования файла" + name));
    EXPECT_THAT(ListFolder(""), ElementsAre(name));
    EXPECT_EQ(GetFile(name), content);
    RemoveFile(name);
  }
}

TEST_F(Stylesheets, ThatAreCorruptLeaveNeitherOutputNorCacheEntry) {
  const std::string good = Block("bvardkb", "sixteen of them.");
  const std::string kTails[] = {good.substr(0, 12), "\x08", std::string(4, '\0'),
                                Concat(BytesOf(3u), "abc"), Concat(BytesOf(0xFFFFFFF8), good)};
  PutFile("bad.xslt", "earlier");
  for (const std::string& tail : kTails) {
    const test::CapturedMessages messages;
    PutFile("bad.crx", good + tail);
    EXPECT_EQ(Run(VRK_XSLT_DECRYPT, "bad.crx"), VRK_CIPHER_FAILED);
    EXPECT_EQ(Run(VRK_XSLT_LOAD, "."), 0);
    EXPECT_EQ(Run(VRK_XSLT_GET, "bad.xslt"), 0);
    EXPECT_THAT(messages.lines(),
                ElementsAre("Ошибка шифрования файлаbad.crx", "Ошибка расшифровки файла bad.crx"));
    Run(VRK_XSLT_UNLOAD, nullptr);
  }
  EXPECT_THAT(ListFolder(""), ElementsAre("bad.crx", "bad.xslt"));
  EXPECT_EQ(GetFile("bad.xslt"), "earlier");
}

TEST_F(Stylesheets, AreCachedOnceUntilTheCacheIsEmptied) {
  PutFile("xslt/Page.CRX", Block("PvargkP", "first"));
  PutFile("xslt/blank.crx", Block("bvlrakb", {"\0", 1}));
  PutFile("xslt/empty.crx", "");
  PutFile("xslt/folder.crx/other.crx", Block("ovtrhko", "other"));
  EXPECT_EQ(Run(VRK_XSLT_GET, "page.xslt"), 0);
  EXPECT_EQ(Run(VRK_XSLT_LOAD, "xslt"), 2);

  PutFile("xslt/Page.CRX", Block("PvargkP", "the second"));
  VrkEnd();
  EXPECT_EQ(Run(VRK_XSLT_LOAD, "xslt"), 0);
  EXPECT_EQ(Run(VRK_XSLT_GET, "PAGE.XSLT"), 5);
  EXPECT_STREQ(text_, "first");
  EXPECT_EQ(Run(VRK_XSLT_GET, "blank.xslt"), VRK_FAILED);
  EXPECT_EQ(text_, nullptr);
  EXPECT_EQ(Run(5, "xslt"), 0);

  EXPECT_EQ(Run(VRK_XSLT_UNLOAD, nullptr), VRK_OK);
  EXPECT_EQ(Run(VRK_XSLT_GET, "page.xslt"), 0);
  RemoveFile("xslt/empty.crx");
  EXPECT_EQ(Run(VRK_XSLT_LOAD, "xslt"), 2);
  EXPECT_EQ(Run(VRK_XSLT_GET, "page.xslt"), 10);
  EXPECT_THAT(messages_.lines(), ElementsAre("Ошибка чтения из файлаempty.crx",
                                             "Ошибка получения из памяти файлаblank.xslt",
                                             "Неверно задан входной режим для GetTransCry"));
}

TEST_F(Stylesheets, ThatAreHugeAreRefusedUnreadAndLeftAsTheyAre) {
  PutFile("Page.txt", "text");
  PutFile("xslt/Page.crx", Block("PvargkP", "text"));
  PutFile("xslt/good.crx", Block("gvorokg", "good"));
  for (const char* path : {"Page.txt", "xslt/Page.crx"})
    test::ResizeFile(path, test::kHugeFileSize);
  const long memory = test::PeakMemoryKb();
  EXPECT_EQ(Run(VRK_XSLT_ENCRYPT, "Page.txt"), VRK_CIPHER_FAILED);
  EXPECT_EQ(Run(VRK_XSLT_DECRYPT, "xslt/Page.crx"), VRK_CIPHER_FAILED);
  EXPECT_EQ(Run(VRK_XSLT_LOAD, "xslt"), 1);
  EXPECT_EQ(Run(VRK_XSLT_GET, "good.xslt"), 4);
  EXPECT_LT(test::PeakMemoryKb() - memory, test::kCallMemoryLimitKb);
  EXPECT_THAT(messages_.lines(),
              ElementsAre("Ошибка шифрования файла Page.txt", "Ошибка шифрования файлаPage.txt",
                          "Ошибка шифрования файлаxslt/Page.crx",
                          "Ошибка выделения памяти в функции DecryptFileInMem"));
  EXPECT_THAT(ListFolder(""), ElementsAre("Page.txt", "xslt"));
  EXPECT_THAT(ListFolder("xslt"), ElementsAre("Page.crx", "good.crx"));
  EXPECT_EQ(FileSize("Page.txt"), test::kHugeFileSize);
  EXPECT_EQ(FileSize("xslt/Page.crx"), test::kHugeFileSize);
}

TEST_F(Stylesheets, BeyondTheCachesSizeAreSkippedSilently) {
  for (int i = 0; i < 300; ++i) PutFile("aaa" + ZeroPadded(i, 3) + ".crx", Block("avaraka", "x"));
  EXPECT_EQ(Run(VRK_XSLT_LOAD, "."), 256);
  EXPECT_EQ(Run(VRK_XSLT_GET, "aaa255.xslt"), 1);
  EXPECT_EQ(Run(VRK_XSLT_GET, "aaa256.xslt"), 0);
  EXPECT_THAT(messages_.lines(), IsEmpty());
}

}  // namespace
}  // namespace vrk
