#include "companions/language/corrections.h"

#include <algorithm>
#include <unordered_map>

#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Where the tags of a noun's number and case begin; npos for any other part of speech.
size_t NounInflection(std::string_view reading) {
  if (!Contains(reading, "<n>")) return reading.npos;
  return std::min(reading.find("<sg>"), reading.find("<pl>"));
}

/// A reading in UTF-8, with the first letter or all of them in capitals as in `model`.
std::string CapitalisedLike(std::string_view model, std::string_view term, std::string reading) {
  const bool all = model == ToUpper(model);
  const bool first = model.front() == ToUpper(model.front());
  const std::string_view letters = term.substr(0, all ? term.size() : first ? 1 : 0);
  if (!letters.empty()) ReplaceFirst(reading, ToUtf8(letters), ToUtf8(ToUpper(letters)));
  return reading;
}

/// The glossary's noun with its own gender, and the number and case of the source.
std::optional<std::string> TermFor(std::string_view source, Language from) {
  const size_t inflection = NounInflection(source);
  const std::string headword = FromDictionary(Before(source, "<"));
  if (inflection == source.npos || headword.empty()) return std::nullopt;
  const std::optional<std::string> term = Glossary::Shipped().Translate(headword, from);
  if (!term) return std::nullopt;

  for (const Reading& reading : Lexicon::Of(Other(from)).Readings(*term)) {
    const size_t class_end = NounInflection(reading.output);
    if (class_end == reading.output.npos ||
        PlainSpelling(reading.headword) != PlainSpelling(*term)) {
      continue;
    }
    return Concat(CapitalisedLike(headword, reading.headword, reading.output.substr(0, class_end)),
                  source.substr(inflection));
  }
  return std::nullopt;
}

/// The rule for short participles loses the word, and "сроки указаны" would become "тэрміны".
/// Belarusian uses the long form there.
constexpr std::pair<std::string_view, std::string_view> kLongParticiples[] = {
    {"<pasv><short><m><sg>", "<pasv><m><an><sg><nom>"},
    {"<pasv><short><f><sg>", "<pasv><f><an><sg><nom>"},
    {"<pasv><short><nt><sg>", "<pasv><nt><an><sg><nom>"},
    {"<pasv><short><mfn><pl>", "<pasv><mfn><an><pl><nom>"},
};

std::string CorrectedWord(std::string word, Language from) {
  // The generator knows nothing of a word's role in the sentence, such as "<@P←>".
  for (size_t role; (role = word.find("<@")) != word.npos;) {
    word.erase(role, Before(word.substr(role), ">").size() + 1);
  }
  for (const auto& [short_form, long_form] : kLongParticiples) {
    ReplaceAll(word, short_form, long_form);
  }
  const std::string_view source = Before(word, "/");
  const std::optional<std::string> term = TermFor(source, from);
  return term ? Concat(source, "/", *term) : word;
}

/// A preposition is never the rare noun that is spelt like it: "при" is no form of "пря". And the
/// glossary's words lead: "сілу" comes from "сіла" sooner than from "сіло".
std::string WithLikelyReadings(std::string word, Language from) {
  std::vector<std::string_view> parts = Split(word, "/");
  if (parts.empty()) return word;
  if (Contains(word, "<pr>")) {
    std::erase_if(parts, [](std::string_view reading) { return Contains(reading, "<n>"); });
  }
  std::stable_partition(parts.begin() + 1, parts.end(), [&](std::string_view reading) {
    return Glossary::Shipped().Translate(FromDictionary(Before(reading, "<")), from).has_value();
  });
  std::string result(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) result += Concat("/", parts[i]);
  return result;
}

/// Passes what stands between each "^" and "$" through `rewrite`, once for each distinct word.
Filter WordFilter(Language from, std::string (*rewrite)(std::string, Language)) {
  using Rewritten = std::unordered_map<std::string, std::string>;
  return [=, rewritten = Rewritten()](std::string_view stream) mutable {
    std::string result;
    for (size_t start; (start = stream.find('^')) != stream.npos;) {
      const std::string word(Before(stream.substr(start + 1), "$"));
      const auto [entry, is_new] = rewritten.try_emplace(word);
      if (is_new) entry->second = rewrite(word, from);
      result.append(stream.substr(0, start + 1)).append(entry->second);
      stream.remove_prefix(start + 1 + word.size());
    }
    return Concat(result, stream);
  };
}

}  // namespace

Filter Ranking(Language from) { return WordFilter(from, WithLikelyReadings); }

Filter Correction(Language from) { return WordFilter(from, CorrectedWord); }

}  // namespace vrk::language
