// A compiled lttoolbox dictionary, run in this process.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::language {

class Automaton;
class Walk;

struct Reading {
  std::string headword;  ///< as the dictionary capitalises it
  std::string output;    ///< all that the dictionary says, in UTF-8: "год²<n><m><nn><pl><gen>"
};

/// Words match in any letter case. A file that cannot be read matches nothing.
class Transducer {
 public:
  explicit Transducer(const std::string& native_path);
  ~Transducer();

  /// For an analyser: the readings of a word.
  std::vector<Reading> Analyse(std::string_view word) const;

  /// For a bilingual dictionary: what stands opposite a headword, whatever its part of speech.
  std::vector<Reading> Translate(std::string_view headword) const;

  /// The same for each of several spellings of one word, in their order. What the later ones share
  /// with the first one's beginning is walked once.
  std::vector<std::vector<Reading>> AnalyseEach(std::span<const std::string> spellings) const;
  std::vector<std::vector<Reading>> TranslateEach(std::span<const std::string> spellings) const;

 private:
  static std::vector<Reading> TranslationsAfter(Walk unmarked);

  std::unique_ptr<Automaton> automaton_;
  std::unique_ptr<Walk> start_;  ///< what every walk starts from: the paths that read nothing
};

}  // namespace vrk::language
