// Structured search and sorting, against SQLite with an index on each of the same fields.
// One more figure, without a goal, shows what SQLite gains from an index over two fields at once,
// which the engine's files have no place for.
#include <algorithm>
#include <random>

#include "engine/conditions.h"
#include "engine/dates.h"
#include "engine/lists.h"
#include "frame/part.h"
#include "frame/sqlite.h"
#include "platform/path.h"

namespace vrk::bench {
namespace {

// Makes a repeatable set of cards, writes it once as an engine installation and once as an SQLite
// database, and races the two over the same searches and sorts. Run drives it: the cards and the
// list of hits come first, then the contests, then the engine's memory is measured, and only after
// that is SQLite filled. Hold checks that both sides give the same documents before anything is
// timed. The contests keep a reference to the list of hits, so that list must outlive them.
constexpr uint32_t kActTypes = 10;
// Both must lie within 1 to kActTypes; two types of ten make the fifth of the cards that the
// contest's name states.
constexpr uint32_t kFirstType = 2, kSecondType = 7;
constexpr std::string_view kRangeStart = "01.01.2005", kRangeEnd = "31.12.2014";
constexpr double kMemoryGoal = 64;

struct Card {
  uint32_t record;
  uint32_t act_type;
  std::string date;
  bool deleted;
  bool hit;  ///< whether it is in the list to sort

