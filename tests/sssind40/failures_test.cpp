// Stopping, damaged files, servers that fail, and misused reference counts.
#include <signal.h>

#include <chrono>
#include <thread>

#include "support/installation.h"
#include "support/process_io.h"
#include "support/text_indexes.h"
#include "support/text_server.h"

namespace vrk::test {
namespace {

using namespace std::chrono_literals;

// Provokes failures and checks that each is reported as a status, a null index or an exception,
// and that work can go on afterwards. The local tests damage or rewrite files beneath an index
// that stays open, and also open the files anew, because the two take different paths to the same
// data. The memory test counts progress reports to tell a real search from a remembered answer.
// The server tests replace, remove or freeze the server behind a client, and the last test checks
// the reference counts that the progress objects rely on.
class StopAfter final : public IPercentOutputCpp {
 public:
  explicit StopAfter(int calls) : calls_left_(calls) {}
  // True is returned exactly once. With 2, the first two reports return false and the third true;
  // the counter then goes below zero and later reports return false again, so the search itself
  // must hold on to the stop.
  bool Progress(int32_t) override { return calls_left_-- == 0; }

 private:
  int calls_left_;
};

TEST(TextIndexFailures, AStopAtAnyMomentIsReportedAndLeavesTheIndexUsable) {
  const ScratchFolder folder;
  const TextIndex index = MakeIndex("index", {"a1 a2 b1", "a3 b2 a4"});
  // Each round lets one more report pass before the stop, so every report gets its turn as the
  // stopping point. The loop ends when a search finishes before its stop comes.
  for (int calls = 0;; ++calls) {
    const x_IUnknownHandler<IPercentOutputCpp> progress(new StopAfter(calls));
    const auto answer = Search(index, "a* a1 $1", progress.get());
    if (answer.object) {
      EXPECT_GT(calls, 4) << "once for each word that the wildcard meets";
      EXPECT_EQ(answer.object->HitCount(), 1);
      break;
    }
    ASSERT_EQ(answer.status, TextStatus::kStopped);
  }
}

TEST(TextIndexFailures, DamageToAnyFileFailsUntilItIsMended) {
  const ScratchFolder folder;
  // This index stays open through all the damage below, to be compared with fresh openings.
  const TextIndex kept = MakeIndex("index", {"a1", "a2"});
  EXPECT_FALSE(OpenLocalTextIndex("other", 1));
  const auto reopened = [] { return Hits(OpenLocalTextIndex("index", 1), "a2"); };

  for (const std::string path : {"index.ti0", "index.ti1", "index.ti2"}) {
    const std::string sound = GetFile(path);
    // The step gives about a hundred offsets at most: a file of 1000 bytes is probed every 11
    // bytes, at 91 places.
    for (size_t at = 0; at < sound.size(); at += 1 + sound.size() / 100) {
      // The sound bytes are put back before the bit is flipped, so damage never piles up and each
      // round tests a single wrong bit.
      EditFile(path, [&](std::string& bytes) { (bytes = sound)[at] ^= 0x10; });
      ASSERT_EQ(reopened(), std::nullopt) << path << " at " << at;
    }
    for (const std::string& bytes : {std::string(), sound.substr(1), sound + "x"}) {
      PutFile(path, bytes);
      EXPECT_EQ(reopened(), std::nullopt) << path;
    }
    // The mended file must open again, which shows that the earlier refusals are not remembered.
    PutFile(path, sound);
    EXPECT_EQ(reopened(), Ids{2});
  }

  // By now the check of the file is remembered; a change that keeps size and date must still show.
  std::this_thread::sleep_for(100ms);
  // Both words have five letters, so the file keeps its size.
  PatchFile("index.ti1", GetFile("index.ti1").find("index"), "other");
  EXPECT_EQ(reopened(), std::nullopt);
  PatchFile("index.ti1", GetFile("index.ti1").find("other"), "index");
  // The result is fetched while the files are whole, so that the damage comes between the search
  // and the reading of its positions.
  const auto result = Search(kept, "a2").object;
  ASSERT_TRUE(result);
  PatchFile("index.ti0", 5000, "damage");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(reopened(), std::nullopt);
  EXPECT_EQ(Search(kept, "a2").status, TextStatus::kFailed);
  EXPECT_EQ(kept->AllWords().status, TextStatus::kFailed);
  EXPECT_EQ(result->Positions(0, {}), std::nullopt);

  // Writing the index anew also revives the one kept open: it now finds the word in document 1,
  // where before it was in document 2.
  MakeIndex("index", {"a2"});
  EXPECT_EQ(Hits(kept, "a2"), Ids{1});
}

TEST(TextIndexFailures, AKeptIndexForgetsWhatItLookedUpOnceItIsWrittenAnew) {
  const ScratchFolder folder;
  const TextIndex kept = MakeIndex("index", {"a1 a2", "a2"});
  std::this_thread::sleep_for(100ms);  // Only then is the store trusted to stay.
  // An empty answer is asked for first, since a remembered "nothing" would hide the documents that
  // gain the word below.
  EXPECT_EQ(Hits(kept, "b1"), Ids{});
  EXPECT_EQ(Hits(kept, "a2 $0"), (Ids{1, 2}));
  MakeIndex("index", {"b1", "a1 b1 a2"});
  EXPECT_EQ(Hits(kept, "b1"), (Ids{1, 2}));
  EXPECT_EQ(Hits(kept, "a2 $0"), Ids{2});
}

/// Counts progress reports. A search answered from memory makes none.
class CountingProgress final : public IPercentOutputCpp {
 public:
  bool Progress(int32_t) override {
    ++calls;
    return false;
  }

