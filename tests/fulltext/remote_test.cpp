// Indexes on a full-text server, chosen by configbd.ini beside the host program.
#include "engine/field_index.h"
#include "fulltext/host.h"
#include "platform/module.h"
#include "platform/path.h"
#include "support/text_server.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void ChooseServer(std::string_view address) {
  PutFile(JoinPath(FolderOf(GetProgramPath()), "configbd.ini"),
          Concat("[INDEX]\nTypeConnect=1\n[SERVER_QEV_IP]\nIP=", address));
}

NumberList Numbered(std::string_view number, int32_t window) {
  return Records(TextQuery(&ZAPROS1::Num_pr, number, window));
}

Code CountNumbers(uint32_t& count) {
  return VrkGetCountWd(Words("*").data(), nullptr, &count, "Num_pr");
}

TEST(RemoteIndexes, AreAskedFirstAndTheLocalOnesWhenTheServerHasGone) {
  if (RerunAs("client")) return;
  // The two installations differ, so that an answer shows where it came from.
  Installation served{Db(5, {"Num_pr: 77"}), Db(0, {"Num_pr: 1", "Num_pr: 77"})};
  std::optional<TextServer> server(std::in_place,
                                   std::vector{TextIndexName(served.Paths(5).base, "id8"),
                                               TextIndexName(served.Paths(0).base, "id8")});
  Installation site{Db(0, {"Num_pr: 77", "Num_pr: 77"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_THAT(Numbered("77", 0), ElementsAre(2));
  EXPECT_THAT(Numbered("7*", -1), ElementsAre(2));
  uint32_t count = 0;
  ASSERT_EQ(VrkOpenWd("Num_pr", Numbers({0})), VRK_OK);
  EXPECT_EQ(CountNumbers(count), VRK_OK);
  EXPECT_EQ(count, 2);

  server.reset();
  EXPECT_EQ(CountNumbers(count), VRK_INDEX_MISSING);
  EXPECT_THAT(Numbered("77", 0), ElementsAre(1, 2));
}

TEST(RemoteIndexes, AnUnusableAddressIsShownAndLeadsToTheLocalOnes) {
  if (RerunAs("client")) return;
  Installation site{Db(0, {"Num_pr: 77"})};
  const CapturedMessages messages;
  for (const std::string& address : {std::string(), std::string(64, '1')}) {
    ChooseServer(address);
    ASSERT_EQ(site.Open(), VRK_OK);
    EXPECT_THAT(Numbered("77", 0), ElementsAre(1));
  }
  EXPECT_THAT(messages.lines(), ElementsAre(HasSubstr("Не задан IP"), HasSubstr("длина IP")));
}

}  // namespace
}  // namespace vrk::test
