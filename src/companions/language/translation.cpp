// Translation of running text by the programs of Apertium.
#include <algorithm>

#include "companions/language/corrections.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/program.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

// The stages are those of the pair's own pipeline, but for its tagger, which crashes on Russian:
// the constraint grammar picks the reading alone. With "-z" a zero byte ends a segment in every
// stage.

/// From the words of the text to all their readings.
Command Analyser(Language from) {
  return {"lt-proc", "-z", "-w", ApertiumFile(from, "automorf.bin")};
}

/// From there to one reading each, with its dictionary translations.
std::vector<Command> LookUpStages(Language from) {
  return {
      {"cg-proc", "-z", "-w", "-1", "-n", ApertiumFile(from, "rlx.bin")},
      {"apertium-pretransfer", "-z"},
      {"lt-proc", "-z", "-b", ApertiumFile(from, "autobil.bin")},
  };
}

/// From there to inflected words that agree with each other.
std::vector<Command> WritingStages(Language from) {
  const auto file = [&](std::string_view suffix) { return ApertiumFile(from, suffix); };
  const auto rules = [&](std::string_view suffix) {
    return ApertiumFile(from, suffix, "apertium-bel-rus.");
  };
  const bool russian = from == Language::kRussian;

  std::vector<Command> stages = {
      {"lrx-proc", "-z", "-m", file("autolex.bin")},
      {"apertium-transfer", "-z", "-b", rules("t1x"), file("t1x.bin")},
      {"apertium-interchunk", "-z", rules("t2x"), file("t2x.bin")},
      {"apertium-postchunk", "-z", rules("t3x"), file("t3x.bin")},
  };
  if (russian) stages.push_back({"apertium-transfer", "-z", "-n", rules("t4x"), file("t4x.bin")});
  stages.push_back({"lt-proc", "-z", "-n", file("autogen.bin")});
  stages.push_back({"lt-proc", "-z", "-p", file("autopgen.bin")});
  if (russian) {
    stages.push_back({"lt-proc", "-z", "-c", "-p", file("pgen-short-u-1.bin")});
    stages.push_back({"lt-proc", "-z", "-c", "-p", file("pgen-short-u-2.bin")});
  }
  return stages;
}

/// One segment as the stages read it. They see only the words that they know and plain punctuation.
/// All else is held back here and stands in the stream as "[]", which they pass on untouched.
class MaskedSegment {
 public:
  MaskedSegment(std::string_view text, Language from) {
    const char* done = text.data();
    for (const std::string_view word : WordsOf(text)) {
      const std::string spelling = WithBelarusianLetters(word);
      if (Lexicon::Of(from).Readings(spelling).empty()) continue;
      AddGap({done, word.data()});
      stream_ += spelling;
      done = word.data() + word.size();
    }
    AddGap({done, text.data() + text.size()});
  }

  const std::string& stream() const { return stream_; }

  /// Puts back what was held. Nothing when the stages lost any of it.
  std::optional<std::string> Unmask(std::string_view translation) const {
    std::string text;
    size_t restored = 0;
    for (size_t open; (open = translation.find('[')) != translation.npos; ++restored) {
      const size_t close = translation.find(']', open);
      if (close == translation.npos || restored == held_.size()) return std::nullopt;
      text += Concat(translation.substr(0, open), held_[restored]);
      translation.remove_prefix(close + 1);
    }
    return restored == held_.size() ? std::optional(Concat(text, translation)) : std::nullopt;
  }

 private:
  void AddGap(std::string_view gap) {
    constexpr std::string_view kPlainGaps[] = {"", " ", "-", ", ", ". ", "; ", ": ", "."};
    if (std::ranges::count(kPlainGaps, gap) > 0) {
      stream_ += gap;
    } else {
      stream_ += "[]";
      held_.push_back(gap);
    }
  }

  std::string stream_;
  std::vector<std::string_view> held_;
};

/// Zero bytes alone prove nothing: a stage writes one at its end even when it was given nothing.
bool HoldsText(std::string_view stream) { return stream.find_first_not_of('\0') != stream.npos; }

std::optional<std::string> RunStages(std::string_view input, Language from) {
  const std::optional<std::string> readings = RunProgram(Analyser(from), {.input = input});
  if (!readings) return std::nullopt;
  const std::optional<std::string> words =
      RunPipeline(LookUpStages(from), {.input = Ranked(*readings, from)});
  if (!words) return std::nullopt;
  return RunPipeline(WritingStages(from), {.input = Corrected(*words, from)});
}

}  // namespace

std::optional<std::vector<std::string>> TranslateSegments(
    std::span<const std::string_view> segments, Language from) {
  std::vector<MaskedSegment> masked;
  std::string input;
  for (const std::string_view segment : segments) {
    input += ToUtf8(masked.emplace_back(segment, from).stream()) + '\0';
  }
  const std::optional<std::string> output = RunStages(input, from);
  if (!output || (HoldsText(input) && !HoldsText(*output))) return std::nullopt;

  std::vector<std::string> translations;
  std::string_view rest = *output;
  for (const MaskedSegment& segment : masked) {
    const size_t end = rest.find('\0');
    if (end == rest.npos) return std::nullopt;
    std::optional<std::string> translation = segment.Unmask(FromDictionary(rest.substr(0, end)));
    if (!translation) return std::nullopt;
    translations.push_back(*std::move(translation));
    rest.remove_prefix(end + 1);
  }
  return translations;
}

}  // namespace vrk::language
