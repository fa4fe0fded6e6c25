#include "companions/language/transducer.h"

#include <limits>

#include "companions/language/automaton.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The most tags that follow a headword of a bilingual dictionary.
constexpr int kMaxTags = 5;

constexpr Walk::Range kAnyTag = {std::numeric_limits<Symbol>::min(), -1};

Walk After(const Automaton& automaton, std::string_view word) {
  Walk walk(automaton);
  for (const char c : word) {
    const Symbol small = cp1251::Decode(ToLower(c));
    const Symbol capital = cp1251::Decode(ToUpper(c));
    if (small == capital) {
      walk.Step({{small}});
    } else {
      walk.Step({{small}, {capital}});
    }
  }
  return walk;
}

/// An output reads "headword<tag><tag>".
void AddReadings(const Walk& walk, std::vector<Reading>& readings) {
  for (std::string& output : walk.Outputs()) {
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

Transducer::Transducer(const std::string& native_path) : automaton_(Read(native_path)) {}

Transducer::~Transducer() = default;

std::vector<Reading> Transducer::Analyse(std::string_view word) const {
  std::vector<Reading> readings;
  AddReadings(After(*automaton_, word), readings);
  return readings;
}

std::vector<Reading> Transducer::Translate(std::string_view headword) const {
  Walk unmarked = After(*automaton_, headword);
  Walk marked = unmarked;
  marked.Step({{u'¹'}, {u'²'}, {u'³'}, {u'⁴'}});  // These tell homographs apart, as in год².

  std::vector<Reading> translations;
  for (Walk* walk : {&unmarked, &marked}) {
    for (int tags = 0; tags < kMaxTags && !walk->IsStuck(); ++tags) {
      walk->Step({kAnyTag});
      AddReadings(*walk, translations);
    }
  }
  return translations;
}

}  // namespace vrk::language
