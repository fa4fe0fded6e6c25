/*
 * Turns the text of a query into terms and an optional window. The parser cuts the window off the
 * end, lowers the rest, puts spaces around the tags and bars, and reads the tokens from left to
 * right. A bar only sets a flag, which the next word uses to join the term before it instead of
 * starting its own. A parser serves one text, since Parse moves its query out.
 */
#include "companions/sssind40/query.h"

#include <algorithm>
#include <utility>

#include "companions/sssind40/terms.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

constexpr std::string_view kInHeading = "@@tr";
constexpr std::string_view kHeadingStart = "@@trbeg";
constexpr std::string_view kHeadingEnd = "@@trend";
constexpr std::string_view kFormTag = "@@sf";
constexpr std::string_view kOr = "|";

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

class Parser {
 public:
  explicit Parser(const Alphabet& alphabet) : alphabet_(alphabet) {}

  Query Parse(std::string_view text) && {
    // The rewrite rules leave tags and windows glued to the word before them.
    std::string terms = ToLower(TakeWindow(TrimRight(text)));
    // The heading tag also begins the marks of a heading's start and end, so this sets those apart
    // as well.
    for (const std::string_view tag : {kInHeading, kFormTag}) {
      ReplaceAll(terms, tag, Concat(" ", tag));
    }
    ReplaceAll(terms, kOr, Concat(" ", kOr, " "));
    for (const std::string_view token : Split(terms, " \t\r\n")) ReadToken(token);
    return std::move(query_);
  }

 private:
  /// Answers the text before the window.
  std::string_view TakeWindow(std::string_view text) {
    // "налог$5+" gives an ordered window of 5. Where anything but digits follows the last dollar
    // sign, the text stays whole and no window is set.
    const size_t start = text.rfind('$');
    if (start == std::string_view::npos) return text;
    std::string_view digits = text.substr(start + 1);
    const bool ordered = digits.ends_with('+');
    if (ordered) digits.remove_suffix(1);
    if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return text;

    query_.window = std::min<uint32_t>(ParseInt(digits).value_or(kMaxWindow), kMaxWindow);
    query_.ordered = ordered;
    return text.substr(0, start);
  }

  void ReadToken(std::string_view token) {
    // The edges of a heading are compared whole before ReadWords, which would take their first
    // four characters for the heading prefix.
    if (token == kOr) {
      after_or_ = true;
    } else if (token == kHeadingStart) {
      AddMark(MakeTerm(TermKind::kHeadingStart));
    } else if (token == kHeadingEnd) {
      AddMark(MakeTerm(TermKind::kHeadingEnd));
    } else if (token.starts_with(kFormTag)) {
      AddMark(MakeTerm(TermKind::kTag, token));
    } else {
      ReadWords(token);
    }
  }

  void ReadWords(std::string_view token) {
    QueryWord word;
    // The prefixes are recognised in this order only: "~#" sets both flags, while "#~" leaves the
    // tilde in the word.
    word.in_heading = TakePrefix(token, kInHeading);
    word.misspelt = TakePrefix(token, "~");
    word.as_written = TakePrefix(token, "#");
    const std::string folded = alphabet_.Fold(token, /*wildcards=*/true);
    for (const std::string_view text : Split(folded, " ")) {
      word.text = text;
      const bool follows_word = !query_.terms.empty() && !query_.terms.back().words.empty();
      // The exchange stands first so that the flag is cleared in any case. Of several words folded
      // from one token, only the first can join the term before; a bar at the start or after a
      // mark joins nothing.
      if (!std::exchange(after_or_, false) || !follows_word) query_.terms.emplace_back();
      query_.terms.back().words.push_back(word);
    }
  }

  void AddMark(std::string term) { query_.terms.push_back({.mark = std::move(term)}); }

  const Alphabet& alphabet_;
  Query query_;
  bool after_or_ = false;
};

}  // namespace

Query ParseQuery(std::string_view text, const Alphabet& alphabet) {
  return Parser(alphabet).Parse(text);
}

}  // namespace vrk::sssind
