/*
 * Gathers the parts of the benchmark and prints their figures. Each Part enters a registry as it
 * is constructed, before main asks for the list. A running part reports through its Bench, one
 * table row for each figure; a missed goal is remembered and the part goes on, whereas a failed
 * Require throws and ends it.
 */
#include "frame/part.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/path.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk::bench {
namespace {

std::vector<const Part*>& Registry() {
  // Local to the function, because parts in other source files register during static
  // initialization, whose order across files is not fixed; this way the list exists at its first
  // use.
  static std::vector<const Part*> parts;
  return parts;
}

/// Three decimals below 1, so that the times of single queries show; two up to 100; none beyond.
std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", value < 1 ? 3 : value < 100 ? 2 : 0, value);
  return text;
}

struct Row {
  std::string what, ours, peer, figure, goal;
};

void Print(const Row& row) {
  std::printf("%-56s %9s %9s %8s  %s\n", row.what.c_str(), row.ours.c_str(), row.peer.c_str(),
              row.figure.c_str(), row.goal.c_str());
  // Flushed at once, so that a finished row survives if the part's process then crashes.
  std::fflush(stdout);
}

}  // namespace

void Require(bool holds, std::string_view expected) {
  if (!holds) throw std::runtime_error(Concat("expected ", expected));
}

// The body runs before the members are destroyed, so folder_ still exists here. It also runs for
// parts that never called Open.
Bench::~Bench() { VrkEnd(); }

std::string Bench::Write(builder::Installation installation) const {
  const std::string root = JoinPath(folder(), "root");
  builder::WriteInstallation(std::move(installation), root);
  return builder::MainIniPath(root);
}

void Bench::Open(const std::string& main_ini) {
  Require(VrkInit(main_ini.c_str()) == VRK_OK && VrkOpenBd(main_ini.c_str()) == VRK_OK,
          "the installation to open");
}

void Bench::Compare(std::string_view job, std::optional<double> goal, const Job& ours,
                    const std::vector<Job>& peers) {
  std::vector<Job> jobs = peers;
  jobs.push_back(ours);
  const std::vector<double> times = MedianMilliseconds(jobs);
  // Ours was added last and is left out of the minimum: with peers at 4 and 3 ms and ours at 6,
  // the ratio is 2. Without peers ours would be compared with itself.
  Ratio(job, goal, times.back(), *std::min_element(times.begin(), times.end() - 1));
}

void Bench::Ratio(std::string_view job, std::optional<double> goal, double our_time,
                  double peer_time) {
  const double ratio = our_time / peer_time;
  Print({std::string(job), Fixed(our_time), Fixed(peer_time), Fixed(ratio),
         goal ? Judge(ratio <= *goal, "at most ", *goal) : ""});
}

void Bench::AtMost(std::string_view what, double figure, double goal) {
  Print({std::string(what), "", "", Fixed(figure), Judge(figure <= goal, "at most ", goal)});
}

void Bench::AtLeast(std::string_view what, double figure, double goal) {
  Print({std::string(what), "", "", Fixed(figure), Judge(figure >= goal, "at least ", goal)});
}

void Bench::Note(std::string_view what, double figure) {
  Print({std::string(what), "", "", Fixed(figure)});
}

void Bench::PrintHead(std::string_view title) {
  std::puts("");
  Print({std::string(title), "ours, ms", "peer, ms", "figure", "goal"});
}

std::string Bench::Judge(bool met, std::string_view relation, double goal) {
  // One miss keeps this false for the rest of the part, whatever later goals do.
  goals_met_ &= met;
  return Concat(relation, Fixed(goal), met ? "" : "  MISSED");
}

Part::Part(std::string_view part_name, std::string_view part_title, void (*run_part)(Bench&))
    : name(part_name), title(part_title), run(run_part) {
  // The address is kept, so a Part must live as long as the program.
  Registry().push_back(this);
}

std::vector<const Part*> Part::All() {
  std::ranges::sort(Registry(), {}, &Part::name);
  return Registry();
}

}  // namespace vrk::bench
