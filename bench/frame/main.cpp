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

bool Run(const Part& part, uint32_t cards) {
  Bench::PrintHead(part.title);
  try {
    Bench bench(cards);
    part.run(bench);
    return bench.goals_met();
  } catch (const std::exception& error) {
    std::cout << "FAILED: " << error.what() << std::endl;
    return false;
  }
}

/// In a process of its own, so that no part finds dictionaries loaded or words cached by another.
bool RunApart(const Part& part, uint32_t cards) {
  const pid_t child = ::fork();
  if (child == 0) std::exit(Run(part, cards) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = -1;
  return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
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
  bool passed = true;
  for (const Part* part : request->parts) passed &= RunApart(*part, request->cards);
  return passed ? 0 : 1;
}