  std::string reg_num() const { return "a" + ZeroPadded(record, 7); }
};

/// Act types and 35 years of dates, evenly spread. One card in a hundred is deleted.
std::vector<Card> MakeCards(uint32_t count) {
  // The fixed seed gives the same cards on each run, so figures from different runs can be
  // compared.
  std::mt19937 random(1);
  std::vector<Card> cards;
  for (uint32_t record = 1; record <= count; ++record) {
    const auto padded = [&](uint32_t first, uint32_t span) {
      return ZeroPadded(first + random() % span, 2);
    };
    // Separate declarators draw the numbers in a fixed order, which the arguments of a single call
    // would not. Days stop at 28 so that each date exists in its month.
    const std::string day = padded(1, 28), month = padded(1, 12), year = padded(1990, 35);
    const uint32_t act_type = 1 + random() % kActTypes;
    const bool hit = record % 3 == 0;
    // Hits are never deleted, since SQLite has no row for a deleted card and its sorted list would
    // come out shorter. Two thirds of the cards are no hits, and 2/3 of 1/67 is about 1/100.
    cards.push_back(
        {record, act_type, Concat(day, ".", month, ".", year), !hit && random() % 67 == 0, hit});
  }
  return cards;
}

builder::Installation InstallationOf(const std::vector<Card>& cards) {
  builder::Installation installation;
  builder::Database& database = installation.databases.emplace_back();
  database.options = kCardsOnly;
  for (const Card& card : cards) {
    // Acts are added in the order of their record numbers, from 1, because the answers are later
    // compared by record number alone.
    database.acts.emplace_back()
        .Add("Reg_num", card.reg_num())
        .Add("Vid_akt", card.act_type)
        .Add("D_pr", card.date)
        .Add("Deleted", card.deleted);
  }
  return installation;
}

/// SQLite is spared the deleted cards, and is given the list to sort beforehand.
void Load(Sqlite& sqlite, const std::vector<Card>& cards) {
  // The tables must exist before the INSERT statements below can be prepared. One transaction
  // around the whole load spares a commit for each row.
  sqlite.Execute(
      "BEGIN; CREATE TABLE cards(id INTEGER PRIMARY KEY, reg_num TEXT, act_type INT, date INT);"
      "CREATE TABLE hits(id INTEGER PRIMARY KEY)");
  const Sqlite::Statement add_card = sqlite.Prepare("INSERT INTO cards VALUES(?, ?, ?, ?)");
  const Sqlite::Statement add_hit = sqlite.Prepare("INSERT INTO hits VALUES(?)");
  for (const Card& card : cards) {
    if (!card.deleted) add_card({card.record, card.reg_num(), card.act_type, PackDate(card.date)});
    if (card.hit) add_hit({card.record});
  }
  // Building the indexes after the rows is cheaper than updating them at each insert, and ANALYZE
  // then gives the planner its statistics.
  sqlite.Execute(
      "CREATE INDEX by_type ON cards(act_type); CREATE INDEX by_date ON cards(date);"
      "CREATE INDEX by_both ON cards(act_type, date);"
      "COMMIT; ANALYZE");
}

/// One job, as the engine and as SQLite are asked for it.
struct Contest {
  std::string name;
  std::optional<double> goal;
  std::function<SchalaE()> ours;
  std::vector<std::string> plans;  ///< statements with the same answer, of which the fastest counts
  bool ordered;                    ///< whether the order of the answer is part of it
};

// Takes the query by value because VrkSearchBd writes its normalised form back; each run thus
// starts from the same query. The items returned lie in the engine's buffer and last only until
// its next list.
SchalaE Find(ZAPROS1 query) {
  uint32_t database = VRK_DB_ACTS;
  const Schala databases = {1, &database};
  SchalaE found;
  Require(VrkSearchBd(&query, &databases, nullptr, &found) == VRK_OK, "the search to succeed");
  return found;
}

// The keys must end with an empty MASKA, at which the engine stops reading. The list is not const
// only because SchalaE holds a plain pointer.
SchalaE Sort(DocumentList& hits, const std::vector<MASKA>& keys) {
  const SchalaE list = {static_cast<uint32_t>(hits.size()), hits.data()};
  SchalaE sorted;
  Require(VrkSortBd(&list, &sorted, keys.data(), VRK_ASCENDING) == VRK_OK, "the sort to succeed");
  return sorted;
}

std::vector<std::string> SearchPlans(std::string_view condition,
                                     std::initializer_list<std::string_view> ways) {
  std::vector<std::string> plans;
  for (const std::string_view way : ways) {
    plans.push_back(Concat("SELECT id FROM cards ", way, " WHERE ", condition));
  }
  return plans;
}

std::vector<std::string> SortPlans(std::string_view keys, std::string_view index) {
  const std::string order = Concat(" ORDER BY ", keys, ", cards.id");
  return {"SELECT id FROM cards WHERE id IN hits" + order,
          "SELECT id FROM hits CROSS JOIN cards NOT INDEXED USING(id)" + order,
          Concat("SELECT id FROM cards INDEXED BY ", index, " CROSS JOIN hits USING(id)", order)};
}

std::vector<Contest> ContestsOver(DocumentList& hits) {
  ZAPROS1 by_type{};
  // The second entry's "or" unites the two types, like the IN list given to SQLite.
  by_type.Vid_akt = {VRK_AND, {{VRK_AND, VRK_EQUAL, kFirstType}, {VRK_OR, VRK_EQUAL, kSecondType}}};
  ZAPROS1 in_range = by_type;
  // Both ends are joined by "and", so a date must satisfy the two together. Ten of 35 years within
  // a fifth of the cards leaves about 2 in 35.
  in_range.D_pr = {VRK_AND,
                   {DateEntry(VRK_AND, VRK_GREATER_OR_EQUAL, kRangeStart),
                    DateEntry(VRK_AND, VRK_LESS_OR_EQUAL, kRangeEnd)}};

  using std::to_string;
  const std::string types =
      Concat("act_type IN (", to_string(kFirstType), ", ", to_string(kSecondType), ")");
  const std::string range = Concat(types, " AND date BETWEEN ", to_string(PackDate(kRangeStart)),
                                   " AND ", to_string(PackDate(kRangeEnd)));
  const std::string sort = Concat("sort ", to_string(hits.size()), " hits by ");
  return {
      {"two act types, a fifth of the cards", 0.5, [=] { return Find(by_type); },
       SearchPlans(types, {"NOT INDEXED", "INDEXED BY by_type"}), false},
      {"the same within a ten-year date range", 0.5, [=] { return Find(in_range); },
       SearchPlans(range, {"NOT INDEXED", "INDEXED BY by_type", "INDEXED BY by_date"}), false},
      {"  when SQLite has an index made for this query", std::nullopt,
       [=] { return Find(in_range); }, SearchPlans(range, {"INDEXED BY by_both"}), false},
      {sort + "date", 0.5,
       [&] {
         // The reference capture holds only the caller's list, no local of this function, so the
         // job stays valid after the return.
         return Sort(hits, {{0, "D_pr"}, {}});
       },
       SortPlans("date", "by_date"), true},
      {sort + "act type and date", 1.0,
       [&] {
         return Sort(hits, {{0, "Vid_akt"}, {0, "D_pr"}, {}});
       },
       SortPlans("act_type, date", "by_type"), true},
  };
}

void Hold(Bench& bench, Sqlite& sqlite, const Contest& contest) {
  // The records are copied out at once, as the next call that returns a list reuses the buffer.
  const SchalaE answer = contest.ours();
  NumberList records(answer.count);
  std::transform(answer.items, answer.items + answer.count, records.begin(),
                 [](ENRec document) { return document.record; });
  std::vector<Job> peers;
  for (const std::string& plan : contest.plans) {
    const Sqlite::Statement statement = sqlite.Prepare(plan);
    NumberList theirs = statement();
    // Search plans have no ORDER BY, while the engine answers in ascending order; a sort's answer
    // is compared as it comes.
    if (!contest.ordered) std::ranges::sort(theirs);
    Require(theirs == records, "the same documents from " + plan);
    peers.push_back(statement);
  }
  bench.Compare(contest.name, contest.goal, contest.ours, peers);
}

void Run(Bench& bench) {
  const std::vector<Card> cards = MakeCards(bench.cards());
  const std::string main_ini = bench.Write(InstallationOf(cards));
  DocumentList hits;
  for (const Card& card : cards) {
    if (card.hit) hits.push_back({VRK_DB_ACTS, card.record});
  }
  const std::vector<Contest> contests = ContestsOver(hits);
  // Measured before SQLite is opened, so that its memory is not counted as the engine's. It covers
  // opening the database and one run of each job.
  const double megabytes = AddedMegabytes([&] {
    Bench::Open(main_ini);
    for (const Contest& contest : contests) contest.ours();
  });

  Sqlite sqlite(JoinPath(bench.folder(), "cards.sqlite"));
  Load(sqlite, cards);
  for (const Contest& contest : contests) Hold(bench, sqlite, contest);
  bench.AtMost("memory that the engine adds for these jobs, MB", megabytes, kMemoryGoal);
}

const Part kPart("search", "Structured search and sorting, against SQLite", Run);

}  // namespace
}  // namespace vrk::bench
