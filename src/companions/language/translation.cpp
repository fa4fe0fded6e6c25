// Translation of running text by the programs of Apertium.
#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "companions/language/agreement.h"
#include "companions/language/corrections.h"
#include "companions/language/euphony.h"
#include "companions/language/language.h"
#include "companions/language/lone_demonstratives.h"
#include "companions/language/look_alike_letters.h"
#include "companions/language/masked_segment.h"
#include "companions/language/participle_order.h"
#include "companions/language/participle_senses.h"
#include "companions/language/pipeline.h"
#include "companions/language/predicate_participles.h"
#include "companions/language/reflexive_present.h"
#include "companions/language/short_forms.h"
#include "companions/language/short_u.h"
#include "companions/language/spelling.h"
#include "companions/language/stages.h"
#include "companions/language/stress_variants.h"
#include "companions/language/third_person.h"
#include "platform/cp1251.h"

namespace vrk::language {
namespace {

/// The generator writes the forms of a word that it cannot tell apart as "a\/b"; the first one
/// stands. Nothing else in the stages' output holds a "\/", as only words and plain signs go in.
std::string WithoutAlternatives(std::string text) {
  constexpr std::string_view kBetween = "\\/";
  for (size_t at; (at = text.find(kBetween)) != text.npos;) {
    size_t end = at + kBetween.size();
    while (end < text.size() && IsLetter(text[end])) ++end;
    text.erase(at, end - at);
  }
  return text;
}

/// A long text is shared between this many copies of the stages from its language, which run side
/// by side: the slowest stage, the constraint grammar, takes up most of a page's time on one core.
/// Every stage reads each segment alone, so the parts translate as the whole does.
constexpr size_t kCopies = 2;

/// Below this many bytes a text goes through the first copy alone: a sentence or two costs the
/// copies less than the thread that would share it out, and the second copy never starts.
constexpr size_t kBytesToShare = 16'000;

using Pipelines = std::deque<StandingPipeline>;

/// The copies of the stages from a language, each started at the first text that it takes and kept
/// running. They outlive every other object of the process, so that a library that ends them on
/// its way out finds them whatever the order in which the libraries go; the stages themselves end
/// with the process.
Pipelines& PipelinesFrom(Language from) {
  const auto copies = [](Language language) {
    auto* pipelines = new Pipelines;
    for (size_t copy = 0; copy < kCopies; ++copy) {
      pipelines->emplace_back([language] { return Stages(language); });
    }
    return pipelines;
  };
  static Pipelines& russian = *copies(Language::kRussian);
  static Pipelines& belarusian = *copies(Language::kBelarusian);
  return from == Language::kRussian ? russian : belarusian;
}

/// How long the stages may take over a text before they count as hung. They translate some
/// 100 KB a second; the allowance covers their start and a machine that other work loads. As they
/// stay running, a stage that takes in text and never answers is seen by this alone.
std::chrono::seconds TimeLimitFor(std::string_view input) {
  constexpr size_t kBytesASecond = 2'000;
  return std::min(std::chrono::seconds(10 + input.size() / kBytesASecond),
                  std::chrono::seconds(120));
}

/// Zero bytes alone prove nothing: a stage writes one at its end even when it was given nothing.
bool HoldsText(std::string_view stream) { return stream.find_first_not_of('\0') != stream.npos; }

/// The zero byte that ends the segment of `input` whose end is nearest to `size` bytes into it.
size_t SegmentEndNear(std::string_view input, size_t size) {
  const size_t after = input.find('\0', size), before = input.rfind('\0', size);
  if (before == input.npos || after == input.npos) return std::min(after, before);
  return after - size < size - before ? after : before;
}

/// The stages' answers to the segments of `input`, each ended by a zero byte: a long input is cut
/// at the end of a segment into one part for each copy of the stages, of about the same size, and
/// the parts are translated at once. Nothing when any part fails.
std::optional<std::string> RunStages(std::string_view input, Language from) {
  Pipelines& pipelines = PipelinesFrom(from);
  std::vector<std::string_view> parts;
  for (size_t copy = kCopies; copy > 1 && input.size() >= kBytesToShare; --copy) {
    const size_t end = SegmentEndNear(input, input.size() / copy);
    if (end == input.npos || end + 1 == input.size()) break;
    parts.push_back(input.substr(0, end + 1));
    input.remove_prefix(end + 1);
  }
  parts.push_back(input);
  std::vector<std::optional<std::string>> answers(parts.size());
  // A failure on a thread of its own would end the process, so every part fails alike.
  const auto run = [&](size_t part) noexcept {
    try {
      answers[part] = pipelines[part].Run(parts[part], TimeLimitFor(parts[part]));
    } catch (...) {
      answers[part].reset();
    }
  };
  {
    std::vector<std::jthread> others;
    for (size_t part = 1; part < parts.size(); ++part) others.emplace_back(run, part);
    run(0);
  }
  std::string whole;
  for (const std::optional<std::string>& answer : answers) {
    if (!answer) return std::nullopt;
    whole += *answer;
  }
  return whole;
}

}  // namespace

std::optional<std::vector<std::string>> TranslateSegments(
    std::span<const std::string_view> segments, Language from) {
  KnownWords known(from);
  std::vector<MaskedSegment> masked;
  std::string input;
  for (const std::string_view segment : segments) {
    const std::string ordered =
        from == Language::kRussian
            ? WithParticiplesAfterTheirNouns(
                  WithPredicateParticiplesAsClauses(WithParticiplesInTheirSense(segment)))
            : std::string(segment);
    input += ToUtf8(masked.emplace_back(ordered, known, from).stream()) + '\0';
  }
  const std::optional<std::string> output = RunStages(input, from);
  if (!output || (HoldsText(input) && !HoldsText(*output))) return std::nullopt;

  std::vector<std::string> translations;
  std::string_view rest = *output;
  for (const MaskedSegment& segment : masked) {
    const size_t end = rest.find('\0');
    if (end == rest.npos) return std::nullopt;
    std::string generated = WithoutAlternatives(FromDictionary(rest.substr(0, end)));
    generated = WithCyrillicLookAlikes(std::move(generated), Other(from));
    std::optional<std::string> translation = segment.Unmask(generated);
    if (!translation) return std::nullopt;
    translation = InTheGenderOfTheirNouns(*std::move(translation), Other(from));
    if (from == Language::kRussian) {
      translation = WithShortU(WithEuphony(
          WithSpellersVariants(WithLoneDemonstratives(WithShortFormsAfterBe(*translation)))));
    } else {
      translation =
          WithRussianEuphony(WithCompoundNumeralsDeclined(WithPronounsOfTheirPlace(*translation)));
    }
    translations.push_back(*std::move(translation));
    rest.remove_prefix(end + 1);
  }
  return translations;
}

void EndTranslation() {
  for (const Language from : {Language::kRussian, Language::kBelarusian}) {
    for (StandingPipeline& pipeline : PipelinesFrom(from)) pipeline.End();
  }
}

}  // namespace vrk::language
