// The free-text search for the whole title of an act: how well it ranks, and what that costs.
#include <algorithm>
#include <random>
#include <set>

#include "corpus/corpus.h"
#include "frame/part.h"
#include "platform/cp1251.h"
#include "query/record.h"

namespace vrk::bench {
namespace {

// Builds and opens an installation of acts with generated titles, then types 400 of those titles
// back as queries. Each is searched as a plain text condition and as an interpreted search sorted
// by descending date, and both are timed. Ranking is judged by the interpreted answer alone. The
// titles vector, filled while the installation is built, links the steps: the title at index i
// belongs to record i + 1.
constexpr size_t kCorpusWords = 2'000'000;
constexpr size_t kTitles = 400;
constexpr size_t kFewestWords = 4, kMostWords = 10;
constexpr size_t kFirstPlaces = 3;
constexpr double kRankingGoal = 95;

/// As in real law, titles open alike, an act repeats its title as a heading, and every fifth act
/// amends an earlier one and quotes its title. The newer act wins a tie.
builder::Installation InstallationOf(const Corpus& corpus, std::vector<std::string>& titles) {
  constexpr std::string_view kOpenings[] = {"О"_cp, "О порядке"_cp, "О мерах по"_cp,
                                            "Об утверждении Положения о"_cp};
  std::mt19937 random(3);
  builder::Installation installation;
  builder::Database& database = installation.databases.emplace_back();
  database.options.text_store = builder::TextStore::kNone;
  for (const Corpus::Document& document : corpus.documents) {
    std::string title(kOpenings[random() % std::size(kOpenings)]);
    // Two to seven words follow an opening of one to four, so a plain title has 3 to 11 words and
    // some can miss the 4 to 10 that ChooseActs accepts. The document must have at least as many
    // words as are drawn.
    for (const Corpus::Word& word : std::span(document.words).first(2 + random() % 6)) {
      title += " " + word.Written();
    }
    // Index 4 is the first to quote, so there is always an earlier title to draw. That title may
    // itself be an amendment, which nests the quotations.
    if (titles.size() % 5 == 4) {
      title = Concat("О внесении изменений в акт \""_cp, titles[random() % titles.size()], "\"");
    }
    // Taken before push_back, while the size is still this act's index. Integer division spreads
    // the years from 1990 to 2024: index 500 of 1000 adds 35 * 500 / 1000 = 17, giving 2007.
    const uint32_t year = 1990 + 35 * titles.size() / corpus.documents.size();
    titles.push_back(title);
    database.acts.emplace_back()
        .Add("Reg_num", "a" + std::to_string(titles.size()))
        .Add("D_pr", "01.01." + std::to_string(year))
        .Add("Code_akt", title)
        .text = Concat("# ", title, "\n", document.text);
  }
  return installation;
}

/// The records of acts whose titles are distinct and of a length that people type.
std::set<uint32_t> ChooseActs(const std::vector<std::string>& titles) {
  std::mt19937 random(4);
  std::set<uint32_t> records;
  // The set ignores an act drawn twice, so the loop ends only when 400 different acts qualify; the
  // corpus must hold that many.
  while (records.size() < kTitles) {
    const size_t act = random() % titles.size();
    const size_t words = Split(titles[act], " ").size();
    if (words >= kFewestWords && words <= kMostWords &&
        std::ranges::count(titles, titles[act]) == 1) {
      records.insert(act + 1);
    }
  }
  return records;
}

ZAPROS1 QueryFor(std::string_view title) {
  ZAPROS1 query{.order = {VRK_COND_TEXT}, .status = '2'};
  SetFieldText(query.free, title);
  WriteWords(query.Text, SplitWords(title));
  RequireInOrder(query.Text, 3);
  return query;
}

void Run(Bench& bench) {
  std::vector<std::string> titles;
  Bench::Open(bench.Write(InstallationOf(Corpus(kCorpusWords), titles)));

  constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};
  uint32_t database = VRK_DB_ACTS;
  const Schala databases = {1, &database};
  std::vector<double> single, interpreted;
  size_t well_placed = 0;
  for (const uint32_t record : ChooseActs(titles)) {
    SchalaE found;
    const auto run_single = [&] {
      ZAPROS1 query = QueryFor(titles[record - 1]);
      Require(VrkSearchBd_Classic(&query, &databases, nullptr, &found) == VRK_OK, "a search");
    };
    run_single();  // whichever came first would pay for analysing the words
    single.push_back(Milliseconds(run_single));
    interpreted.push_back(Milliseconds([&] {
      ZAPROS1 query = QueryFor(titles[record - 1]);
      query.interpret = VRK_INTERPRET;
      Require(VrkSearchBd_AndSort(&query, &databases, nullptr, &found, kByDate, VRK_DESCENDING) ==
                  VRK_OK,
              "an interpreted search");
    }));
    // Both searches write to found, and the interpreted one ran last, so swapping them would judge
    // the other ranking. The minimum keeps the span inside an answer of fewer than three.
    const std::span first(found.items, std::min<size_t>(found.count, kFirstPlaces));
    well_placed += std::ranges::any_of(first, [&](ENRec act) { return act.record == record; });
  }

  bench.AtLeast("titles whose act is among the first three, %", 100.0 * well_placed / kTitles,
                kRankingGoal);
  bench.Note("an interpreted search: the median, ms", Quantile(interpreted, 0.5));
  bench.Note("an interpreted search: the 95th percentile, ms", Quantile(interpreted, 0.95));
  bench.Note("a single text condition: the median, ms", Quantile(single, 0.5));
  bench.Note("a single text condition: the 95th percentile, ms", Quantile(single, 0.95));
}

const Part kPart("freetext", "Typing the title of an act, over two million words", Run);

}  // namespace
}  // namespace vrk::bench
