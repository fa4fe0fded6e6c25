// Text conditions of three neighbouring words, against SQLite's FTS5 and Xapian, on two corpora.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>

#include "corpus/corpus.h"
#include "corpus/installation.h"
#include "frame/part.h"
#include "frame/sqlite.h"
#include "frame/xapian.h"
#include "fulltext/rewrite/rewrite.h"
#include "platform/cp1251.h"
#include "platform/path.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk::bench {
namespace {

constexpr size_t kCorpusWords = 2'000'000;  ///< stop words not counted
constexpr size_t kLargeCorpusWords = 10 * kCorpusWords;
constexpr size_t kPhrases = 400;
constexpr size_t kPhraseWords = 3;
constexpr size_t kLeastLetters = 7;
constexpr int kRounds = 5;
constexpr size_t kFrequentLexemes = 300;
constexpr double kMemoryGoal = 300;

using Records = std::vector<uint32_t>;

/// A quotation from the corpus, so that a word is asked for about as often as it is written.
struct Phrase {
  std::span<const Corpus::Word> words;
  uint32_t record;
  std::vector<std::string> written;
};

using Searcher = std::function<Records(const Phrase&)>;

/// For any other word the engine and the peers would not answer the same question.
bool IsSearchedAsGiven(const Corpus::Word& word) {
  const std::string written = word.Written();
  return written.size() >= kLeastLetters && written.size() < sizeof(MASKA::word) &&
         !RewriteQueryText("", written, RewriteMode::kShortForm);
}

/// kPhrases quotations of three words from places of the corpus drawn by `seed`, each of whose
/// words `fits`, that `takes` accepts given what they spell.
template <typename Fits, typename Takes>
std::vector<Phrase> Quotations(const Corpus& corpus, uint32_t seed, const Fits& fits,
                               const Takes& takes) {
  std::mt19937 random(seed);
  std::vector<Phrase> phrases;
  for (size_t tries = 0; phrases.size() < kPhrases && tries < 100 * kCorpusWords; ++tries) {
    const uint32_t record = 1 + random() % corpus.documents.size();
    const std::span words = corpus.documents[record - 1].words;
    if (words.size() <= kPhraseWords) continue;
    const std::span quoted = words.subspan(random() % (words.size() - kPhraseWords), kPhraseWords);
    if (!std::ranges::all_of(quoted, fits)) continue;
    std::vector<std::string> written;
    for (const Corpus::Word& word : quoted) written.push_back(word.Written());
    if (takes(written)) phrases.push_back({quoted, record, std::move(written)});
  }
  Require(phrases.size() == kPhrases, "phrases enough in the corpus");
  return phrases;
}

/// No word of a phrase is in an earlier one, so that the first time round every word is new.
std::vector<Phrase> Quote(const Corpus& corpus) {
  std::set<std::string> asked;
  return Quotations(corpus, 2, IsSearchedAsGiven, [&](const std::vector<std::string>& written) {
    const bool is_new =
        std::ranges::none_of(written, [&](auto& word) { return asked.contains(word); });
    if (!is_new || std::set(written.begin(), written.end()).size() < written.size()) return false;
    asked.insert(written.begin(), written.end());
    return true;
  });
}

/// Quotations of three words that are each among the most frequent of the corpus, so that their
/// lists of places are the longest: no two alike, so that none is answered from the one before.
std::vector<Phrase> FrequentQuotes(const Corpus& corpus) {
  std::set<const std::string*> frequent;
  for (size_t i = 0; i < std::min(kFrequentLexemes, corpus.lexemes.size()); ++i) {
    frequent.insert(&corpus.lexemes[i].stem);
  }
  const auto is_frequent = [&](const Corpus::Word& word) {
    return frequent.contains(word.stem) && IsSearchedAsGiven(word);
  };
  std::set<std::vector<std::string>> asked;
  return Quotations(corpus, 3, is_frequent, [&](const std::vector<std::string>& written) {
    return asked.insert(written).second;
  });
}

/// The first two words of each phrase: words met before, in a phrase that was not asked.
std::vector<Phrase> Openings(const std::vector<Phrase>& phrases) {
  std::vector<Phrase> openings;
  for (const Phrase& phrase : phrases) {
    const std::vector<std::string> written(phrase.written.begin(), phrase.written.begin() + 2);
    openings.push_back({phrase.words.first(2), phrase.record, written});
  }
  return openings;
}

/// In a process of its own, so that the engine here has to load its dictionaries itself.
std::string WriteApart(const Bench& bench, const Corpus& corpus) {
  const std::string root = JoinPath(bench.folder(), "root");
  const pid_t child = ::fork();
  if (child == 0) {
    builder::Installation installation = InstallationOf(corpus);
    // Nothing may unwind into the caller, which owns the folder.
    [&]() noexcept { builder::WriteInstallation(std::move(installation), root); }();
    ::_exit(0);
  }
  int status = -1;
  Require(child > 0 && ::waitpid(child, &status, 0) == child && status == 0, "an installation");
  return builder::MainIniPath(root);
}

/// The texts without their stop words, so that the peers count distances as we do.
std::vector<std::string> Bodies(const Corpus& corpus) {
  std::vector<std::string> bodies;
  for (const Corpus::Document& document : corpus.documents) {
    std::string& body = bodies.emplace_back();
    for (const Corpus::Word& word : document.words) body += word.Written() + " ";
  }
  return bodies;
}

void Load(Sqlite& sqlite, const std::vector<std::string>& bodies) {
  sqlite.Execute(
      "CREATE VIRTUAL TABLE texts USING fts5(body, content='', columnsize=0, tokenize=ascii);"
      "BEGIN");
  const Sqlite::Statement add = sqlite.Prepare("INSERT INTO texts(rowid, body) VALUES(?, ?)");
  int64_t record = 0;
  for (const std::string& body : bodies) add({++record, body});
  sqlite.Execute("COMMIT; INSERT INTO texts(texts) VALUES('optimize')");
}

Records AskEngine(const Phrase& phrase, bool by_stem) {
  ZAPROS1 query{};
  query.Text = {.op = VRK_AND, .window = 0};
  for (size_t i = 0; i < phrase.words.size(); ++i) {
    query.Text.entries[i].op = VRK_AND;
    SetFieldText(query.Text.entries[i].word,
                 by_stem ? *phrase.words[i].stem + "*" : phrase.written[i]);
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

std::string PhraseExpression(const Phrase& phrase) {
  std::string words;
  for (const std::string& word : phrase.written) words += Concat(words.empty() ? "" : " ", word);
  return Concat("\"", words, "\"");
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
    Require(std::ranges::find(found, phrase.record) != found.end(),
            "a quotation to find its document");
  }
  return milliseconds;
}

/// Each phrase's best time over rounds in processes of their own, in which every word is new: a
/// word can be new only once in a process, and the best of several rounds weighs noise as the
/// peers' best times do. Each child opens the installation itself and writes its times to a pipe.
std::vector<double> BestNewTimes(const std::string& main_ini, const std::vector<Phrase>& phrases,
                                 const Searcher& search) {
  std::vector<double> best(phrases.size(), HUGE_VAL);
  for (int round = 1; round < kRounds; ++round) {
    int ends[2];
    Require(::pipe(ends) == 0, "a pipe");
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      Bench::Open(main_ini);
      const std::vector<double> times = TimeEach(phrases, search);
      const auto bytes = std::as_bytes(std::span(times));
      const bool written =
          ::write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
      ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    std::vector<double> times(phrases.size());
    const auto bytes = std::as_writable_bytes(std::span(times));
    size_t read = 0;
    for (ssize_t got = 1; got > 0 && read<bytes.size(); read += got> 0 ? got : 0) {
      got = ::read(ends[0], bytes.data() + read, bytes.size() - read);
    }
    ::close(ends[0]);
    int status = -1;
    Require(
        child > 0 && ::waitpid(child, &status, 0) == child && status == 0 && read == bytes.size(),
        "a round of new words");
    std::ranges::transform(times, best, best.begin(), std::ranges::min);
  }
  return best;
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

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }
double Slowest(const std::vector<double>& values) { return Quantile(values, 0.95); }

/// The goals hold for the corpus of the usual size; the larger one shows how the times grow.
void Run(Bench& bench, size_t corpus_words, bool has_goals) {
  const auto goal = [&](double value) { return has_goals ? std::optional(value) : std::nullopt; };
  const Corpus corpus(corpus_words);
  const std::vector<Phrase> phrases = Quote(corpus);
  const std::string main_ini = WriteApart(bench, corpus);
  const Searcher by_form = [](const Phrase& phrase) { return AskEngine(phrase, false); };
  const Searcher by_stem = [](const Phrase& phrase) { return AskEngine(phrase, true); };

  std::vector<double> new_times = BestNewTimes(main_ini, phrases, by_form);
  double widest_time = 0;
  const double megabytes = AddedMegabytes([&] {
    Bench::Open(main_ini);
    std::ranges::transform(TimeEach(phrases, by_form), new_times, new_times.begin(),
                           std::ranges::min);
    if (!has_goals) return;  // It takes ten times as long, and shows nothing new.
    const std::string vowels[] = {std::string("*а"_cp), std::string("*о"_cp)};
    const Corpus::Word widest[] = {{&vowels[0]}, {&vowels[1]}};
    widest_time = TimeEach({{widest, /*record=*/1, {vowels[0], vowels[1]}}}, by_stem).front();
  });

  const std::vector<std::string> bodies = Bodies(corpus);
  Sqlite sqlite(JoinPath(bench.folder(), "texts.sqlite"));
  Load(sqlite, bodies);
  const XapianPeer xapian(bench.folder(), bodies);
  const Sqlite::Statement match = sqlite.Prepare("SELECT rowid FROM texts WHERE texts MATCH ?");
  const Searcher fts_phrase = [&](const Phrase& phrase) {
    return match({PhraseExpression(phrase)});
  };
  const Searcher fts_near = [&](const Phrase& phrase) { return match({NearExpression(phrase)}); };
  const Searcher xapian_phrase = [&](const Phrase& phrase) {
    return xapian.Phrase(phrase.written);
  };
  // A text asked again is answered from what the index found before, so stems are timed once.
  const std::vector<double> stem_times = TimeEach(phrases, by_stem);
  const auto times = Race(phrases, {by_form, fts_phrase, fts_near, xapian_phrase});
  const auto& [met_times, phrase_times, near_times, xapian_times] =
      std::tie(times[0], times[1], times[2], times[3]);
  // The engine keeps what a text found in an index; words met before in a phrase not asked yet
  // show what preparing and searching cost without it.
  const std::vector<Phrase> openings = Openings(phrases);
  const std::vector<double> opening_times = TimeEach(openings, by_form);
  const auto opening_peers = Race(openings, {fts_phrase, xapian_phrase});
  const std::vector<double>& opening_peer_times = opening_peers[0];
  const std::vector<double>& opening_xapian_times = opening_peers[1];
  // Frequent words, met before in phrases of two, in phrases of three not asked yet.
  const std::vector<Phrase> frequent = FrequentQuotes(corpus);
  static_cast<void>(TimeEach(Openings(frequent), by_form));
  const std::vector<double> frequent_times = TimeEach(frequent, by_form);
  const std::vector<double> frequent_xapian_times = Race(frequent, {xapian_phrase})[0];

  // Each is timed at its best: the peers over rounds in this process, new words over rounds in
  // fresh ones. Xapian
  // searches stems as the engine searches forms; FTS5 finds only the written form, and stays beside
  // them for reference.
  bench.Ratio("new words: the median, against Xapian with Snowball stems", goal(1.5),
              Median(new_times), Median(xapian_times));
  bench.Ratio("new words: the 95th percentile, against Xapian's", goal(2.0), Slowest(new_times),
              Slowest(xapian_times));
  bench.Ratio("new words: the median, against FTS5's phrase query", std::nullopt, Median(new_times),
              Median(phrase_times));
  bench.Ratio("new words: the 95th percentile, against FTS5's phrase", std::nullopt,
              Slowest(new_times), Slowest(phrase_times));
  bench.Ratio("words met before: the median, against Xapian", goal(1.0), Median(met_times),
              Median(xapian_times));
  bench.Ratio("words met before: the 95th percentile, against Xapian's", goal(2.0),
              Slowest(met_times), Slowest(xapian_times));
  bench.Ratio("words met before: the median, against FTS5's phrase", std::nullopt,
              Median(met_times), Median(phrase_times));
  bench.Ratio("met words, a phrase not asked before: the median, Xapian's", std::nullopt,
              Median(opening_times), Median(opening_xapian_times));
  bench.Ratio("met words, a phrase not asked before: the median, FTS5's", std::nullopt,
              Median(opening_times), Median(opening_peer_times));
  bench.Ratio("three frequent words met before, a phrase not asked: the median, Xapian's",
              std::nullopt, Median(frequent_times), Median(frequent_xapian_times));
  bench.Ratio("new words: the median, against FTS5's NEAR over stems", std::nullopt,
              Median(new_times), Median(near_times));
  bench.Ratio("stems, asked once: the median, against FTS5's NEAR", goal(1.0), Median(stem_times),
              Median(near_times));
  if (has_goals) bench.Note("two neighbours that each hold a given vowel, ms", widest_time);
  bench.AtMost("memory that the engine adds, dictionaries too, MB", megabytes, kMemoryGoal);
}

const Part kPart("fulltext", "Full text of 2 million words, against FTS5 and Xapian",
                 [](Bench& bench) { Run(bench, kCorpusWords, /*has_goals=*/true); });

const Part kLargePart("fulltext-large", "The same on 20 million words",
                      [](Bench& bench) { Run(bench, kLargeCorpusWords, /*has_goals=*/false); });

}  // namespace
}  // namespace vrk::bench
