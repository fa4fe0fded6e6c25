// A full-text server that fails in the ways a network does: in mid-answer, slowly, or not found.
#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "engine/field_index.h"
#include "fulltext/host.h"
#include "fulltext/server_host.h"
#include "support/server_proxy.h"
#include "support/text_server.h"

namespace {

/// A name that the resolver never answers for, as when its server is out of reach.
constexpr std::string_view kUnansweredName = "unanswered.server.test";
std::atomic<int> unanswered_lookups = 0;

}  // namespace

/// Stands in for the C library's resolver in this program, to leave one name unanswered.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** found) noexcept {
  const bool numeric = hints && (hints->ai_flags & AI_NUMERICHOST);  // answered without a resolver
  if (node && node == kUnansweredName && !numeric) {
    ++unanswered_lookups;
    std::this_thread::sleep_for(std::chrono::seconds(10));
    return EAI_AGAIN;
  }
  static const auto resolve =
      reinterpret_cast<decltype(&getaddrinfo)>(::dlsym(RTLD_NEXT, "getaddrinfo"));
  return resolve(node, service, hints, found);
}

namespace vrk::test {
namespace {

using testing::ElementsAreArray;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;
using Kind = ProxyFault::Kind;

/// Where the real server listens when a proxy stands in its place.
constexpr uint16_t kBehindProxy = kTextServerPort + 1;

/// The act number that every fixture searches for.
constexpr std::string_view kNumber = "88";

/// Databases 0, 2 and 7 on the server, each with the number in its second record, and on this
/// machine, with the number in both records: an answer shows where it came from.
const NumberList kDatabases = {0, 2, 7};

Installation Served() {
  return {Db(0, {"Num_pr: 1", "Num_pr: 88"}), Db(2, {"Num_pr: 1", "Num_pr: 88"}),
          Db(7, {"Num_pr: 1", "Num_pr: 88"})};
}

Installation Local() {
  return {Db(0, {"Num_pr: 88", "Num_pr: 88"}), Db(2, {"Num_pr: 88", "Num_pr: 88"}),
          Db(7, {"Num_pr: 88", "Num_pr: 88"})};
}

std::vector<std::string> ServedIndexes(const Installation& served) {
  std::vector<std::string> names;
  for (const uint16_t number : kDatabases) {
    names.push_back(TextIndexName(served.Paths(number).base, "id8"));
  }
  return names;
}

/// The served installation's indexes on a server of this machine, reached straight, and the local
/// installation that is to ask it.
struct ServedSite {
  ServedSite() { ChooseServer(OwnLoopbackAddress()); }

