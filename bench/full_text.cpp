// Text conditions of two and three neighbouring words, against SQLite's FTS5.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "corpus/corpus.h"
#include "frame/part.h"
#include "frame/sqlite.h"
#include "fulltext/rewrite/rewrite.h"
#include "platform/cp1251.h"
#include "platform/path.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk::bench {
namespace {

constexpr size_t kCorpusWords = 2'000'000;  ///< stop words not counted
constexpr size_t kPhrases = 400;
constexpr int kRounds = 5;
constexpr double kMemoryGoal = 300;

using Records = std::vector<uint32_t>;

/// A quotation from the corpus, so that frequent words are asked for as often as they are written.
struct Phrase {
  std::span<const Corpus::Word> words;
  uint32_t record;
};

using Searcher = std::function<Records(const Phrase&)>;

/// For any other word the engine and the peer would not answer the same question.
bool IsSearchedAsGiven(const Corpus::Word& word) {
  const std::string written = word.Written();
  return written.size() < sizeof(MASKA::word) &&
         !RewriteQueryText("", written, RewriteMode::kShortForm);
}

std::vector<Phrase> Quote(const Corpus& corpus) {
  std::mt19937 random(2);
  std::vector<Phrase> phrases;
  while (phrases.size() < kPhrases) {
    const uint32_t record = 1 + random() % corpus.documents.size();
    const std::span words = corpus.documents[record - 1].words;
    const size_t length = 2 + phrases.size() % 2;
    const std::span quoted = words.subspan(random() % (words.size() - length), length);
    if (std::ranges::all_of(quoted, IsSearchedAsGiven)) phrases.push_back({quoted, record});
  }
  return phrases;
}

/// In a process of its own, so that the engine here has to load its dictionaries itself.
std::string WriteApart(const Bench& bench, const Corpus& corpus) {
  const std::string root = JoinPath(bench.folder(), "root");
  const pid_t child = ::fork();
  if (child == 0) {
    builder::Installation installation;
    builder::Database& database = installation.databases.emplace_back();
    database.options.text_store = builder::TextStore::kNone;
    for (const Corpus::Document& document : corpus.documents) {
      builder::Act& act = database.acts.emplace_back();
      act.Add("Reg_num", "a" + std::to_string(database.acts.size())).text = document.text;
    }
    // Nothing may unwind into the caller, which owns the folder.
    [&]() noexcept { builder::WriteInstallation(std::move(installation), root); }();
    ::_exit(0);
  }
  int status = -1;
  Require(child > 0 && ::waitpid(child, &status, 0) == child && status == 0, "an installation");
  return builder::MainIniPath(root);
}

/// The peer is given the texts without their stop words, and so counts distances as we do.
void Load(Sqlite& sqlite, const Corpus& corpus) {
  sqlite.Execute(
      "CREATE VIRTUAL TABLE texts USING fts5(body, content='', columnsize=0, tokenize=ascii);"
      "BEGIN");
  const Sqlite::Statement add = sqlite.Prepare("INSERT INTO texts(rowid, body) VALUES(?, ?)");
  int64_t record = 0;
  for (const Corpus::Document& document : corpus.documents) {
    std::string body;
    for (const Corpus::Word& word : document.words) body += word.Written() + " ";
    add({++record, body});
  }
  sqlite.Execute("COMMIT; INSERT INTO texts(texts) VALUES('optimize')");
}

Records AskEngine(const Phrase& phrase, bool by_stem) {
  ZAPROS1 query{};
  query.Text = {.op = VRK_AND, .window = 0};
  for (size_t i = 0; i < phrase.words.size(); ++i) {
    const Corpus::Word& word = phrase.words[i];
    query.Text.entries[i].op = VRK_AND;
    SetFieldText(query.Text.entries[i].word, by_stem ? *word.stem + "*" : word.Written());
  }
  uint32_t database = VRK_DB_ACTS;
  const Schala databases = {1, &database};
  SchalaE found;
  Require(VrkSearchBd_Classic(&query, &databases, nullptr, &found) == VRK_OK, "a search to run");
  Records records(found.count);
  std::transform(found.items, found.items + found.count, records.begin(),
                 [](ENRec document) { return document.record; });
  return records;
}

/// NEAR counts the words between the first and the last, its own middle one too.
std::string NearExpression(const Phrase& phrase) {
  std::string stems;
  for (const Corpus::Word& word : phrase.words) stems += Concat("\"", *word.stem, "\"* ");
  return Concat("NEAR(", stems, ", ", std::to_string(phrase.words.size() - 2), ")");
}

/// The time of each phrase. No phrase follows itself, so no search reuses a prepared query.
std::vector<double> TimeEach(const std::vector<Phrase>& phrases, const Searcher& search) {
  std::vector<double> milliseconds;
  for (const Phrase& phrase : phrases) {
    Records found;
    milliseconds.push_back(Milliseconds([&] { found = search(phrase); }));
    Require(std::ranges::binary_search(found, phrase.record), "a quotation to find its document");
  }
  return milliseconds;
}

/// For each searcher, each phrase's best time. They take turns, so that noise weighs on all alike.
std::vector<std::vector<double>> Race(const std::vector<Phrase>& phrases,
                                      const std::vector<Searcher>& searchers) {
  std::vector<std::vector<double>> best(searchers.size(), std::vector(phrases.size(), HUGE_VAL));
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < searchers.size(); ++i) {
      std::ranges::transform(TimeEach(phrases, searchers[i]), best[i], best[i].begin(),
                             std::ranges::min);
    }
  }
  return best;
}

