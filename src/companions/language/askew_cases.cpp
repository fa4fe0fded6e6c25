/*
 * Renames the case tags of listed singular nouns by one table read in both directions: readings
 * get the true case for the tag they carry, and stream units get the tag that stands for their
 * true case, while all else passes through unchanged.
 */
#include "companions/language/askew_cases.h"

#include <string_view>
#include <utility>

#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The case that such a paradigm names, and the case of its form.
constexpr std::pair<std::string_view, std::string_view> kTrueCases[] = {
    {"<sg><gen>", "<sg><ins>"}, {"<sg><ins>", "<sg><loc>"}, {"<sg><loc>", "<sg><gen>"}};

}  // namespace

std::vector<Reading> WithTrueCases(std::vector<Reading> readings) {
  for (Reading& reading : readings) {
    const size_t inflection = NounInflection(reading.output);
    if (inflection == reading.output.npos ||
        !IsOn(WordList::kAskewSingulars, HeadwordOf(reading.output))) {
      continue;
    }
    const std::string_view named = std::string_view(reading.output).substr(inflection);
    for (const auto& [tag, true_tag] : kTrueCases) {
      if (named != tag) continue;
      reading.output = Concat(std::string_view(reading.output).substr(0, inflection), true_tag);
      // The rows form a cycle, so going on could rename the new tag again, and `named` views the
      // text just replaced.
      break;
    }
  }
  return readings;
}

std::string WithCasesThatTheGeneratorNames(std::string_view stream) {
  std::string result;
  size_t copied = 0;
  for (size_t open = stream.find('^'); open != stream.npos; open = stream.find('^', open + 1)) {
    const size_t close = stream.find('$', open);
    if (close == stream.npos) break;
    const std::string_view unit = stream.substr(open + 1, close - open - 1);
    const size_t inflection = NounInflection(unit);
    if (inflection == unit.npos || !IsOn(WordList::kAskewSingulars, HeadwordOf(unit))) continue;
    for (const auto& [named, true_tag] : kTrueCases) {
      if (unit.substr(inflection) != true_tag) continue;
      // `inflection` counts from the character after "^", hence the 1. A unit ending in
      // "<sg><gen>" matches the third row and gets "<sg><loc>"; `copied` then stands at "$", which
      // skips the old tag.
      result += Concat(stream.substr(copied, open + 1 + inflection - copied), named);
      copied = close;
      break;
    }
  }
  return Concat(result, stream.substr(copied));
}

}  // namespace vrk::language
