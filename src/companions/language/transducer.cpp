/*
 * Looks words up in a compiled dictionary by stepping a walk through its automaton one letter at a
 * time, either case accepted. Each lookup copies the start walk, which stays unchanged between
 * calls. An analysis collects the outputs where the letters end, while a translation steps on over
 * the tags and collects after each one. Several spellings share the steps of their common
 * beginning with the first.
 */
#include "companions/language/transducer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "companions/language/automaton.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The most tags that follow a headword of a bilingual dictionary.
constexpr int kMaxTags = 5;

// Tags are the negative symbols and letters are code points, so this range takes one tag,
// whichever it is, and no letter.
constexpr Walk::Range kAnyTag = {std::numeric_limits<Symbol>::min(), -1};

void Read(Walk& walk, std::string_view letters) {
  for (const char c : letters) {
    const Symbol small = cp1251::Decode(ToLower(c));
    const Symbol capital = cp1251::Decode(ToUpper(c));
    if (small == capital) {
      walk.Step({{small}});
    } else {
      walk.Step({{small}, {capital}});
    }
  }
}

Walk After(const Walk& start, std::string_view word) {
  Walk walk = start;
  Read(walk, word);
  return walk;
}

/// The walk after each spelling. A later one starts from the first one's walk where the two part.
std::vector<Walk> AfterEach(const Walk& start, std::span<const std::string> spellings) {
  if (spellings.empty()) return {};
  const std::string_view first = spellings.front();
  std::vector<size_t> shared;
  for (const std::string& spelling : spellings) {
    // With "abcd" first, "abxy" shares 2 letters and "abcdef" shares 4, the whole of the first.
    shared.push_back(std::ranges::mismatch(first, spelling).in1 - first.begin());
  }
  std::vector<std::optional<Walk>> parted(spellings.size());
  Walk walk = start;
  // The copies are taken before the next letter is read, and once more after the last, for a
  // spelling that continues the whole first one. No count exceeds the first one's length, so every
  // later spelling has its walk by the end.
  for (size_t read = 0;; ++read) {
    for (size_t i = 1; i < spellings.size(); ++i) {
      if (shared[i] == read) parted[i].emplace(walk);
    }
    if (read == first.size()) break;
    Read(walk, first.substr(read, 1));
  }
  std::vector<Walk> walks = {std::move(walk)};
  for (size_t i = 1; i < spellings.size(); ++i) {
    Read(*parted[i], std::string_view(spellings[i]).substr(shared[i]));
    walks.push_back(std::move(*parted[i]));
  }
  return walks;
}

/// An output reads "headword<tag><tag>".
void AddReadings(const Walk& walk, std::vector<Reading>& readings) {
  for (std::string& output : walk.Outputs()) {
    // The headword is taken out before the output is moved from.
    std::string headword = FromDictionary(Before(output, "<"));
    if (!headword.empty()) readings.push_back({std::move(headword), std::move(output)});
  }
}

std::unique_ptr<Automaton> Read(const std::string& native_path) try {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(native_path.c_str(), "rbe"),
                                                   std::fclose);
  return file ? std::make_unique<Automaton>(file.get()) : std::make_unique<Automaton>();
} catch (const std::runtime_error&) {
  return std::make_unique<Automaton>();
}

}  // namespace

// The start walk is built on the automaton, so the automaton must stay declared first in the
// class.
Transducer::Transducer(const std::string& native_path)
    : automaton_(Read(native_path)), start_(std::make_unique<Walk>(*automaton_)) {}

Transducer::~Transducer() = default;

std::vector<Reading> Transducer::Analyse(std::string_view word) const {
  std::vector<Reading> readings;
  AddReadings(After(*start_, word), readings);
  return readings;
}

std::vector<Reading> Transducer::Translate(std::string_view headword) const {
  return TranslationsAfter(After(*start_, headword));
}

std::vector<std::vector<Reading>> Transducer::AnalyseEach(
    std::span<const std::string> spellings) const {
  std::vector<std::vector<Reading>> readings;
  for (const Walk& walk : AfterEach(*start_, spellings)) {
    // A spelling without readings still gets an empty list, which keeps the results in step with
    // the spellings.
    AddReadings(walk, readings.emplace_back());
  }
  return readings;
}

std::vector<std::vector<Reading>> Transducer::TranslateEach(
    std::span<const std::string> spellings) const {
  std::vector<std::vector<Reading>> translations;
  for (Walk& walk : AfterEach(*start_, spellings)) {
    translations.push_back(TranslationsAfter(std::move(walk)));
  }
  return translations;
}

std::vector<Reading> Transducer::TranslationsAfter(Walk unmarked) {
  Walk marked = unmarked;
  marked.Step({{u'¹'}, {u'²'}, {u'³'}, {u'⁴'}});  // These tell homographs apart, as in год².

  std::vector<Reading> translations;
  for (Walk* walk : {&unmarked, &marked}) {
    // An entry may end after any of one to five tags, so outputs are gathered at each count.
    for (int tags = 0; tags < kMaxTags && !walk->IsStuck(); ++tags) {
      walk->Step({kAnyTag});
      AddReadings(*walk, translations);
    }
  }
  return translations;
}

}  // namespace vrk::language
