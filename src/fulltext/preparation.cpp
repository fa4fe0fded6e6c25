#include "fulltext/preparation.h"

#include <algorithm>
#include <memory>

#include "engine/conditions.h"
#include "engine/words.h"
#include "fulltext/alphabet.h"
#include "fulltext/query_text.h"
#include "fulltext/rewrite/rewrite.h"
#include "fulltext/text_indexes.h"
#include "fulltext/word_forms.h"

namespace vrk {
namespace {

using Source = WordForms::Source;

constexpr std::string_view kFormTag = "@@SFФОРМА"_cp;

/// Joins the words of which an index looks for any one in the same place.
constexpr std::string_view kAnyOf = "|";

/// VRK_TEXT_FIXED_WINDOW does not keep the increment from windows up to this one.
constexpr int32_t kNarrowWindow = 3;

/// Also a word that the indexes spell as one, such as "калі" with the Cyrillic "і": it has no place
/// in any index, so neither language could ask for it.
bool IsStopWord(std::string_view word) {
  const std::string lower = ToLower(word);
  if (HoldsOnlyStopWords(lower)) return true;
  if (!Contains(lower, ';')) return IsStopWordEntry(lower);
  // A word that holds the separator is a stop word when it spells a run of entries.
  static const std::string list = Concat(";", kStopWords);
  return Contains(list, Concat(";", lower, ";"));
}

/// A form that no index holds, as "калі" for "если" or "между" for "паміж", would drop out of its
/// query, which would then find every document with the other words. The word as it was typed is
/// no stop word, and an index finds its forms. In Belarusian the stop word still stands for its
/// other forms, as "які" for "якая", unless only the typed word is asked for.
void KeepIndexedForms(std::string_view word, uint16_t flags, WordForms& forms) {
  if (HoldsOnlyStopWords(forms.russian)) forms.russian = word;
  if (!HoldsOnlyStopWords(forms.belarusian)) return;
  const bool exact = (flags & VRK_WORD_EXACT) && !HasWildcard(word);
  forms.belarusian = exact ? std::string(word) : Concat(word, kAnyOf, forms.belarusian);
}

/// The acts on road accidents use other prepositions than the "при" that users type.
bool IsPrepositionOfAccident(std::string_view word, std::string_view next) {
  return EqualsIgnoringCase(word, "при"_cp) &&
         (EqualsIgnoringCase(next, "дтп"_cp) || EqualsIgnoringCase(next, "дорожно"_cp));
}

/// Builds both texts word by word.
class Preparation {
 public:
  Preparation(WordAnswers& answers, BtIndex* increments, const TextCondition& condition)
      : answers_(answers), condition_(condition), increments_(increments) {}

  PreparedQuery Run() && {
    if (condition_.window == 0) query_.language = answers_.DetectLanguage(condition_.text);
    const auto& words = condition_.words;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string_view next = i + 1 < words.size() ? words[i + 1].text : "";
      if (!IsStopWord(words[i].text) && !IsPrepositionOfAccident(words[i].text, next))
        Add(words[i]);
    }
    return std::move(query_);
  }

 private:
  void Add(TextCondition::Word word) {
    WordForms forms = FormsOfWord(answers_, condition_.text, word.text);
    std::string prefix = HasWildcard(word.text) ? "" : FlagPrefix(word.flags);
    if (forms.source == Source::kTranslator || forms.source == Source::kCorrected) {
      TakeIncrement(forms);
      GuessLanguage(word.text, forms);
    }
    if (!prefix.empty() && (word.flags & VRK_WORD_EXACT)) {
      KeepTypedForm(word.text, forms);
    } else if (forms.source == Source::kStem && condition_.window == 0 &&
               condition_.words.size() == 1) {
      prefix.clear();
      forms.russian = forms.belarusian = Concat(word.text, "*");
    } else if (forms.source == Source::kStem) {
      forms.belarusian = RewriteQueryText(condition_.text, word.text, RewriteMode::kBelarusian)
                             .value_or(forms.belarusian);
    }
    KeepIndexedForms(word.text, word.flags, forms);
    query_.russian += Concat(prefix, forms.russian, " ");
    query_.belarusian += Concat(prefix, forms.belarusian, " ");
  }

