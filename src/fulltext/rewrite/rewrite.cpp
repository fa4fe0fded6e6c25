#include "fulltext/rewrite/rewrite.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "fulltext/rewrite/key_finder.h"
#include "fulltext/rewrite/rule.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

using namespace rewrite;

constexpr size_t kEndingLength = 2;
constexpr size_t kShortestWordWithEnding = 4;

/// Shorter words share their stems with too many others.
constexpr size_t kShortestWordMatchedByStem = 7;

/// Calls `visit` with each alternative of a test's keys, as they are separated by kOr.
template <typename Visit>
void ForEachKey(std::string_view keys, Visit visit) {
  for (std::string_view rest = keys; !rest.empty();) {
    const std::string_view key = Before(rest, kOr);
    visit(key);
    rest.remove_prefix(std::min(rest.size(), key.size() + kOr.size()));
  }
}

/// Whether a compiled table answers the test: one that compares the input or the whole condition.
bool IsLookedUp(const Test& test) {
  return (test.subject == Subject::kInput || test.subject == Subject::kText) &&
         (test.kind == Test::Kind::kEquals || test.kind == Test::Kind::kContains);
}

/// A table made ready for many inputs: the alternatives of all its tests on the input and on the
/// whole condition are looked up in one walk over each, where each test would search for each of
/// its alternatives on its own. Tests of the field and of the working text are read as written.
template <typename Row>
class CompiledTable {
 public:
  /// What the finders answered for one input and one condition.
  struct Looks {
    KeyFinder::Answer input;
    KeyFinder::Answer text;
  };

  explicit CompiledTable(std::span<const Row> rows) : rows_(rows) {
    for (const Row& row : rows) {
      for (const Test& test : TestsOf(row)) keys_.push_back(Compile(test));
    }
    rows_of_input_keys_.resize(input_keys_.size());
    rows_of_text_keys_.resize(text_keys_.size());
    for (uint32_t row = 0; row < rows.size(); ++row) Gate(row);
  }

  std::span<const Row> rows() const { return rows_; }

  /// The rows, ascending, that may hold given what the finders answered: a row with a looked-up
  /// test holds only where one of that test's alternatives was found, and those alternatives
  /// compare the input and the condition, which no row changes.
  std::span<const uint32_t> Candidates(const Looks& looks, std::vector<uint32_t>& rows) const {
    rows = open_rows_;
    const auto add = [&](const KeyFinder::Answer& answer,
                         const std::vector<std::vector<uint32_t>>& rows_of_keys) {
      for (size_t key = 0; key < answer.size(); ++key) {
        if (answer[key])
          rows.insert(rows.end(), rows_of_keys[key].begin(), rows_of_keys[key].end());
      }
    };
    add(looks.input, rows_of_input_keys_);
    add(looks.text, rows_of_text_keys_);
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
  }

  void Look(std::string_view input, std::string_view text, Looks& looks) const {
    input_keys_.Find(input, looks.input);
    text_keys_.Find(text, looks.text);
  }

  /// Whether the looked-up alternatives of test `test` of row `row` hold any one.
  bool AnyKey(size_t row, size_t test, const Looks& looks) const {
    const Compiled& compiled = keys_[row * kTestsPerRow + test];
    const KeyFinder::Answer& answer = compiled.of_text ? looks.text : looks.input;
    return std::ranges::any_of(compiled.keys, [&](KeyFinder::KeyId key) { return answer[key]; });
  }

  static std::span<const Test> TestsOf(const Rule& rule) { return rule.when; }
  static std::span<const Test> TestsOf(const BodyRule& rule) { return {&rule.when, 1}; }

  static constexpr size_t kTestsPerRow =
      std::is_same_v<Row, Rule> ? std::tuple_size_v<decltype(Rule::when)> : 1;

 private:
  struct Compiled {
    bool of_text = false;
    std::vector<KeyFinder::KeyId> keys;
  };