  int calls = 0;
};

/// Whether the search of `text` reported progress, so was not answered from memory.
bool SearchedAfresh(const TextIndex& index, const std::string& text, size_t hits) {
  const auto request = index->Prepare(text, nullptr).object;
  // Each call has its own counter, so a count above zero can only come from this search.
  const x_IUnknownHandler<CountingProgress> progress(new CountingProgress);
  const auto result = request->Search(progress.get()).object;
  EXPECT_TRUE(result && result->HitCount() == hits) << text.substr(0, 20);
  return progress->calls > 0;
}

TEST(TextIndexMemory, RememberedAnswersOfAllIndexesTogetherStayWithinTheirBudget) {
  const ScratchFolder folder;
  struct Case {
    const char* name;
    const char* what;
    size_t documents;  ///< each of them a hit of every text
    size_t openings;   ///< of the same files, each with its own connection
    size_t texts;
    size_t padding;  ///< blanks at the end of each text
  };
  // The answers of each case take about twice the budget of 32 MB.
  const Case cases[] = {{"long", "long texts that find little", 1, 1, 1000, 64 << 10},
                        {"hits", "many hits in two openings", 20'000, 2, 400, 0}};
  // The long texts come to 1000 times 64 KB, about 64 MB of keys; the other case comes to 2 times
  // 400 times 20,000, or 16 million hits.
  for (const Case& c : cases) {
    MakeIndex(c.name, std::vector<std::string>(c.documents, "a1"));
    std::this_thread::sleep_for(100ms);  // Only then is the store trusted to stay.
    std::vector<TextIndex> indexes;
    for (size_t i = 0; i < c.openings; ++i) indexes.push_back(OpenLocalTextIndex(c.name, 1));
    std::vector<std::string> texts;
    for (size_t i = 0; i < c.texts; ++i) {
      // The window number makes each text a different one, yet with a single word it leaves the
      // hits the same.
      texts.push_back(Concat("a1 $", std::to_string(i), std::string(c.padding, ' ')));
    }

    // The second opening is asked the same texts as the first and must still search each of them,
    // so answers are not shared between openings.
    for (const TextIndex& index : indexes) {
      for (const std::string& text : texts) EXPECT_TRUE(SearchedAfresh(index, text, c.documents));
    }
    EXPECT_FALSE(SearchedAfresh(indexes.back(), texts.back(), c.documents))
        << c.what << ": the last answer is remembered";
    size_t afresh = 0;
    for (const TextIndex& index : indexes) {
      // How many answers survive is left open; one repeated search is enough to show that some
      // were dropped.
      for (const std::string& text : texts) afresh += SearchedAfresh(index, text, c.documents);
    }
    EXPECT_GT(afresh, 0) << c.what << ": not all answers fit the budget";
  }
}

/// How often this process has called write(2), which is how requests go to a server.
size_t WriteCalls() { return ProcessIoCount("syscw:"); }

TEST(TextServerFailures, HitsCostNoRoundTripsAndALostConnectionIsRenewed) {
  const ScratchFolder folder;
  MakeIndex("Text1", std::vector<std::string>(500, "a1 b1 c1"));
  const std::string address = OwnLoopbackAddress();
  EXPECT_FALSE(OpenRemoteTextIndex(address, "Text1"));

  // Being optional, the server can be replaced and stopped in the middle of the test.
  std::optional<TextServer> server(std::vector<std::string>{"Text1"});
  EXPECT_FALSE(OpenRemoteTextIndex(address, "Text2"));
  const TextIndex index = OpenRemoteTextIndex(address, "Text1");
  ASSERT_TRUE(index);
  // Counted from here, the writes that opened the connection are left out.
  const size_t calls = WriteCalls();
  EXPECT_EQ(Hits(index, "c* a1 $1").value().size(), 500);
  // The count includes a few writes with which UBSan probes memory.
  EXPECT_THAT(WriteCalls() - calls, testing::AllOf(testing::Gt(0), testing::Lt(100)));

  // The old server is destroyed before the new one starts, so the index has to connect again by
  // itself.
  server.emplace(std::vector<std::string>{"Text1"});
  EXPECT_EQ(Hits(index, "a1").value().size(), 500);
  server.reset();
  // With no server left, the search must fail rather than look like one without hits.
  EXPECT_EQ(Search(index, "a1").status, TextStatus::kFailed);
  // The call returns the previous handler, which shows that writing to a lost connection left the
  // process's setting alone.
  EXPECT_EQ(::signal(SIGPIPE, SIG_DFL), SIG_DFL) << "the host's handling of the signal is its own";
}

TEST(TextServerFailures, ASilentServerIsGivenUp) {
  const ScratchFolder folder;
  MakeIndex("Text1", {"a1"});
  const TextServer server({"Text1"});
  server.Freeze();
  EXPECT_FALSE(OpenRemoteTextIndex(OwnLoopbackAddress(), "Text1"));
}

TEST(ReferenceCounts, DeleteAtZeroAndRefuseMisuse) {
  const int32_t live = x_IUnknownA::LiveObjects();
  x_IUnknownHandler<IPercentOutputCpp> first(new StopAfter(0));
  // The copy holds a reference of its own, so the object outlives the reset of the first handle.
  auto second = first;
  first.Reset();
  EXPECT_EQ(x_IUnknownA::LiveObjects(), live + 1);
  second = first;
  EXPECT_EQ(x_IUnknownA::LiveObjects(), live);

  StopAfter* const object = new StopAfter(0);
  // A new object starts with a count of zero, so there is nothing to release until AddRef makes it
  // 1.
  EXPECT_THROW(object->Release(), std::logic_error);
  EXPECT_EQ(object->AddRef(), 1);
  // Deleting an object that is still referenced throws, and it goes on being counted as live.
  EXPECT_THROW(delete object, std::logic_error);
  EXPECT_EQ(x_IUnknownA::LiveObjects(), live + 1);
}

}  // namespace
}  // namespace vrk::test