  std::optional<uint32_t> IncrementOf(std::string_view form) {
    const auto item = increments_ ? increments_->BtFindKey(ToLower(form)) : std::nullopt;
    if (!item) return std::nullopt;
    return std::min<uint32_t>(item->reference, kMaxWindow);
  }

  void TakeIncrement(const WordForms& forms) {
    query_.increment = IncrementOf(forms.russian).value_or(query_.increment);
    if (forms.source != Source::kTranslator) return;
    query_.increment = std::max(query_.increment, IncrementOf(forms.belarusian).value_or(0));
  }

  /// Where the detector could not tell, the first word that looks like one of its forms does.
  void GuessLanguage(std::string_view word, const WordForms& forms) {
    if (condition_.window != 0 || query_.language != DetectedLanguage::kNone) return;
    if (IsSameWordForm(word, forms.russian)) {
      query_.language = DetectedLanguage::kRussian;
    } else if (forms.source == Source::kTranslator && IsSameWordForm(word, forms.belarusian)) {
      query_.language = DetectedLanguage::kBelarusian;
    }
  }

  WordAnswers& answers_;
  const TextCondition& condition_;
  BtIndex* increments_;  ///< null when the installation has none
  PreparedQuery query_;
};

int32_t WindowOf(const PreparedQuery& query, const TextCondition& condition) {
  if (condition.Has(VRK_TEXT_FIXED_WINDOW) && condition.window > kNarrowWindow)
    return condition.window;
  if (condition.window == 0) {
    const auto ruled = RewriteWindow(condition.text, query.russian, condition.field);
    if (ruled) return *ruled;
  }
  return condition.window + query.increment;
}

}  // namespace

void KeepTypedForm(std::string_view word, WordForms& forms) {
  const bool dictionary_form =
      (forms.source == Source::kTranslator || forms.source == Source::kCorrected) &&
      (EqualsIgnoringCase(word, forms.russian) || EqualsIgnoringCase(word, forms.belarusian));
  // An exact search for another form, or for a stem, would miss the very word that was typed.
  if (!dictionary_form) forms.russian = forms.belarusian = word;
}

TextCondition::TextCondition(const VrkTextBlock& block, std::string_view field_name)
    : options(block.options), window(block.window), field(TableFieldOf(field_name)) {
  auto entries = UsedEntries(block.entries);
  if (!entries.empty() && Contains(WordOf(entries.back()), kFormTag)) {
    form_phrase = WordOf(entries.back());
    entries = entries.first(entries.size() - 1);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    words.push_back({WordOf(entries[i]), block.word_flags[i]});
    text += Concat(words.back().text, " ");
  }
}

PreparedQuery PrepareWords(WordAnswers& answers, BtIndex* increments,
                           const TextCondition& condition) {
  return Preparation(answers, increments, condition).Run();
}

void FitPhrases(PreparedQuery& query, const TextCondition& condition) {
  const auto rewrite = [&](const std::string& from, RewriteMode mode, std::string& to) {
    to = RewriteQueryText(condition.text, from, mode, condition.field).value_or(to);
  };
  rewrite(query.russian, RewriteMode::kBelarusian, query.belarusian);
  // A rewrite answers the same text alike, so a text that reads the same in both languages is
  // fitted once.
  const bool alike = query.belarusian == query.russian;
  rewrite(query.russian, RewriteMode::kPhrase, query.russian);
  if (alike) {
    query.belarusian = query.russian;
  } else {
    rewrite(query.belarusian, RewriteMode::kPhrase, query.belarusian);
  }

  const WordOrder order = condition.Has(VRK_TEXT_IN_ORDER) ? WordOrder::kAsGiven : WordOrder::kAny;
  query.window = condition.window < 0 ? "" : WindowSuffix(WindowOf(query, condition), order);
}

}  // namespace vrk
