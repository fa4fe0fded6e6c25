// A part of the benchmark, and what it is given to work with.
//
//   void Run(Bench& bench) {
//     Bench::Open(bench.Write(MakeInstallation(bench.cards())));
//     Require(OurAnswer() == PeerAnswer(), "the same documents");
//     bench.Compare("two act types", 0.5, OurAnswer, {PeerAnswer});
//   }
//   const Part kPart("search", "structured search against SQLite", Run);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/installation.h"
#include "frame/measure.h"
#include "platform/temporary.h"

namespace vrk::bench {

/// For a database that is only searched and sorted by its cards: short records, and no texts.
inline const builder::DatabaseOptions kCardsOnly = {.index_type = 2,
                                                    .packed = false,
                                                    .field_count = 6,  // up to the title
                                                    .text_store = builder::TextStore::kNone};

/// Ends the part with an error unless what is `expected` holds.
void Require(bool holds, std::string_view expected);

/// The surroundings of one run of a part: a scratch folder, and the table of its figures.
class Bench {
 public:
  explicit Bench(uint32_t cards) : cards_(cards) {}

  /// Ends the engine before its files go.
  ~Bench();

  /// How many cards a part that generates a body of law is asked to make.
  uint32_t cards() const { return cards_; }

  const std::string& folder() const { return folder_.path(); }

  /// Writes an installation into the folder and answers the path of its main ini file.
  std::string Write(builder::Installation installation) const;

  /// Starts the engine on an installation and opens its databases.
  static void Open(const std::string& main_ini);

  /// Times `ours` and each of the peer's ways to do the same job, and prints our time divided by
  /// the peer's best. The goal is the highest ratio that will do, if the job has one.
  void Compare(std::string_view job, std::optional<double> goal, const Job& ours,
               const std::vector<Job>& peers);

  /// As Compare, for milliseconds that the part has measured itself.
  void Ratio(std::string_view job, std::optional<double> goal, double our_time, double peer_time);

  /// These print any other figure, with its goal or without one.
  void AtMost(std::string_view what, double figure, double goal);
  void AtLeast(std::string_view what, double figure, double goal);
  void Note(std::string_view what, double figure);

  bool goals_met() const { return goals_met_; }

  /// The captions of the table's columns.
  static void PrintHead(std::string_view title);

 private:
  std::string Judge(bool met, std::string_view relation, double goal);

  uint32_t cards_;
  TemporaryFolder folder_ = TemporaryFolder::Create().value();
  bool goals_met_ = true;
};

/// Define one at namespace scope, and the benchmark has that part.
struct Part {
  Part(std::string_view part_name, std::string_view part_title, void (*run_part)(Bench&));

  /// By name.
  static std::vector<const Part*> All();

  std::string_view name;   ///< one word, by which the command line picks the part
  std::string_view title;  ///< what is measured, and against which peer
  void (*run)(Bench&);
};

}  // namespace vrk::bench
