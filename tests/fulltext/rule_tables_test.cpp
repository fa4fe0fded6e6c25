// The rewrite tables read as data: every key can be met and every output has the form that its
// caller expects.
#include <gmock/gmock.h>

#include <set>

#include "fulltext/rewrite/rule.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::rewrite {
namespace {

using Findings = std::vector<std::string>;

std::vector<std::string_view> Alternatives(const Test& test) { return Split(test.keys, kOr); }

bool ComparesText(const Test& test) {
  return test.kind == Test::Kind::kEquals || test.kind == Test::Kind::kContains;
}

/// Words in lower case, each followed by one blank.
bool IsPhrase(std::string_view text) {
  return text.ends_with(' ') && !text.starts_with(' ') && !Contains(text, "  ") &&
         ToLower(text) == text;
}

class TableCheck {
 public:
  TableCheck(std::string_view name, Findings& findings) : name_(name), findings_(findings) {}

  void Note(size_t row, std::string_view what, std::string_view text) {
    findings_.push_back(
        Concat(name_, " row ", std::to_string(row + 1), ": ", what, " \"", ToUtf8(text), "\""));
  }

  /// What every test of text asks of its keys.
  void CheckKeys(size_t row, const Test& test, bool single_words) {
    if (!ComparesText(test) || test.subject == Subject::kField) return;
    std::set<std::string_view> seen;
    for (const std::string_view key : Alternatives(test)) {
      // The subjects are lower-cased, so a key with a capital never matches.
      if (key.empty() || ToLower(key) != key) Note(row, "key that no text can match", key);
      if (!seen.insert(key).second) Note(row, "key written twice", key);
      const bool whole_text = test.subject == Subject::kText && test.kind == Test::Kind::kEquals;
      if (whole_text && !IsPhrase(key)) Note(row, "key that no whole text equals", key);
      const bool input = test.subject == Subject::kInput && test.kind == Test::Kind::kEquals;
      if (input && single_words && Contains(key, " ")) Note(row, "key of words for one word", key);
    }
  }

  /// The keys of `earlier` that `later` matches whenever they do, so that `later` decides.
  static std::vector<std::string_view> Shadowed(const Test& earlier, const Test& later) {
    std::vector<std::string_view> keys;
    if (earlier.kind != Test::Kind::kEquals || !ComparesText(later) ||
        earlier.subject != later.subject) {
      return keys;
    }
    for (const std::string_view key : Alternatives(earlier)) {
      for (const std::string_view other : Alternatives(later)) {
        if (later.kind == Test::Kind::kEquals ? key == other : Contains(key, other)) {
          keys.push_back(key);
        }
      }
    }
    return keys;
  }

 private:
  std::string_view name_;
  Findings& findings_;
};

/// A later rule that has one test of text and gives an output decides for every key of an earlier
/// one that it also matches.
void CheckShadows(TableCheck& check, std::span<const Rule> rules) {
  const auto only_test = [](const Rule& rule) -> const Test* {
    const auto count = std::ranges::count_if(
        rule.when, [](const Test& test) { return test.kind != Test::Kind::kAlways; });
    return count == 1 && rule.cut.phrase.empty() && !rule.output.empty() ? &rule.when[0] : nullptr;
  };
  for (size_t row = 0; row < rules.size(); ++row) {
    for (const Test& test : rules[row].when) {
      for (size_t later = row + 1; later < rules.size(); ++later) {
        const Test* const decides = only_test(rules[later]);
        if (decides == nullptr) continue;
        for (const std::string_view key : TableCheck::Shadowed(test, *decides)) {
          check.Note(row, "key that a later row decides", key);
        }
      }
    }
  }
}

Findings CheckRules(std::string_view name, std::span<const Rule> rules, bool single_words) {
  Findings findings;
  TableCheck check(name, findings);
  for (size_t row = 0; row < rules.size(); ++row) {
    const Rule& rule = rules[row];
    for (const Test& test : rule.when) check.CheckKeys(row, test, single_words);
    // A phrase comes back as a phrase.
    const Test& first = rule.when[0];
    const bool phrase_in = first.kind == Test::Kind::kEquals && first.subject == Subject::kInput &&
                           std::ranges::all_of(Alternatives(first), &IsPhrase);
    if (phrase_in && !IsPhrase(rule.output)) check.Note(row, "phrase given as", rule.output);
    if (ToLower(rule.output) != rule.output) check.Note(row, "output in capitals", rule.output);
  }
  CheckShadows(check, rules);
  return findings;
}

TEST(RuleTables, HaveNoKeysThatCannotBeMetAndNoOutputsOfTheWrongForm) {
  EXPECT_THAT(CheckRules("short form", kShortFormRules, true), testing::IsEmpty());
  EXPECT_THAT(CheckRules("Belarusian", kBelarusianRules, false),
              testing::ElementsAre("Belarusian row 7: phrase given as \"пасол\""));
  EXPECT_THAT(CheckRules("phrase", kPhraseRules, false), testing::IsEmpty());
  EXPECT_THAT(CheckRules("window", kWindowRules, false), testing::IsEmpty());
}

TEST(RuleTables, GiveWindowsAsNumbers) {
  for (const Rule& rule : kWindowRules) {
    const std::optional<int32_t> window = ParseInt(rule.output);
    EXPECT_TRUE(window > 0 && *window < 1000 && std::to_string(*window) == rule.output)
        << rule.output;
  }
}

// The rows that these tests find stand in the tables on purpose, each with a comment that says so.
TEST(RuleTables, GiveEachBodyItsStatuteAsAPhraseOfStems) {
  Findings findings;
  TableCheck check("body", findings);
  for (size_t row = 0; row < kBodyRules.size(); ++row) {
    const BodyRule& rule = kBodyRules[row];
    check.CheckKeys(row, rule.when, false);
    for (const std::string_view output : {rule.in_title, rule.in_text}) {
      if (!output.empty() && !IsPhrase(output)) check.Note(row, "phrase given as", output);
    }
    // Each field has its own output, and a later row that has one for a key decides for it.
    for (size_t later = row + 1; later < kBodyRules.size(); ++later) {
      const BodyRule& other = kBodyRules[later];
      for (const std::string_view key : TableCheck::Shadowed(rule.when, other.when)) {
        if (!rule.in_title.empty() && !other.in_title.empty()) {
          check.Note(row, "key that a later row decides in titles", key);
        }
        if (!rule.in_text.empty() && !other.in_text.empty()) {
          check.Note(row, "key that a later row decides in texts", key);
        }
      }
    }
  }
  EXPECT_THAT(findings,
              testing::UnorderedElementsAre(
                  "body row 22: phrase given as \"положени* министерств* жилищ* хозяйств*\"",
                  "body row 22: key that a later row decides in titles \"положение мжкх \"",
                  "body row 22: key that a later row decides in texts \"положение мжкх \"",
                  "body row 30: phrase given as \"положени* министерств* лесн* хозяйст*\""));
}

}  // namespace
}  // namespace vrk::rewrite
