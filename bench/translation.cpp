// A page of 100 KB through VrkTranslateHTML, against Apertium alone on the page's text; and one
// sentence a call through VrkTranslateBuf, as a host translates what its reader points at.
#include <algorithm>
#include <regex>

#include "builder/source.h"
#include "frame/measure.h"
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
constexpr size_t kSentences = 300;
constexpr double kSentenceGoal = 5;  // milliseconds at the median, after the first

struct Direction {
  std::string_view name;
  VrkDirection direction;
  std::string_view language_code;  ///< in the cards of the acts that are translated
  std::string_view mode;
  double page_goal;  ///< a page's time, as a share of Apertium's alone
};

constexpr Direction kDirections[] = {
    {"Russian to Belarusian", VRK_TO_BELARUSIAN, "1", "rus-bel", 0.54},
    {"Belarusian to Russian", VRK_TO_RUSSIAN, "2", "bel-rus", 0.75},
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
    const builder::WithBody body(act);
    for (const builder::TextLine& line : builder::LinesOf(body->text)) {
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

/// kSentences lines of the sample's acts in one language, the headings left out.
std::vector<std::string> SentencesOf(const builder::Database& database,
                                     std::string_view language_code) {
  std::vector<std::string> sentences;
  for (const builder::Act& act : database.acts) {
    if (act.Value("Lang") != language_code) continue;
    const builder::WithBody body(act);
    for (const builder::TextLine& line : builder::LinesOf(body->text)) {
      if (!line.heading) sentences.emplace_back(line.text);
    }
  }
  Require(!sentences.empty(), "sentences in the sample acts");
  // Over and over, as a reader goes through acts that share much of their wording.
  for (size_t i = 0; sentences.size() < kSentences; ++i) sentences.push_back(sentences[i]);
  return sentences;
}

double TranslateOne(const std::string& sentence, VrkDirection way) {
  std::string buffer(sentence.size() * 3 + 1024, '\0');
  std::ranges::copy(sentence, buffer.begin());
  char* text = buffer.data();
  int32_t direction = way;
  return Milliseconds([&] {
    Require(VrkTranslateBuf(&text, static_cast<int32_t>(buffer.size()), &direction) == VRK_OK &&
                buffer.front() != '\0',
            "a translated sentence");
  });
}

/// Each sentence in a call of its own: the first, which may start the translator, apart.
void TimeSentences(Bench& bench, const builder::Database& acts, const Direction& way) {
  const std::vector<std::string> sentences = SentencesOf(acts, way.language_code);
  std::vector<double> times;
  for (const std::string& sentence : sentences)
    times.push_back(TranslateOne(sentence, way.direction));
  const double first = times.front();
  times.erase(times.begin());
  double all = first;
  for (const double time : times) all += time;
  bench.Note(Concat(way.name, ": the first sentence, ms"), first);
  bench.AtMost(Concat(way.name, ": a sentence after the first, median ms"), Quantile(times, 0.5),
               kSentenceGoal);
  bench.Note(Concat(way.name, ": ", std::to_string(sentences.size()), " sentences, ms"), all);
}

/// The sample's sentences run together into one of `words` words, with no sign between them that
/// ends a clause or a sentence: what a rule that looks back over its clause must walk at most.
std::string RunOnSentence(const builder::Database& acts, std::string_view language_code,
                          size_t words) {
  std::vector<std::string> bare_words;
  for (const std::string& sentence : SentencesOf(acts, language_code)) {
    for (const std::string_view word : Split(sentence, " ")) {
      std::string bare(word);
      std::erase_if(bare, [](char c) {
        return std::string_view(".,;:!?()").find(c) != std::string_view::npos;
      });
      if (!bare.empty()) bare_words.push_back(std::move(bare));
    }
  }
  std::string text;
  for (size_t i = 0; i < words; ++i) {
    text += Concat(text.empty() ? "" : " ", bare_words[i % bare_words.size()]);
  }
  return text;
}

/// How a sentence's time grows with its length: twice the words should take about twice the time.
void TimeRunOnSentences(Bench& bench, const builder::Database& acts, const Direction& way) {
  constexpr size_t kWords = 4'000;
  constexpr double kMostGrowth = 3;
  const std::string shorter = RunOnSentence(acts, way.language_code, kWords);
  const std::string longer = RunOnSentence(acts, way.language_code, 2 * kWords);
  TranslateOne(shorter, way.direction);  // so that both find the words of the sample analysed
  const double long_time = TranslateOne(longer, way.direction);
  const double short_time = TranslateOne(shorter, way.direction);
  bench.Note(Concat(way.name, ": a run-on sentence of 4,000 words, ms"), short_time);
  const double growth = long_time / short_time;
  bench.AtMost(Concat(way.name, ": a run-on sentence of 8,000 words against one of 4,000"), growth,
               kMostGrowth);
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
  for (const Direction& way : kDirections) TimeSentences(bench, acts, way);
  for (const Direction& way : kDirections) TimeRunOnSentences(bench, acts, way);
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
    bench.Compare(way.name, way.page_goal, ours, {theirs});
  }
}

const Part kPart("translation",
                 "Translation of sentences, and of a 100 KB page against Apertium alone", Run);

}  // namespace
}  // namespace vrk::bench
