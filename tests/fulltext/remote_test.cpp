// Indexes on a full-text server, chosen by configbd.ini beside the host program.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/field_index.h"
#include "fulltext/host.h"
#include "fulltext/server_host.h"
#include "fulltext/server_link.h"
#include "platform/module.h"
#include "platform/path.h"
#include "query/asking.h"
#include "support/text_server.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// Expects the search to succeed, as Records does, so a server that fails must be made up for by
// the local index and not reported.
NumberList Numbered(std::string_view number, int32_t window) {
  return Records(TextQuery(&ZAPROS1::Num_pr, number, window));
}

// Hands the code back unchecked, because a test also needs the case in which the count fails.
Code CountNumbers(uint32_t& count) {
  return VrkGetCountWd(Words("*").data(), nullptr, &count, "Num_pr");
}

TEST(RemoteIndexes, AreAskedFirstAndTheLocalOnesWhenTheServerHasGone) {
  if (RerunAs("client")) return;
  // The two installations differ, so that an answer shows where it came from.
  Installation served{Db(5, {"Num_pr: 77"}), Db(0, {"Num_pr: 1", "Num_pr: 77"})};
  // The index of database 5 is listed first. Its only match is record 1, so taking the first index
  // instead of the one asked for would show in the answer.
  std::optional<TextServer> server(std::in_place,
                                   std::vector{TextIndexName(served.Paths(5).base, "id8"),
                                               TextIndexName(served.Paths(0).base, "id8")});
  // Here both records match 77, while on the server only record 2 of database 0 does. An answer of
  // 2 thus comes from the server, and 1 and 2 from the local index.
  Installation site{Db(0, {"Num_pr: 77", "Num_pr: 77"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_THAT(Numbered("77", 0), ElementsAre(2));
  EXPECT_THAT(Numbered("7*", -1), ElementsAre(2));
  uint32_t count = 0;
  ASSERT_EQ(VrkOpenWd("Num_pr", Numbers({0})), VRK_OK);
  EXPECT_EQ(CountNumbers(count), VRK_OK);
  // The served index holds the two words 1 and 77, the local one only 77, so this count too shows
  // that the server was asked.
  EXPECT_EQ(count, 2);

  server.reset();
  // The open dictionary does not change over to the local index when its server goes, whereas a
  // search does, as the next line shows.
  EXPECT_EQ(CountNumbers(count), VRK_INDEX_MISSING);
  EXPECT_THAT(Numbered("77", 0), ElementsAre(1, 2));
}

TEST(RemoteIndexes, AnUnusableAddressIsShownAndLeadsToTheLocalOnes) {
  if (RerunAs("client")) return;
  Installation site{Db(0, {"Num_pr: 77"})};
  const CapturedMessages messages;
  // One address is empty and the other has 64 characters. Each opening shows one message, and the
  // search then finds the local record.
  for (const std::string& address : {std::string(), std::string(64, '1')}) {
    ChooseServer(address);
    ASSERT_EQ(site.Open(), VRK_OK);
    EXPECT_THAT(Numbered("77", 0), ElementsAre(1));
  }
  EXPECT_THAT(messages.lines(), ElementsAre(HasSubstr("Не задан IP"), HasSubstr("длина IP")));
}

/// The free-text search for an act number, which the front end makes a few searches of.
Result<DocumentList> AskForNumber(std::string_view number) {
  // The number is given both as the typed text and as a recognised number. The code is returned
  // unchecked, since callers may only care about the documents or the time taken.
  ZAPROS1 query = Query({.typed = number, .numbers = number});
  SchalaE hits;
  const Code code = VrkSearchBd_AndSort(&query, Numbers({0}), nullptr, &hits, kByDate, 0);
  return {code, ToVector(hits)};
}

TEST(RemoteIndexes, ASilentServerCostsOneWaitAndThenRests) {
  if (RerunAs("client")) return;
  Installation site{Db(0, {"Num_pr: 77", "Num_pr: 77"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);

  // With nothing listening the server is found down at once, every time.
  for (int i = 0; i < 3; ++i) {
    // A refused connection comes back at once, so each of the three searches stays under a second.
    // Being found down starts no rest either: the silent server below is still tried.
    const Clock::time_point start = Clock::now();
    EXPECT_THAT(Numbered("77", 0), ElementsAre(1, 2));
    EXPECT_LT(Clock::now() - start, seconds(1));
  }

  // This server accepts a connection but gives no answer, so only the limit on waiting ends the
  // first search. It takes the place at the address where nothing was listening before.
  const SilentServer silent;
  const Clock::time_point start = Clock::now();
  EXPECT_THAT(Numbered("77", 0), ElementsAre(1, 2));
  EXPECT_EQ(AskForNumber("77").value.size(), 2);
  EXPECT_THAT(Numbered("7*", -1), ElementsAre(1, 2));
  // The limit covers all the searches since the silent server appeared, including the several that
  // AskForNumber makes. It would be hard to keep if each of them waited anew.
  EXPECT_LT(Clock::now() - start, seconds(10));
  EXPECT_EQ(silent.accepted(), 1) << "only the first search waited for the server";
}

TEST(ServerLink, TriesASilentServerAgainAfterItsRest) {
  // The link reads the time from this variable, so the test can let a rest pass without sleeping.
  // It is declared before the link, whose clock refers to it.
  ServerLink::Clock::time_point now;
  const CancelFlag cancel;
  ServerLink link(cancel, [&] { return now; });
  const ServerChoice address{OwnLoopbackAddress(), IndexConfig::kServerWait};
  std::optional<SilentServer> silent(std::in_place);
  EXPECT_FALSE(link.Open(address, "Num_pr0"));
  // One second before the end of the rest the server is left alone, and the count of connections
  // stays at 1. At exactly the full rest it is tried again and the count becomes 2.
  now += kSilentServerRest - seconds(1);
  EXPECT_FALSE(link.Open(address, "Num_pr0"));
  EXPECT_EQ(silent->accepted(), 1);
  now += seconds(1);
  EXPECT_FALSE(link.Open(address, "Num_pr0"));
  EXPECT_EQ(silent->accepted(), 2);

  // The silent server has to go first, since the real one is to answer at the same address.
  silent.reset();
  Installation served{Db(0, {"Num_pr: 77"})};
  const TextServer server({TextIndexName(served.Paths(0).base, "id8")});
  EXPECT_FALSE(link.Open(address, "Num_pr0")) << "the silent server's rest has only begun";
  // The rest is counted from the second failed attempt, so it takes another full one before the
  // real server is tried.
  now += kSilentServerRest;
  EXPECT_TRUE(link.Open(address, "Num_pr0"));
}

/// Stops once `silent` keeps a search waiting.
Stopper StopperFor(const SilentServer& silent) {
  // The condition refers to the server, which must therefore outlive the stopper; the tests
  // declare the server first.
  return Stopper([&silent] { return silent.accepted() > 0; });
}

TEST(RemoteIndexes, StopPEndsTheWaitForASilentServer) {
  if (RerunAs("client")) return;
  Installation site{Db(0, {"Num_pr: 77"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);
  const SilentServer silent;

  // Created before the search, because the search blocks this thread until the stop arrives.
  Stopper stopper = StopperFor(silent);
  ZAPROS1 query = TextQuery(&ZAPROS1::Num_pr, "77", 0);
  Schala hits;
  EXPECT_EQ(VrkSearchBd_One(&query, nullptr, &hits), VRK_CANCELLED);
  EXPECT_EQ(hits.count, 0);
  EXPECT_LT(stopper.Delay(), seconds(1));
  ASSERT_EQ(silent.accepted(), 1);

  // The server rests now, and the search has the local index.
  EXPECT_THAT(Numbered("77", 0), ElementsAre(1));
  // Still a single connection: the cancelled wait has put the server to rest, and the second
  // search did not try it.
  EXPECT_EQ(silent.accepted(), 1);
}

TEST(RemoteIndexes, StopPEndsTheWaitOfAFreeTextSearch) {
  if (RerunAs("client")) return;
  Installation site{Db(0, {"Num_pr: 77", "Num_pr: 77"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);
  const SilentServer silent;

  Stopper stopper = StopperFor(silent);
  static_cast<void>(AskForNumber("77"));  // the code is that of the front end's last search
  EXPECT_LT(stopper.Delay(), seconds(1));
  // The front end makes several searches, and those after the stopped one must not wait for the
  // server again.
  EXPECT_EQ(silent.accepted(), 1);
}

/// The word dictionary keeps the index that it opened on the server, and the server stops answering
/// afterwards: it is found silent or down as when nothing was kept, and the local index answers.
TEST(RemoteIndexes, AKeptIndexOfAServerThatStoppedAnsweringCostsOneWait) {
  if (RerunAs("client")) return;
  enum class Fault { kFrozen, kKilled };
  // Servers and installations are built anew for each fault, so that no rest or kept index carries
  // over from one to the other.
  for (const Fault fault : {Fault::kFrozen, Fault::kKilled}) {
    Installation served{Db(0, {"Num_pr: 1", "Num_pr: 77"})};
    std::optional<TextServer> server(std::in_place,
                                     std::vector{TextIndexName(served.Paths(0).base, "id8")});
    Installation site{Db(0, {"Num_pr: 77", "Num_pr: 77"})};
    ChooseServer(OwnLoopbackAddress());
    ASSERT_EQ(site.Open(), VRK_OK);
    ASSERT_EQ(VrkOpenWd("Num_pr", Numbers({0})), VRK_OK);
    // Only record 2 matches on the server, so this shows that the server was in use before the
    // fault.
    EXPECT_THAT(Numbered("77", 0), ElementsAre(2));

    // A frozen server is silent and costs a wait, while a destroyed one is found down at once.
    // That is why the limits below are 5 seconds and 1 second for the three searches together.
    fault == Fault::kFrozen ? server->Freeze() : server.reset();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Numbered("77", 0), ElementsAre(1, 2)) << i;
    EXPECT_LT(Clock::now() - start, fault == Fault::kFrozen ? seconds(5) : seconds(1));
  }
}

TEST(RemoteIndexes, StopPEndsTheWaitForAKeptIndexOfASilentServer) {
  if (RerunAs("client")) return;
  Installation served{Db(0, {"Num_pr: 77"})};
  const TextServer server({TextIndexName(served.Paths(0).base, "id8")});
  Installation site{Db(0, {"Num_pr: 77"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);
  // This opens the index on the server while it still answers, so that the search below meets a
  // kept index and not a new connection.
  ASSERT_EQ(VrkOpenWd("Num_pr", Numbers({0})), VRK_OK);
  server.Freeze();

  const Clock::time_point frozen = Clock::now();
  // The condition goes by time, because the connection was made before the freeze and cannot
  // signal that a search is waiting. After 300 milliseconds the search should be in its wait.
  Stopper stopper([frozen] { return Clock::now() - frozen > std::chrono::milliseconds(300); });
  ZAPROS1 query = TextQuery(&ZAPROS1::Num_pr, "77", 0);
  Schala hits;
  // This code also proves that the stop came during the wait: a search that had already gone over
  // to the local index would have succeeded.
  EXPECT_EQ(VrkSearchBd_One(&query, nullptr, &hits), VRK_CANCELLED);
  EXPECT_LT(stopper.Delay(), seconds(1));
  EXPECT_THAT(Numbered("77", 0), ElementsAre(1));
}

}  // namespace
}  // namespace vrk::test