  /// Files the row under the alternatives of its first looked-up test, or with the rows that are
  /// read every time when it has none.
  void Gate(uint32_t row) {
    const std::span<const Test> tests = TestsOf(rows_[row]);
    for (size_t test = 0; test < tests.size(); ++test) {
      if (!IsLookedUp(tests[test])) continue;
      const Compiled& compiled = keys_[row * kTestsPerRow + test];
      auto& rows_of_keys = compiled.of_text ? rows_of_text_keys_ : rows_of_input_keys_;
      for (const KeyFinder::KeyId key : compiled.keys) rows_of_keys[key].push_back(row);
      return;
    }
    open_rows_.push_back(row);
  }

  Compiled Compile(const Test& test) {
    Compiled compiled{.of_text = test.subject == Subject::kText};
    if (!IsLookedUp(test)) return compiled;
    KeyFinder& keys = compiled.of_text ? text_keys_ : input_keys_;
    ForEachKey(test.keys, [&](std::string_view key) {
      compiled.keys.push_back(test.kind == Test::Kind::kEquals ? keys.AddEqualKey(key)
                                                               : keys.AddContainedKey(key));
    });
    return compiled;
  }

  std::span<const Row> rows_;
  std::vector<Compiled> keys_;  ///< kTestsPerRow for each row
  KeyFinder input_keys_;
  KeyFinder text_keys_;
  std::vector<uint32_t> open_rows_;                        ///< without a looked-up test, ascending
  std::vector<std::vector<uint32_t>> rows_of_input_keys_;  ///< gated by each key, ascending
  std::vector<std::vector<uint32_t>> rows_of_text_keys_;
};

using RuleTable = CompiledTable<Rule>;
using BodyTable = CompiledTable<BodyRule>;

/// Runs tables over one input.
class Rewriter {
 public:
  Rewriter(std::string_view text, std::string_view input, std::string_view field)
      : text_(ToLower(text)), input_(ToLower(input)), working_(input_), field_(field) {}

  Rewriter& Apply(const RuleTable& table) {
    table.Look(input_, text_, looks_);
    for (const uint32_t row : table.Candidates(looks_, candidates_)) {
      const Rule& rule = table.rows()[row];
      bool holds = true;
      for (size_t test = 0; holds && test < rule.when.size(); ++test) {
        holds = Holds(rule.when[test], [&] { return table.AnyKey(row, test, looks_); });
      }
      if (!holds) continue;
      if (rule.cut.phrase.empty()) {
        output_ = rule.output;
      } else {
        Replace(rule.cut, rule.output);
      }
    }
    return *this;
  }

  Rewriter& Apply(const BodyTable& table) {
    // A body's statute is worded apart for the titles and for the texts, and for no other field.
    if (field_ != kInTitle.keys && field_ != kInText.keys) return *this;
    table.Look(input_, text_, body_looks_);
    for (const uint32_t row : table.Candidates(body_looks_, candidates_)) {
      const BodyRule& rule = table.rows()[row];
      const std::string_view output = field_ == kInTitle.keys ? rule.in_title : rule.in_text;
      if (!output.empty() && Holds(rule.when, [&] { return table.AnyKey(row, 0, body_looks_); }))
        output_ = output;
    }
    return *this;
  }

  std::optional<std::string> Output() const {
    return output_.empty() ? std::nullopt : std::optional(output_);
  }

 private:
  std::string_view Read(Subject subject) const {
    if (subject == Subject::kField) return field_;
    return subject == Subject::kText ? text_ : subject == Subject::kInput ? input_ : working_;
  }

  /// `any_key` answers for the tests whose keys the table looked up.
  template <typename AnyKey>
  bool Holds(const Test& test, AnyKey any_key) const {
    if (test.kind == Test::Kind::kAlways) return true;
    if (IsLookedUp(test)) return any_key();
    const std::string_view subject = Read(test.subject);
    if (test.kind == Test::Kind::kLongerThan) return subject.size() > test.length;
    bool holds = false;
    ForEachKey(test.keys, [&](std::string_view key) {
      holds = holds || (test.kind == Test::Kind::kEquals ? subject == key : Contains(subject, key));
    });
    return holds;
  }