  const Installation served = Served();
  const TextServer server{ServedIndexes(served)};
  const Installation site = Local();
};

DocumentList Found(const std::vector<std::pair<uint16_t, uint32_t>>& documents) {
  DocumentList list;
  for (const auto& [database, record] : documents) list.push_back(ENRec{database, record});
  return list;
}

const DocumentList kFromServer = Found({{0, 2}, {2, 2}, {7, 2}});
const DocumentList kFromHere = Found({{0, 1}, {0, 2}, {2, 1}, {2, 2}, {7, 1}, {7, 2}});

Result<DocumentList> AskNumber(const NumberList& databases = kDatabases) {
  return Ask(TextQuery(&ZAPROS1::Num_pr, kNumber, 0), databases);
}

std::ptrdiff_t ThreadsOfThisProcess() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// How many of the server's bytes one search of kNumber passes on one connection.
size_t BytesOfASearch(const Installation& served) {
  const TextServer server(ServedIndexes(served), kBehindProxy);
  const ServerProxy proxy(kBehindProxy, {});
  const Installation site = Local();
  ChooseServer(OwnLoopbackAddress());
  EXPECT_EQ(site.Open(), VRK_OK);
  EXPECT_THAT(AskNumber({0}).value, ElementsAreArray(Found({{0, 2}})));
  return proxy.most_passed();
}

/// A server that stops or hangs up in the middle of an answer is one that does not answer: one
/// wait, the local index answers, and the server rests. The faults come in the greeting, in the
/// opening of the index and in the search.
/// Searches for the act number while StopP comes 300 ms in, which must end the search at once
/// with VRK_CANCELLED; answers how many hits came all the same.
uint32_t SearchStoppedAfter300Ms() {
  Stopper stopper(milliseconds(300));
  ZAPROS1 query = TextQuery(&ZAPROS1::Num_pr, kNumber, 0);
  Schala hits;
  EXPECT_EQ(VrkSearchBd_One(&query, nullptr, &hits), VRK_CANCELLED);
  EXPECT_LT(stopper.Delay(), milliseconds(500));
  return hits.count;
}

TEST(ServerFaults, AServerThatFailsInMidAnswerCostsOneWaitAndThenRests) {
  if (RerunAs("client")) return;
  const Installation served = Served();
  const size_t search = BytesOfASearch(served);
  ASSERT_GT(search, 100);
  for (const size_t bytes : {size_t{20}, search / 2 + 2, search - 10}) {
    for (const Kind kind : {Kind::kStallAfter, Kind::kCloseAfter}) {
      SCOPED_TRACE(testing::Message() << (kind == Kind::kStallAfter ? "stall" : "close")
                                      << " after " << bytes << " of " << search << " bytes");
      const TextServer server(ServedIndexes(served), kBehindProxy);
      const ServerProxy proxy(kBehindProxy, {.kind = kind, .bytes = bytes});
      const Installation site = Local();
      ChooseServer(OwnLoopbackAddress(), milliseconds(300));
      ASSERT_EQ(site.Open(), VRK_OK);

      const Clock::time_point start = Clock::now();
      const Result<DocumentList> alone = AskNumber({0});
      EXPECT_EQ(alone.code, VRK_OK);
      EXPECT_THAT(alone.value, ElementsAreArray(Found({{0, 1}, {0, 2}})));
      const int connections = proxy.connections();
      for (int i = 0; i < 3; ++i) {
        const Result<DocumentList> all = AskNumber();
        EXPECT_EQ(all.code, VRK_OK);
        EXPECT_THAT(all.value, ElementsAreArray(kFromHere));
      }
      EXPECT_LT(SecondsSince(start), 1.5);
      EXPECT_EQ(proxy.connections(), connections) << "the server rests";
    }
  }
}

/// StopP ends a wait in the middle of the library's talk with the server, however it is kept.
TEST(ServerFaults, StopPEndsAWaitInsideTheLibrary) {
  if (RerunAs("client")) return;
  const Installation served = Served();
  const size_t search = BytesOfASearch(served);
  for (const ProxyFault fault : {ProxyFault{.kind = Kind::kStallAfter, .bytes = 20},
                                 ProxyFault{.kind = Kind::kStallAfter, .bytes = search / 2 + 2},
                                 ProxyFault{.kind = Kind::kStallAfter, .bytes = search - 10},
                                 ProxyFault{.kind = Kind::kByteASecond}}) {
    SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault.kind) << " after "
                                    << fault.bytes << " bytes");
    const TextServer server(ServedIndexes(served), kBehindProxy);
    const ServerProxy proxy(kBehindProxy, fault);
    const Installation site = Local();
    ChooseServer(OwnLoopbackAddress(), seconds(20));
    ASSERT_EQ(site.Open(), VRK_OK);

    EXPECT_EQ(SearchStoppedAfter300Ms(), 0u);
  }
}

/// A server on the local network greets within milliseconds: one that is silent costs a second,
/// or the wait that configbd.ini sets, and then rests.
TEST(ServerFaults, ASilentServerCostsOneSecondOrTheWaitThatIsSet) {
  if (RerunAs("client")) return;
  struct Case {
    std::optional<milliseconds> wait;
    double at_least, at_most;
  };
  // A wait of 0 would be none at all to the library: it leaves the default.
  for (const Case& c : {Case{std::nullopt, 0.8, 1.6}, Case{milliseconds(200), 0.15, 0.8},
                        Case{milliseconds(0), 0.8, 1.6}}) {
    SCOPED_TRACE(c.wait ? std::to_string(c.wait->count()) : "no wait set");
    const Installation site = Local();
    ChooseServer(OwnLoopbackAddress(), c.wait);
    ASSERT_EQ(site.Open(), VRK_OK);
    const SilentServer silent;

    const Clock::time_point start = Clock::now();
    EXPECT_THAT(AskNumber({0}).value, ElementsAreArray(Found({{0, 1}, {0, 2}})));
    const double took = SecondsSince(start);
    EXPECT_GE(took, c.at_least);
    EXPECT_LE(took, c.at_most);
    EXPECT_THAT(AskNumber().value, ElementsAreArray(kFromHere));
    EXPECT_EQ(silent.accepted(), 1);
  }
}

