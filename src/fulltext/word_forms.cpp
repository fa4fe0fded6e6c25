/*
 * Finds the Russian and Belarusian forms of a word by trying one source after another; the first
 * that yields something ends the search. Wildcards and the short-form rule come before the
 * translator's answer, and the stem is the last resort. The whole condition goes along to the
 * language detection and to most of the rules.
 */
#include "fulltext/word_forms.h"

#include <algorithm>

#include "fulltext/query_text.h"
#include "fulltext/rewrite/rewrite.h"

namespace vrk {
namespace {

using Source = WordForms::Source;

WordForms InBothLanguages(Source source, std::string_view form) {
  return {source, std::string(form), std::string(form)};
}

bool HasForms(std::string_view answer) { return answer.size() > 1 && !answer.starts_with(';'); }

std::string_view FirstForm(std::string_view answer) { return Before(answer, "_"); }

/// The second line, less the sign that opens it and the one that closes it.
std::string_view SecondForm(std::string_view answer) {
  if (const size_t line_feed = answer.find('\n'); line_feed != std::string_view::npos) {
    // For ab, a line feed and (cd), the closing sign goes first, then four bytes from the front,
    // which leaves cd. The min covers an answer that ends at its line feed.
    answer.remove_suffix(1);
    answer.remove_prefix(std::min(line_feed + 2, answer.size()));
  }
  return FirstForm(answer);
}

WordForms FromAnswer(std::string_view text, std::string_view answer) {
  const std::string russian(FirstForm(answer));
  if (const auto corrected = RewriteQueryText(text, russian, RewriteMode::kBelarusian)) {
    return {Source::kCorrected, russian, *corrected};
  }
  return {Source::kTranslator, russian, std::string(SecondForm(answer))};
}

}  // namespace

WordForms FormsOfWord(WordAnswers& answers, std::string_view text, std::string_view word) {
  if (HasWildcard(word)) return InBothLanguages(Source::kFixed, word);
  const std::string full_form =
      RewriteQueryText(text, word, RewriteMode::kShortForm).value_or(std::string(word));
  // The test is repeated because a wildcard may stand in the rule's result.
  if (HasWildcard(full_form)) return InBothLanguages(Source::kFixed, full_form);

  const DetectedLanguage query =
      text.empty() ? DetectedLanguage::kNone : answers.DetectLanguage(text);
  const std::string answer = answers.RQCreateQuery(full_form, query);
  if (HasForms(answer)) return FromAnswer(text, answer);
  // From here on the typed word is used, not its expansion.
  if (const auto standard = RewriteQueryText({}, word, RewriteMode::kStandard)) {
    return InBothLanguages(Source::kFixed, *standard);
  }
  return InBothLanguages(Source::kStem, CutWordEnding(word));
}

}  // namespace vrk
