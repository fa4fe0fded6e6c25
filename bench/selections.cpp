// Whether storing and reading a list takes time in proportion to its length.
#include <algorithm>
#include <random>

#include "engine/lists.h"
#include "frame/part.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk::bench {
namespace {

// Stores and reads back lists of 100,000 and 10,000 documents, and sets a limit on how much longer
// the long one may take. It does so for selections and working lists over two databases, and each
// job checks that it reads what it stored. Single appends to a small selection are timed apart.
// Run must open the installation first, since the lists name records in it.
constexpr uint32_t kShortList = 10'000;
constexpr uint32_t kLongList = 100'000;
// The long list is ten times the short one, so time in proportion to length gives a ratio near 10,
// while quadratic time would give about 100.
constexpr double kMostGrowth = 15;

builder::Database DatabaseOf(uint16_t number, uint32_t acts) {
  builder::Database database{.number = number};
  database.options = {
      .index_type = 2, .packed = false, .field_count = 3, .text_store = builder::TextStore::kNone};
  for (uint32_t i = 1; i <= acts; ++i) {
    database.acts.emplace_back().Add("Reg_num", "a" + ZeroPadded(i, 7));
  }
  return database;
}

/// In no order, as a ranked search leaves them.
DocumentList SomeDocuments(uint16_t database, uint32_t count) {
  // The full range is shuffled with a fixed seed and then cut, so the short list is the first
  // 10,000 entries of the long one, with records from anywhere up to 100,000. A count above
  // kLongList would make resize pad the list with blank documents.
  DocumentList documents;
  for (uint32_t record = 1; record <= kLongList; ++record) documents.push_back({database, record});
  std::ranges::shuffle(documents, std::mt19937(1));
  documents.resize(count);
  return documents;
}

struct Kind {
  std::string_view name;
  decltype(Vrk_VibPut)* put;
  decltype(Vrk_VibGet)* get;
};

// The job captures copies of the name, the kind and the list, so it can run after this function
// has returned. The path depends on the length alone, so jobs of equal length share it across
// kinds and databases.
Job PutAndRead(const Bench& bench, const Kind& kind, DocumentList documents) {
  vib_name name{};
  SetFieldText(name.path, JoinPath(bench.folder(), "vib" + std::to_string(documents.size())));
  return [=]() mutable {
    const SchalaE first{1, documents.data()};
    const SchalaE all{static_cast<uint32_t>(documents.size()), documents.data()};
    SchalaE read{};
    Require(kind.put(&name, &first, VRK_PUT_CREATE) == VRK_OK &&
                kind.put(&name, &all, VRK_PUT_REPLACE) == VRK_OK &&
                kind.get(&name, &read) == VRK_OK,
            "a list is stored and read");
    // The order must match too, and this linear comparison is part of the job's own work.
    Require(std::ranges::equal(std::span(read.items, read.count), documents), "the same list");
  };
}

/// What a user waits for when adding a document to a selection of 100: the read, the change, the
/// staged copy, its sync, the rename and the folder's sync.
void TimeOneAppend(Bench& bench) {
  constexpr int kPuts = 500;
  vib_name name{};
  SetFieldText(name.path, JoinPath(bench.folder(), "vib_append"));
  DocumentList documents = SomeDocuments(VRK_DB_ACTS, 100);
  const SchalaE first{static_cast<uint32_t>(documents.size()), documents.data()};
  Require(Vrk_VibPut(&name, &first, VRK_PUT_CREATE) == VRK_OK, "a selection is stored");
  std::vector<double> times;
  for (int i = 0; i < kPuts; ++i) {
    // The appended documents cycle through the 100 already stored: i = 250 takes documents[50].
    const SchalaE one{1, &documents[i % documents.size()]};
    times.push_back(Milliseconds([&] {
      Require(Vrk_VibPut(&name, &one, VRK_PUT_APPEND) == VRK_OK, "a document is added");
    }));
  }
  bench.Note("one append to a selection of 100: the median, ms", Quantile(times, 0.5));
  bench.Note("one append to a selection of 100: the 95th percentile, ms", Quantile(times, 0.95));
}

void Run(Bench& bench) {
  Bench::Open(bench.Write({{DatabaseOf(VRK_DB_ACTS, kLongList), DatabaseOf(VRK_DB_BASE, kLongList),
                            DatabaseOf(VRK_DB_ON_BASE, 1)}}));
  for (const uint16_t database : {VRK_DB_ACTS, VRK_DB_BASE}) {
    for (const Kind& kind : {Kind{"selection", Vrk_VibPut, Vrk_VibGet},
                             Kind{"working list", Vrk_RabPut, Vrk_RabGet}}) {
      bench.Compare(Concat(kind.name, database == VRK_DB_BASE ? " of the base database" : ""),
                    kMostGrowth, PutAndRead(bench, kind, SomeDocuments(database, kLongList)),
                    {PutAndRead(bench, kind, SomeDocuments(database, kShortList))});
    }
  }
  TimeOneAppend(bench);
}

const Part kPart("selections", "put and read 100,000 documents against 10,000", Run);

}  // namespace
}  // namespace vrk::bench
