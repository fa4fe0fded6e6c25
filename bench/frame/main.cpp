// vrk_bench [--cards N] [PART...]: runs the parts named, or all, and prints their figures.
// The exit status is 0 only when every answer was right and every goal met.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "frame/part.h"
#include "platform/text.h"

using namespace vrk;
using namespace vrk::bench;

namespace {

/// The size of a national body of law.
constexpr uint32_t kDefaultCards = 300'000;

struct Request {
  uint32_t cards = kDefaultCards;
  std::vector<const Part*> parts;
};

std::optional<Request> Parse(const std::vector<std::string_view>& arguments) {
  const std::vector<const Part*> all = Part::All();
  Request request;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (const auto part = std::ranges::find(all, arguments[i], &Part::name); part != all.end()) {
      request.parts.push_back(*part);
    } else if (arguments[i] == "--cards" && ++i < arguments.size() && ParseInt(arguments[i]) > 0) {
      request.cards = *ParseInt(arguments[i]);
    } else {
      return std::nullopt;
    }
  }
  if (request.parts.empty()) request.parts = all;
  return request;
}

enum Outcome { kMet = 0, kMissed = 1, kFailed = 2 };

Outcome Run(const Part& part, uint32_t cards) {
  Bench::PrintHead(part.title);
  try {
    Bench bench(cards);
    part.run(bench);
    return bench.goals_met() ? kMet : kMissed;
  } catch (const std::exception& error) {
    std::cout << "FAILED: " << error.what() << std::endl;
    return kFailed;
  }
}

/// In a process of its own, so that no part finds dictionaries loaded or words cached by another.
Outcome RunApart(const Part& part, uint32_t cards) {
  std::cout << std::flush;
  const pid_t child = ::fork();
  if (child == 0) std::exit(Run(part, cards));
  int status = -1;
  if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kFailed;
  return WEXITSTATUS(status) == kMet || WEXITSTATUS(status) == kMissed
             ? static_cast<Outcome>(WEXITSTATUS(status))
             : kFailed;
}

std::string Listed(const std::vector<std::string_view>& names) {
  std::string list;
  for (const std::string_view name : names) list += Concat(list.empty() ? "" : ", ", name);
  return list;
}

/// The one line that says how the run went.
std::string Verdict(const std::vector<std::string_view>& missed,
                    const std::vector<std::string_view>& failed) {
  if (missed.empty() && failed.empty()) return "Every answer was right and every goal met.";
  std::string verdict;
  if (!failed.empty()) verdict += Concat("Wrong or no answers in: ", Listed(failed), ". ");
  if (!missed.empty()) verdict += Concat("Goals missed in: ", Listed(missed), ".");
  return verdict;
}

}  // namespace

int main(int count, char** arguments) {
  const std::optional<Request> request = Parse({arguments + 1, arguments + count});
  if (!request) {
    std::cerr << "usage: vrk_bench [--cards N] [PART...]\n";
    for (const Part* part : Part::All())
      std::cerr << "  " << part->name << ": " << part->title << '\n';
    return 2;
  }
  std::cout << request->cards
            << " cards. Beside two times, the figure is ours divided by the peer's." << std::endl;
  std::vector<std::string_view> missed, failed;
  for (const Part* part : request->parts) {
    const Outcome outcome = RunApart(*part, request->cards);
    if (outcome == kMissed) missed.push_back(part->name);
    if (outcome == kFailed) failed.push_back(part->name);
  }
  std::cout << '\n' << Verdict(missed, failed) << std::endl;
  return missed.empty() && failed.empty() ? 0 : 1;
}