  void Replace(const Cut& cut, std::string_view replacement) {
    const size_t phrase = working_.find(cut.phrase);
    if (phrase == std::string::npos) return;
    const size_t part = phrase + cut.phrase.find(cut.part);
    output_ = working_.erase(part, cut.part.size());
    output_.insert(part, replacement);
  }

  std::string text_;
  std::string input_;
  std::string working_;
  std::string_view field_;
  std::string output_;
  RuleTable::Looks looks_;
  BodyTable::Looks body_looks_;
  std::vector<uint32_t> candidates_;  ///< rows of the table at hand
};

std::optional<std::string> AsStandardPrefix(std::string_view input) {
  static constexpr std::string_view kPrefixes[] = {
      "CISPR",   "ETSI",    "OIML",    "ASTM",    "ГОСТ"_cp, "САНПИН"_cp, "ТНПА"_cp,
      "ГКНП"_cp, "ЕКСД"_cp, "ЕТКС"_cp, "СНИП"_cp, "БССР"_cp, "ОКРБ"_cp};
  const std::string upper = ToUpper(input);
  return std::ranges::count(kPrefixes, upper) > 0 ? std::optional(upper) : std::nullopt;
}

/// Whether the word is a 32-bit number, decimal or, after "$", "x" or "0x", hexadecimal.
bool IsInteger(std::string_view word) {
  const auto take = [&](std::string_view prefix) {
    const bool found = EqualsIgnoringCase(word.substr(0, prefix.size()), prefix);
    if (found) word.remove_prefix(prefix.size());
    return found;
  };
  while (take(" ")) continue;
  const bool negative = !take("+") && take("-");
  const int base = take("$") || take("x") || take("0x") ? 16 : 10;
  uint32_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(word.data(), word.data() + word.size(), magnitude, base);
  return error == std::errc() && end == word.data() + word.size() &&
         std::in_range<int32_t>(negative ? -int64_t{magnitude} : int64_t{magnitude});
}

std::optional<std::string> Rewrite(std::string_view text, std::string_view input, RewriteMode mode,
                                   std::string_view field) {
  static const RuleTable short_forms(kShortFormRules);
  static const RuleTable belarusian(kBelarusianRules);
  static const RuleTable phrases(kPhraseRules);
  static const BodyTable bodies(kBodyRules);
  Rewriter rewriter(text, input, field);
  switch (mode) {
    case RewriteMode::kShortForm:
      return rewriter.Apply(short_forms).Output();
    case RewriteMode::kBelarusian:
      return rewriter.Apply(belarusian).Output();
    case RewriteMode::kPhrase:
      return rewriter.Apply(phrases).Apply(bodies).Output();
    case RewriteMode::kStandard:
      return AsStandardPrefix(input);
  }
  return std::nullopt;
}

}  // namespace

// The compiled tables answer about as fast as a memo of their answers would be read.
std::optional<std::string> RewriteQueryText(std::string_view text, std::string_view input,
                                            RewriteMode mode, std::string_view field) {
  return Rewrite(text, input, mode, field);
}

std::optional<int32_t> RewriteWindow(std::string_view text, std::string_view input,
                                     std::string_view field) {
  static const RuleTable windows(kWindowRules);
  const auto ruled = Rewriter(text, input, field).Apply(windows).Output();
  if (!ruled) return std::nullopt;
  int32_t window = 0;
  const auto [end, error] = std::from_chars(ruled->data(), ruled->data() + ruled->size(), window);
  return error == std::errc() && end == ruled->data() + ruled->size() ? std::optional(window)
                                                                      : std::nullopt;
}

bool IsSameWordForm(std::string_view word, std::string_view input) {
  if (EqualsIgnoringCase(word, input)) return true;
  if (input.size() < kShortestWordMatchedByStem) return false;
  std::string stem = CutWordEnding(input);
  stem.pop_back();
  return ToLower(word).starts_with(stem);
}

std::string CutWordEnding(std::string_view word) {
  if (word.size() < kShortestWordWithEnding || IsInteger(word)) return std::string(word);
  return Concat(word.substr(0, word.size() - kEndingLength), "*");
}

}  // namespace vrk
