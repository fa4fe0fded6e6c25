// Stages that stay running between texts answer each text as fresh ones would, and are started
// anew when they die, answer out of step or hang.
#include "companions/language/pipeline.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/text.h"

namespace vrk::language {
namespace {

using namespace std::string_literals;

/// Counts the pipelines that it has made.
struct Counted {
  std::vector<Stage> stages;
  std::shared_ptr<std::atomic<int>> starts = std::make_shared<std::atomic<int>>(0);

  StandingPipeline::Maker Maker() const {
    return [*this] {
      ++*starts;
      return stages;
    };
  }
};

Filter Upper() {
  return [](std::string_view piece) {
    std::string upper(piece);
    for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
    return upper;
  };
}

TEST(StandingPipeline, AnswersTextAfterTextWithTheSameStages) {
  const Counted counted{{Command{"cat"}, Upper(), Command{"cat"}}};
  StandingPipeline pipeline(counted.Maker());
  EXPECT_EQ(pipeline.Run("ab\0cd\0"s), "AB\0CD\0"s);
  EXPECT_EQ(pipeline.Run("\0"s), "\0"s);
  const std::string page(1 << 20, 'x');  // more than any pipe holds
  EXPECT_EQ(pipeline.Run(page + '\0'), std::string(1 << 20, 'X') + '\0');
  EXPECT_EQ(*counted.starts, 1);
  EXPECT_EQ(pipeline.Run(""), "");
  EXPECT_EQ(pipeline.Run("no end"), std::nullopt);  // a segment that would never be answered
}

/// Writes each segment of its piece between brackets, followed by the number of segments in the
/// piece, and the rest of the piece, which no zero byte ends, between brackets alone: "a\0b\0c"
/// is "[a]2\0[b]2\0[c]". A filter that is handed a segment whole and alone writes "[a]1\0".
Filter Bracketed() {
  return [](std::string_view piece) {
    const std::string count = std::to_string(std::ranges::count(piece, '\0'));
    std::string answer;
    for (size_t end; (end = piece.find('\0')) != piece.npos; piece.remove_prefix(end + 1)) {
      answer += Concat("[", piece.substr(0, end), "]", count) + '\0';
    }
    return piece.empty() ? answer : Concat(answer, "[", piece, "]");
  };
}

// A pipe brings what the stage before wrote in pieces of any size, parts of a segment or several
// at once, as fast as the stages happen to run; a filter sees every segment whole and alone all
// the same, so that what it makes of the last words of one never depends on the next.
TEST(StandingPipeline, HandsAFilterEachSegmentWholeAndAlone) {
  const std::string text = "refused access to state secrets\0Destruction of carriers\0"s;
  const std::string expected = "[refused access to state secrets]1\0[Destruction of carriers]1\0"s;
  // "cat" hands on the whole text in one write; "dd" in pieces of a few bytes, which cut it inside
  // its words and between them.
  std::vector<Command> writers = {{"cat"}};
  for (const int size : {1, 2, 3, 5, 7, 11, 29}) {
    writers.push_back({"dd", Concat("bs=", std::to_string(size)), "status=none"});
  }
  for (const Command& writer : writers) {
    SCOPED_TRACE(writer.front() + (writer.size() > 1 ? " " + writer[1] : ""));
    const Counted counted{{writer, Bracketed()}};
    StandingPipeline pipeline(counted.Maker());
    for (int round = 0; round < 3; ++round) EXPECT_EQ(pipeline.Run(text), expected);
  }
}

TEST(StandingPipeline, StartsAgainWhenItsStagesDieOrFail) {
  // "head" answers one segment of two bytes and ends.
  const Counted dying{{Command{"head", "-c", "2"}}};
  StandingPipeline pipeline(dying.Maker());
  for (const std::string& segment : {"a\0"s, "b\0"s, "c\0"s}) {
    EXPECT_EQ(pipeline.Run(segment), segment);
  }
  EXPECT_EQ(*dying.starts, 3);

  // Two answers for one put the stream out of step; a fresh start that fails too gives up.
  const Counted doubling{{Filter([](std::string_view piece) { return Concat(piece, piece); })}};
  StandingPipeline out_of_step(doubling.Maker());
  EXPECT_EQ(out_of_step.Run("a\0"s), std::nullopt);
  EXPECT_EQ(*doubling.starts, 1);

  const Counted missing{{Command{"cat"}, Command{"no-such-program-here"}}};
  StandingPipeline never(missing.Maker());
  EXPECT_EQ(never.Run("a\0"s), std::nullopt);
  EXPECT_EQ(never.Run("a\0"s), std::nullopt);
  EXPECT_EQ(*missing.starts, 2);  // every call tries again
}

TEST(StandingPipeline, EndsStagesThatOutlastTheTimeLimit) {
  const Counted silent{{Command{"sleep", "100"}}};
  StandingPipeline pipeline(silent.Maker());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(pipeline.Run("a\0"s, std::chrono::seconds(1)), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// A forked copy of the host starts stages of its own, and the parent's go on answering the parent.
TEST(StandingPipeline, LeavesItsStagesToTheProcessThatStartedThem) {
  const Counted counted{{Command{"cat"}}};
  StandingPipeline pipeline(counted.Maker());
  ASSERT_EQ(pipeline.Run("a\0"s), "a\0"s);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(pipeline.Run("b\0"s) == "b\0"s && *counted.starts == 2 ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(pipeline.Run("c\0"s), "c\0"s);
  EXPECT_EQ(*counted.starts, 1);
}

}  // namespace
}  // namespace vrk::language