void Run(Bench& bench) {
  const Corpus corpus(kCorpusWords);
  const std::vector<Phrase> phrases = Quote(corpus);
  const std::string main_ini = WriteApart(bench, corpus);
  const Searcher by_form = [](const Phrase& phrase) { return AskEngine(phrase, false); };
  const Searcher by_stem = [](const Phrase& phrase) { return AskEngine(phrase, true); };

  std::vector<double> first_times;
  double widest_time = 0;
  const double megabytes = AddedMegabytes([&] {
    Bench::Open(main_ini);
    first_times = TimeEach(phrases, by_form);
    const std::string vowels[] = {std::string("*а"_cp), std::string("*о"_cp)};
    const Corpus::Word widest[] = {{&vowels[0]}, {&vowels[1]}};
    widest_time = TimeEach({{widest, /*record=*/1}}, by_stem).front();
  });

  Sqlite sqlite(JoinPath(bench.folder(), "texts.sqlite"));
  Load(sqlite, corpus);
  const Sqlite::Statement match = sqlite.Prepare("SELECT rowid FROM texts WHERE texts MATCH ?");
  const Searcher peer = [&](const Phrase& phrase) { return match({NearExpression(phrase)}); };
  const std::vector<double> peers_first_times = TimeEach(phrases, peer);
  const auto times = Race(phrases, {by_form, by_stem, peer});

  const auto median = [](const std::vector<double>& values) { return Quantile(values, 0.5); };
  bench.Ratio("words as written, window 0: the median", 1.0, median(times[0]), median(times[2]));
  bench.Ratio("stems, window 0: the median", 1.0, median(times[1]), median(times[2]));
  bench.Note("the median when the words are new to the process, ms", median(first_times));
  bench.Note("the same for the peer, ms", median(peers_first_times));
  bench.Note("the 95th percentile of words as written, ms", Quantile(times[0], 0.95));
  bench.Note("the 95th percentile of the peer, ms", Quantile(times[2], 0.95));
  bench.Note("two neighbours that each hold a given vowel, ms", widest_time);
  bench.AtMost("memory that the engine adds, dictionaries too, MB", megabytes, kMemoryGoal);
}

const Part kPart("fulltext", "Full text of two million words, against SQLite's FTS5", Run);

}  // namespace
}  // namespace vrk::bench
