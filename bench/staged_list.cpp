// Ordering a staged list, against sorting the same documents without stages.
#include "query/staged_list.h"

#include <algorithm>
#include <random>

#include "api/library.h"
#include "frame/part.h"

namespace vrk::bench {
namespace {

// Checks and times the ordering of a list split into stages, where each stage is sorted by date
// and the stages keep their order. Hits are dealt at random into eight stages and also kept in one
// plain list. VrkSortBd, run on each stage, gives the expected answer; the staged sort is then
// timed against one sort of the plain list.
constexpr size_t kStages = 8;
constexpr double kGoal = 1.5;

builder::Installation DatedCards(uint32_t count) {
  std::mt19937 random(5);
  builder::Installation installation;
  builder::Database& database = installation.databases.emplace_back();
  database.options = kCardsOnly;
  for (uint32_t record = 1; record <= count; ++record) {
    // Every date is the first of a month in 1990 to 2024, so there are at most 12 * 35 = 420
    // dates, and more cards than that must share some.
    const std::string month = ZeroPadded(1 + random() % 12, 2);
    database.acts.emplace_back()
        .Add("Reg_num", "a" + ZeroPadded(record, 7))
        .Add("D_pr", Concat("01.", month, ".", std::to_string(1990 + random() % 35)));
  }
  return installation;
}

void Run(Bench& bench) {
  Bench::Open(bench.Write(DatedCards(bench.cards())));
  std::mt19937 random(6);
  DocumentList hits;
  StagedList stages(kStages);
  for (uint32_t record = 3; record <= bench.cards(); record += 3) {
    hits.push_back({VRK_DB_ACTS, record});
    stages[random() % kStages].push_back(hits.back());
  }

  const auto sort = [](DocumentList& list) {
    constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};
    const SchalaE in = {static_cast<uint32_t>(list.size()), list.data()};
    SchalaE out;
    Require(VrkSortBd(&in, &out, kByDate, VRK_ASCENDING) == VRK_OK, "the sort to succeed");
    return std::span(out.items, out.count);
  };
  DocumentList expected;
  // Equal dates must also fall as VrkSortBd leaves them, because the check below compares whole
  // lists.
  for (DocumentList& stage : stages) std::ranges::copy(sort(stage), std::back_inserter(expected));

  Inquiry inquiry(TheLibrary().free_text, {VRK_DB_ACTS}, {.keys = {"D_pr"}});
  SortSch_Etaps(inquiry, stages);
  Require(inquiry.out() == expected, "the stages one after another, each sorted");
  bench.Compare(Concat(std::to_string(hits.size()), " hits in eight stages, by date"), kGoal,
                [&] { SortSch_Etaps(inquiry, stages); }, {[&] { sort(hits); }});
}

const Part kPart("stages", "Ordering a staged list, against VrkSortBd", Run);

}  // namespace
}  // namespace vrk::bench