/// A slow server that does not hold one index answers for those that it holds.
TEST(ServerFaults, AnIndexThatASlowServerLacksFallsBackAloneAndTheServerAnswersForTheRest) {
  if (RerunAs("client")) return;
  const Installation served = Served();
  const TextServer server(ServedIndexes(served), kBehindProxy);
  const ServerProxy proxy(kBehindProxy,
                          {.kind = Kind::kDelayEachConnection, .delay = milliseconds(300)});
  Installation site{Db(0, {"Num_pr: 88", "Num_pr: 88"}), Db(9, {"Num_pr: 88"})};
  ChooseServer(OwnLoopbackAddress());
  ASSERT_EQ(site.Open(), VRK_OK);

  EXPECT_THAT(AskNumber({9}).value, ElementsAreArray(Found({{9, 1}})));
  EXPECT_THAT(AskNumber({0}).value, ElementsAreArray(Found({{0, 2}})));
  EXPECT_THAT(AskNumber({9, 0}).value, ElementsAreArray(Found({{9, 1}, {0, 2}})));
}

/// A server named by a name that the resolver does not answer for is a silent one.
TEST(ServerFaults, ANameThatIsNotLookedUpCostsOneWaitAndThenRests) {
  if (RerunAs("client")) return;
  const Installation site = Local();
  ChooseServer(kUnansweredName, milliseconds(300));
  ASSERT_EQ(site.Open(), VRK_OK);

  const Clock::time_point start = Clock::now();
  EXPECT_THAT(AskNumber({0}).value, ElementsAreArray(Found({{0, 1}, {0, 2}})));
  EXPECT_LT(SecondsSince(start), 1.5);
  EXPECT_THAT(AskNumber().value, ElementsAreArray(kFromHere));
  EXPECT_LT(SecondsSince(start), 1.5);
  EXPECT_EQ(unanswered_lookups, 1) << "the server rests";
}

TEST(ServerFaults, StopPEndsANameLookUp) {
  if (RerunAs("client")) return;
  const Installation site = Local();
  ChooseServer(kUnansweredName, seconds(20));
  ASSERT_EQ(site.Open(), VRK_OK);

  SearchStoppedAfter300Ms();
}

/// A StopP that came after the last search ended stops nothing later: the dictionary still opens
/// the server's index, and the server does not rest.
TEST(ServerFaults, AStopBetweenCallsLeavesTheServerToTheNextDictionary) {
  if (RerunAs("client")) return;
  const ServedSite served;
  const Installation& site = served.site;
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_THAT(AskNumber({0}).value, ElementsAreArray(Found({{0, 2}})));
  StopP();
  EXPECT_EQ(VrkOpenWd("Num_pr", Numbers({0})), VRK_OK);
  EXPECT_THAT(AskNumber().value, ElementsAreArray(kFromServer));
}

/// A host may unload the engine after VrkEnd, so no thread of it runs on; a search after the next
/// opening reaches the server again.
TEST(ServerFaults, VrkEndLeavesNoThreadOfTheEngineRunning) {
  if (RerunAs("client")) return;
  const ServedSite served;
  const Installation& site = served.site;
  const std::ptrdiff_t threads = ThreadsOfThisProcess();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(site.Open(), VRK_OK);
    EXPECT_THAT(AskNumber().value, ElementsAreArray(kFromServer));
    EXPECT_GT(ThreadsOfThisProcess(), threads) << "the way to the server keeps a thread";
    EXPECT_EQ(VrkEnd(), VRK_OK);
    EXPECT_EQ(ThreadsOfThisProcess(), threads);
  }
}

}  // namespace
}  // namespace vrk::test
