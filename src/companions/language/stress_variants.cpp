#include "companions/language/stress_variants.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "companions/language/endings.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Letters that a word keeps before the tail that a row replaces.
constexpr size_t kMinStemLetters = 3;

/// Whether the analyser takes `variant` for another word than `word`. A variant that it does not
/// know at all is no other word.
bool IsOtherWord(Lexicon& lexicon, const std::string& word, const std::string& variant) {
  const std::vector<Reading> theirs = lexicon.Readings(variant);
  if (theirs.empty()) return false;
  const std::vector<Reading> ours = lexicon.Readings(word);
  return std::ranges::none_of(theirs, [&](const Reading& their) {
    return std::ranges::any_of(ours, [&](const Reading& our) {
      return PlainSpelling(our.headword) == PlainSpelling(their.headword);
    });
  });
}

/// A tail that a word may have and the tail of its variant.
struct Tail {
  std::string_view written, variant;
};

/// The rows' tails one by one, in the rows' order.
const std::vector<Tail>& Tails() {
  static const std::vector<Tail> tails = [] {
    std::vector<Tail> all;
    for (const StressVariant& row : kStressVariants) {
      const std::vector<std::string_view> written = Split(row.written, "|");
      const std::vector<std::string_view> variants = Split(row.variant, "|");
      for (size_t i = 0; i < written.size() && i < variants.size(); ++i) {
        all.push_back({written[i], variants[i]});
      }
    }
    return all;
  }();
  return tails;
}

/// The first variant of a word in lower case that `fits`, or nothing.
template <typename Fits>
std::optional<std::string> VariantOf(const std::string& word, const Fits& fits) {
  for (const auto& [written, variant_tail] : Tails()) {
    if (!word.ends_with(written) || word.size() < written.size() + kMinStemLetters) continue;
    std::string variant = Concat(word.substr(0, word.size() - written.size()), variant_tail);
    if (fits(variant)) return variant;
  }
  return std::nullopt;
}

/// The speller's variant of a word that it lacks.
std::optional<std::string> SpellersVariant(const std::string& word) {
  Lexicon& lexicon = Lexicon::Of(Language::kBelarusian);
  if (lexicon.Spells(word)) return std::nullopt;
  return VariantOf(word, [&](const std::string& variant) {
    return lexicon.Spells(variant) && !IsOtherWord(lexicon, word, variant);
  });
}

/// The analyser's variant of a word that it lacks, where the speller holds the word and not the
/// variant, so that both spell one word.
std::optional<std::string> AnalysersVariant(const std::string& word) {
  Lexicon& lexicon = Lexicon::Of(Language::kBelarusian);
  if (!lexicon.Readings(word).empty() || !lexicon.Spells(word)) return std::nullopt;
  return VariantOf(word, [&](const std::string& variant) {
    return !lexicon.Readings(variant).empty() && !lexicon.Spells(variant);
  });
}

/// Whether any row may apply, which spares the speller most words.
bool MayHaveVariant(std::string_view word) {
  return std::ranges::any_of(Tails(),
                             [&](const Tail& tail) { return word.ends_with(tail.written); });
}

/// What `find` gives for a word in lower case, remembered for the process.
template <std::optional<std::string> (*find)(const std::string&)>
std::optional<std::string> Cached(const std::string& lower) {
  using Cache = std::unordered_map<std::string, std::optional<std::string>>;
  constexpr size_t kMaxCachedWords = 20'000;
  static std::mutex mutex;
  static Cache cache;
  {
    const std::lock_guard lock(mutex);
    if (const auto found = cache.find(lower); found != cache.end()) return found->second;
  }
  std::optional<std::string> variant = find(lower);
  const std::lock_guard lock(mutex);
  if (cache.size() >= kMaxCachedWords) cache.clear();
  cache.emplace(lower, variant);
  return variant;
}

/// `variant` with the capitals of `model`, which differs from it only in its tail.
std::string CasedLike(std::string_view model, std::string variant) {
  for (size_t i = 0; i < model.size() && i < variant.size(); ++i) {
    if (model[i] == ToUpper(model[i]) && IsLetter(model[i])) variant[i] = ToUpper(variant[i]);
  }
  return variant;
}

}  // namespace

std::string WithSpellersVariants(std::string_view text) {
  std::string result;
  const char* done = text.data();
  for (const std::string_view word : WordsOf(text)) {
    const std::string lower = ToLower(word);
    if (!MayHaveVariant(lower)) continue;
    const std::optional<std::string> variant = Cached<SpellersVariant>(lower);
    if (!variant) continue;
    result.append(done, word.data());
    result += CasedLike(word, *variant);
    done = word.data() + word.size();
  }
  result.append(done, text.data() + text.size());
  return result;
}

std::string InAnalysersSpelling(std::string_view word) {
  const std::string lower = ToLower(word);
  if (!MayHaveVariant(lower)) return std::string(word);
  const std::optional<std::string> variant = Cached<AnalysersVariant>(lower);
  return variant ? CasedLike(word, *variant) : std::string(word);
}

}  // namespace vrk::language
