#include "companions/language/transducer.h"

#include <lttoolbox/file_utils.h>
#include <lttoolbox/state.h>
#include <unicode/unistr.h>

#include <cstdio>

#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The most tags that follow a headword of a bilingual dictionary.
constexpr int kMaxTags = 5;

/// The raised digits that tell homographs apart, as in год².
const std::set<int> kHomographMarks = {u'¹', u'²', u'³', u'⁴'};

/// Most of the work on a word goes into the many paths that are open at its start, so the states
/// after so many letters are kept.
constexpr size_t kStartLength = 2;

void StepOver(State& state, std::string_view letters) {
  for (const char c : letters) state.step(cp1251::Decode(ToLower(c)), cp1251::Decode(ToUpper(c)));
}

void StepOverAny(State& state, const std::set<int>& symbols) {
  if (!symbols.empty()) state.step(*symbols.begin(), symbols);
}

}  // namespace

struct Transducer::Automaton {
  void Read(FILE* file) {
    std::set<UChar32> letters;
    readTransducerSet(file, letters, alphabet, sections);
    for (auto& [name, section] : sections) {
      root.addTransition(0, 0, section.getInitial(), 0);
      finals.merge(section.getFinals());
    }
    for (int tag = 1; tag <= alphabet.size(); ++tag) tags.insert(-tag);
  }

  State After(std::string_view word) {
    const std::string_view start = word.substr(0, kStartLength);
    const auto [known, is_new] = starts.try_emplace(ToLower(start));
    if (is_new) {
      known->second.init(&root);
      StepOver(known->second, start);
    }
    State state = known->second;
    StepOver(state, word.substr(start.size()));
    return state;
  }

  /// The outputs read "/headword<tag><tag>/headword<tag>".
  void AddReadings(const State& state, std::vector<Reading>& readings) const {
    const UString found = state.filterFinals(finals, alphabet, {});
    std::string outputs;
    icu::UnicodeString(found.c_str()).toUTF8String(outputs);
    for (const std::string_view output : Split(outputs, "/")) {
      std::string headword = FromDictionary(Before(output, "<"));
      if (!headword.empty()) readings.push_back({std::move(headword), std::string(output)});
    }
  }

  Alphabet alphabet;
  std::map<UString, TransExe> sections;
  Node root;
  std::map<Node*, double> finals;
  std::set<int> tags;
  std::map<std::string, State> starts;  ///< after a word's first letters
};

Transducer::Transducer(const std::string& native_path) : automaton_(new Automaton) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(native_path.c_str(), "rbe"),
                                                   std::fclose);
  try {
    if (file) automaton_->Read(file.get());
  } catch (const std::runtime_error&) {
    automaton_ = std::make_unique<Automaton>();
  }
}

Transducer::~Transducer() = default;

std::vector<Reading> Transducer::Analyse(std::string_view word) const {
  std::vector<Reading> readings;
  automaton_->AddReadings(automaton_->After(word), readings);
  return readings;
}

std::vector<Reading> Transducer::Translate(std::string_view headword) const {
  State unmarked = automaton_->After(headword);
  State marked = unmarked;
  StepOverAny(marked, kHomographMarks);

  std::vector<Reading> translations;
  for (State* state : {&unmarked, &marked}) {
    for (int tags = 0; tags < kMaxTags && state->size() > 0; ++tags) {
      StepOverAny(*state, automaton_->tags);
      automaton_->AddReadings(*state, translations);
    }
  }
  return translations;
}

}  // namespace vrk::language
