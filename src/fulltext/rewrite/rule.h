// The language in which the rewrite tables are written.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vrk::rewrite {

/// Separates the alternatives of a test.
inline constexpr std::string_view kOr = "|";

enum class Subject {
  kInput,    ///< the word or phrase to rewrite, in lower case
  kText,     ///< the whole condition, in lower case
  kField,    ///< as the caller names it
  kWorking,  ///< the input, less what earlier rules cut out of it
};

namespace build {

/// Character by character: a checked build of the library refuses to compare the address of a
/// literal with null while it compiles.
constexpr void Append(std::string& text, std::string_view part) {
  for (const char c : part) text.push_back(c);
}

}  // namespace build

/// The keys of a test made from a table of names: each name after each of `before`, less the last
/// `cut` letters, and followed by `after`.
constexpr std::string Keys(std::initializer_list<std::string_view> before,
                           std::span<const std::string_view> names, std::string_view after = "",
                           size_t cut = 0) {
  std::string keys;
  for (const std::string_view opening : before) {
    for (const std::string_view name : names) {
      build::Append(keys, keys.empty() ? "" : kOr);
      build::Append(keys, opening);
      build::Append(keys, name.substr(0, name.size() - cut));
      build::Append(keys, after);
    }
  }
  return keys;
}

/// The alternatives of all the parts.
constexpr std::string AnyOf(std::initializer_list<std::string_view> parts) {
  std::string keys;
  for (const std::string_view part : parts) {
    build::Append(keys, keys.empty() ? "" : kOr);
    build::Append(keys, part);
  }
  return keys;
}

/// Keeps the text that `kMake` builds while the program runs, as a literal would be kept.
template <auto kMake>
class Built {
  static constexpr auto kChars = [] {
    std::array<char, kMake().size()> chars{};
    std::ranges::copy(kMake(), chars.begin());
    return chars;
  }();

 public:
  static constexpr std::string_view kText{kChars.data(), kChars.size()};
};

template <auto kMake>
inline constexpr std::string_view kBuilt = Built<kMake>::kText;

/// As it is constructed, a test holds for everything.
struct Test {
  enum class Kind { kAlways, kEquals, kContains, kLongerThan };

  Kind kind = Kind::kAlways;
  Subject subject = Subject::kInput;
  std::string_view keys;
  size_t length = 0;
};

consteval Test InputIs(std::string_view keys) {
  return {Test::Kind::kEquals, Subject::kInput, keys};
}
consteval Test InputHas(std::string_view keys) {
  return {Test::Kind::kContains, Subject::kInput, keys};
}
consteval Test TextIs(std::string_view keys) { return {Test::Kind::kEquals, Subject::kText, keys}; }
consteval Test TextHas(std::string_view keys) {
  return {Test::Kind::kContains, Subject::kText, keys};
}
consteval Test WorkingHas(std::string_view keys) {
  return {Test::Kind::kContains, Subject::kWorking, keys};
}
consteval Test TextLongerThan(size_t length) {
  return {Test::Kind::kLongerThan, Subject::kText, {}, length};
}

inline constexpr Test kInTitle = {Test::Kind::kEquals, Subject::kField, "Code_akt"};
inline constexpr Test kInText = {Test::Kind::kEquals, Subject::kField, "Text"};

/// Takes `part` out of the first `phrase` of the working text.
struct Cut {
  std::string_view phrase;
  std::string_view part = phrase;
};

/// When all its tests hold, a rule gives `output`. A rule with a cut also needs the phrase, and
/// gives the working text with `output` in the place of the part.
struct Rule {
  std::array<Test, 3> when;
  std::string_view output;
  Cut cut;
};

/// The statute of a state body, asked for by one of its short names, in the words that its title
/// and its text really use. An empty output leaves that field alone.
struct BodyRule {
  Test when;
  std::string_view in_title;
  std::string_view in_text;
};

/// In every table the last rule that holds decides.
extern const std::span<const Rule> kShortFormRules;
extern const std::span<const Rule> kBelarusianRules;
extern const std::span<const Rule> kPhraseRules;
extern const std::span<const BodyRule> kBodyRules;
extern const std::span<const Rule> kWindowRules;

}  // namespace vrk::rewrite
