// A Russian genitive plural in "-ов" or "-ев" that the analyser reads as a short adjective too.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/lexicon.h"
#include "companions/language/stream_filters.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The endings of a genitive plural that a short masculine of an adjective in "-овый" or "-евый"
/// shares: "видов" of "вид" and of "видовой", "балансов" of "баланс" and of "балансовый".
constexpr std::string_view kGenitiveEndings[] = {"ов", "ев"};

bool IsShortMasculine(std::string_view reading) {
  return Contains(reading, "<adj>") && Contains(reading, "<short><m><sg>");
}

/// The genitive plural of the noun whose stem is `stem`, in UTF-8, as the analyser would read
/// it: "баланс<n><m><nn><pl><gen>" of "баланс"; empty where the analyser knows no masculine noun
/// of that spelling.
std::string GenitivePluralOf(const std::string& stem) {
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(FromUtf8(stem))) {
    const std::string_view output = reading.output;
    const size_t tags = output.find("<n><m>");
    if (tags == output.npos || !Contains(output, "<sg><nom>")) continue;
    const size_t animacy = tags + std::string_view("<n><m>").size();
    const std::string_view rest = output.substr(animacy);
    const std::string_view own = rest.substr(0, rest.find('>') + 1);  // "<nn>" or "<aa>"
    return Concat(output.substr(0, animacy), own, "<pl><gen>");
  }
  return {};
}

}  // namespace

std::string WithGenitivePluralsOfShortForms(std::string word, Language from) {
  if (from != Language::kRussian) return word;
  std::vector<std::string_view> parts = Split(word, "/");
  if (parts.size() < 2) return word;
  const std::string written = ToUtf8(ToLower(FromUtf8(parts.front())));
  const auto ending = std::ranges::find_if(
      kGenitiveEndings, [&](std::string_view e) { return written.ends_with(e); });
  const auto short_form = std::ranges::find_if(parts.begin() + 1, parts.end(), IsShortMasculine);
  if (ending == std::end(kGenitiveEndings) || short_form == parts.end()) return word;
  // Relational adjectives have no short forms of their own: the noun is meant.
  const bool noun = std::ranges::any_of(parts.begin() + 1, parts.end(), [](std::string_view r) {
    return Contains(r, "<n>") && Contains(r, "<pl><gen>");
  });
  std::string reading;
  if (!noun) {
    reading = GenitivePluralOf(written.substr(0, written.size() - ending->size()));
    if (reading.empty()) return word;
  }
  std::string result(parts.front());
  if (!reading.empty()) result += Concat("/", reading);
  for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
    if (!IsShortMasculine(*part)) result += Concat("/", *part);
  }
  return result;
}

}  // namespace vrk::language
