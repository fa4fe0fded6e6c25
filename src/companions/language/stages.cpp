// The programs that a text goes through, in their order, from each language.
#include "companions/language/stages.h"

#include "companions/language/askew_cases.h"
#include "companions/language/corrections.h"
#include "companions/language/lexicon.h"

namespace vrk::language {

std::vector<Stage> Stages(Language from) {
  const auto file = [&](std::string_view suffix) { return ApertiumFile(from, suffix); };
  const auto rules = [&](std::string_view suffix) {
    return ApertiumFile(from, suffix, "apertium-bel-rus.");
  };
  std::vector<Stage> stages;
  const auto add = [&](Command command) { stages.emplace_back(std::move(command)); };
  const bool russian = from == Language::kRussian;

  // From the words of the text to one reading each, with its dictionary translations.
  add({"lt-proc", "-z", "-w", file("automorf.bin")});
  stages.emplace_back(Ranking(from));
  add({"cg-proc", "-z", "-w", "-1", "-n", file("rlx.bin")});
  add({"apertium-pretransfer", "-z"});
  add({"lt-proc", "-z", "-b", file("autobil.bin")});
  stages.emplace_back(Correction(from));

  // From there to inflected words that agree with each other.
  add({"lrx-proc", "-z", "-m", file("autolex.bin")});
  add({"apertium-transfer", "-z", "-b", rules("t1x"), file("t1x.bin")});
  add({"apertium-interchunk", "-z", rules("t2x"), file("t2x.bin")});
  add({"apertium-postchunk", "-z", rules("t3x"), file("t3x.bin")});
  if (russian) add({"apertium-transfer", "-z", "-n", rules("t4x"), file("t4x.bin")});
  if (russian) stages.emplace_back(Filter(WithCasesThatTheGeneratorNames));
  add({"lt-proc", "-z", "-n", file("autogen.bin")});
  add({"lt-proc", "-z", "-p", file("autopgen.bin")});
  if (russian) add({"lt-proc", "-z", "-c", "-p", file("pgen-short-u-1.bin")});
  if (russian) add({"lt-proc", "-z", "-c", "-p", file("pgen-short-u-2.bin")});
  return stages;
}

}  // namespace vrk::language
