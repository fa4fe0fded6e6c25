// A page of 100 KB through VrkTranslateHTML, against Apertium alone on the page's text.
#include <regex>

#include "builder/source.h"
#include "frame/part.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk::bench {
namespace {

constexpr size_t kPageSize = 100'000;
constexpr double kGoal = 1.5;

struct Direction {
  std::string_view name;
  VrkDirection direction;
  std::string_view language_code;  ///< in the cards of the acts that are translated
  std::string_view mode;
};

constexpr Direction kDirections[] = {
    {"Russian to Belarusian", VRK_TO_BELARUSIAN, "1", "rus-bel"},
    {"Belarusian to Russian", VRK_TO_RUSSIAN, "2", "bel-rus"},
};

struct Page {
  std::string html;
  std::string text;
};

/// The sample's acts in one language, an element for each line, over and over.
Page MakePage(const builder::Database& database, std::string_view language_code) {
  Page acts;
  for (const builder::Act& act : database.acts) {
    if (act.Value("Lang") != language_code) continue;
    for (const builder::TextLine& line : builder::LinesOf(act.text)) {
      const std::string_view tag = line.heading ? "h2>" : "p>";
      acts.html += Concat("<", tag, line.text, "</", tag, "\n");
      acts.text += Concat(line.text, "\n");
    }
  }
  Require(!acts.html.empty(), "sample acts in both languages");
  Page page;
  while (page.html.size() < kPageSize) page = {page.html + acts.html, page.text + acts.text};
  return page;
}

/// The pair's own pipeline, in which the constraint grammar does the work of the tagger, as in
/// ours: the tagger crashes on Russian.
Command ApertiumAlone(std::string_view mode) {
  std::string script =
      ReadWholeFile(Concat("/usr/share/apertium/modes/", mode, ".mode"), kWholeTextLimit).value();
  script = std::regex_replace(script, std::regex(R"(apertium-tagger[^|]*\|)"), "");
  ReplaceFirst(script, "cg-proc -w", "cg-proc -w -1 -n");
  return {"bash", "-o", "pipefail", "-c", "apertium-destxt | " + script, "apertium", "-n"};
}

void Run(Bench& bench) {
  const builder::Database acts = builder::ReadSource(VRK_SAMPLE_ACTS).databases.front();
  const std::string path = JoinPath(bench.folder(), "page.htm");
  for (const Direction& way : kDirections) {
    const Page page = MakePage(acts, way.language_code);
    Require(ReplaceWholeFile(path, page.html), "room for the page");
    const std::string text = ToUtf8(page.text);
    const Command apertium = ApertiumAlone(way.mode);
    const Job ours = [&] {
      Require(VrkTranslateHTML(path.c_str(), way.direction, VRK_PAGE_HTML) == VRK_OK,
              "a translated page");
    };
    const Job theirs = [&] {
      Require(RunProgram(apertium, {.input = text}).value_or("").size() > text.size() / 2,
              "a translation from Apertium");
    };
    bench.Compare(way.name, kGoal, ours, {theirs});
  }
}

const Part kPart("translation", "Translation of a 100 KB page, against Apertium alone", Run);

}  // namespace
}  // namespace vrk::bench
