/*
 * Turns the user's words into a query record by taking out, step by step, the words that name a
 * card condition and leaving the remainder to the text condition. Reader keeps the words still
 * unused, the query being built and the number of conditions listed so far. Names of act types and
 * issuers go first, because finding one decides how bare digits are read; the text goes last,
 * because it takes what is left. Both ways of reading change this shared state, so a Reader serves
 * for one reading.
 */
#include "reading.h"

#include <algorithm>
#include <span>

#include "encoding.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

// Several entries may carry one code, as 1 does for two forms of the same word. The order within a
// table matters, since TakeName stops at the first entry that fits.
struct Name {
  uint32_t code;
  std::vector<std::string_view> words;  ///< a final "*" stands for any ending
  bool only_first = false;              ///< elsewhere in a sentence the words mean something else
};

const Name kActTypes[] = {
    {1, {"закон"}},   {1, {"закона"}},       {2, {"постановление"}},  {2, {"пастанова"}},
    {3, {"указ"}},    {6, {"приказ"}},       {11, {"кодекс"}},        {11, {"кодэкс"}},
    {12, {"декрет"}}, {14, {"конституция"}}, {16, {"договор"}, true}, {16, {"дагавор"}, true},
};

const Name kIssuers[] = {
    {500, {"совет*", "министров"}},
    {2611, {"фонд*", "социальной", "защиты", "населения"}},
    {3050, {"минтруда"}},
    {3500, {"минюст*"}},
    {6000, {"конституционн*", "суд*"}},
};

constexpr std::string_view kFillers[] = {"о", "об", "аб", "от", "и", "і"};
constexpr int32_t kWindow = 3;

bool Matches(std::string_view word, std::string_view pattern) {
  if (!pattern.ends_with('*')) return word == pattern;
  // The ending may be empty: "суд*" accepts "суд" as well as "суда".
  return word.starts_with(pattern.substr(0, pattern.size() - 1));
}

/// A "#" in the shape stands for any digit.
bool HasShape(std::string_view word, std::string_view shape) {
  // The lengths must agree too, so "1.2.2020" does not have the shape "##.##.####".
  return std::ranges::equal(word, shape, [](char c, char wanted) {
    return wanted == '#' ? c >= '0' && c <= '9' : c == wanted;
  });
}

bool IsDate(std::string_view word) { return HasShape(word, "##.##.####"); }
bool IsYear(std::string_view word) { return HasShape(word, "19##") || HasShape(word, "20##"); }
// Looks at the first byte alone, so "45", "12а" and "12.05.2020" all pass. An empty word gives an
// empty substring and fails.
bool IsNumber(std::string_view word) { return HasShape(word.substr(0, 1), "#"); }

/// Digits with a hyphen, a slash or a letter, such as 88-З, 45/112 or 12а.
bool IsActNumber(std::string_view word) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto is_mark = [](char c) { return c == '-' || c == '/'; };
  // Every byte of a UTF-8 letter beyond ASCII has its top bit set.
  const auto is_letter = [](char c) {
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
  };
  // Plain digits such as 45 fail the second test, and 12.05.2020 fails the third, because a full
  // stop is none of the accepted kinds. ASCII letters are accepted in lower case only, so the word
  // must have gone through Lowered, as those in `rest_` have.
  return IsNumber(word) && !std::ranges::all_of(word, is_digit) &&
         std::ranges::all_of(word,
                             [&](char c) { return is_digit(c) || is_mark(c) || is_letter(c); });
}

constexpr std::string_view kNumberSign = "№";

/// Takes from the sentence, piece by piece, what belongs to each condition.
class Reader {
 public:
  explicit Reader(const Words& words) {
    std::string sentence;
    for (const std::string& word : words) {
      sentence += (sentence.empty() ? "" : " ") + word;
      // "№45/112" is read as "№ 45/112".
      if (word.starts_with(kNumberSign) && word.size() > kNumberSign.size()) {
        rest_.emplace_back(kNumberSign);
        rest_.push_back(Lowered(word.substr(kNumberSign.size())));
      } else {
        // `rest_` holds the lowered words for matching against the tables, while the free string
        // is built from the words as they were typed.
        rest_.push_back(Lowered(word));
      }
    }
    ToField(query_.free, sentence);
  }

  std::optional<ZAPROS1> ReadNumber() {
    if (!rest_.empty() && rest_[0] == kNumberSign) rest_.erase(rest_.begin());
    // The number must be all that remains: "45/112" and "№ 45/112" pass, "закон 45/112" does not
    // and is left to Read.
    if (rest_.size() != 1 || !IsActNumber(rest_[0])) return std::nullopt;
    SetNumber(rest_[0]);
    // Must follow SetNumber, since its OR joins to the conditions listed earlier.
    SetRegistrationNumber(rest_[0]);
    return query_;
  }

  ZAPROS1 Read() {
    TakeName(kActTypes, query_.Vid_akt, VRK_COND_VID_AKT);
    TakeName(kIssuers, query_.Org_pr, VRK_COND_ORG_PR);
    // Bare digits are a year or an act's number only in a sentence that names an act.
    const bool names_an_act = listed_ > 0;
    // Comes before the date, so that in "закон № 2020" the 2020 is taken as the number and not as
    // the year.
    const std::string number = TakeAfterNumberSign();
    TakeDate(names_an_act);
    // Comes after the date, because IsNumber would accept a date by its first digit. From "закон
    // 2020 45" TakeDate has already taken 2020 as the year, and 45 becomes the number. A number
    // found after the sign has precedence over bare digits.
    SetNumber(number.empty() && names_an_act ? Take(IsNumber) : number);
    TakeText();
    return query_;
  }

 private:
  // Conditions stand in `order` in the sequence of these calls, so moving a call in Read or
  // ReadNumber changes the query.
  void List(VrkCondition condition) { query_.order[listed_++] = condition; }

  void TakeName(std::span<const Name> names, VrkCodeBlock& block, VrkCondition condition) {
    for (const Name& name : names) {
      // The words of a name must stand side by side and in the same order. "совета министров"
      // therefore matches the first issuer and sets code 500.
      const auto place = std::ranges::search(rest_, name.words, Matches);
      // The search answers the earliest place, so an `only_first` name passes exactly when the
      // remaining words begin with it.
      if (place.empty() || (name.only_first && place.begin() != rest_.begin())) continue;
      rest_.erase(place.begin(), place.end());
      block = {VRK_AND, {{VRK_AND, VRK_EQUAL, name.code}}};
      // At most one name is taken from a table; another one in the same sentence stays in `rest_`
      // for the later steps.
      return List(condition);
    }
  }

  /// Takes out the first word of a kind; empty when there is none.
  std::string Take(bool (*is_of_kind)(std::string_view)) {
    const auto place = std::ranges::find_if(rest_, is_of_kind);
    if (place == rest_.end()) return {};
    // Copied before the erase, which invalidates `place`.
    const std::string word = *place;
    rest_.erase(place);
    return word;
  }

  void TakeDate(bool year_will_do) {
    // A full date is looked for first and gives one entry for equality; only without it is a year
    // considered, and then only if the caller allows it.
    if (const std::string date = Take(IsDate); !date.empty()) {
      query_.D_pr = {VRK_AND, {{VRK_AND, VRK_EQUAL}}};
      ToField(query_.D_pr.entries[0].date, date);
    } else if (const std::string year = year_will_do ? Take(IsYear) : ""; !year.empty()) {
      // The two entries bound a range with both ends included: 2019 becomes 01.01.2019 to
      // 31.12.2019.
      query_.D_pr = {VRK_AND, {{VRK_AND, VRK_GREATER_OR_EQUAL}, {VRK_AND, VRK_LESS_OR_EQUAL}}};
      ToField(query_.D_pr.entries[0].date, "01.01." + year);
      ToField(query_.D_pr.entries[1].date, "31.12." + year);
    } else {
      return;
    }
    List(VRK_COND_D_PR);
  }

  std::string TakeAfterNumberSign() {
    const auto sign = std::ranges::find(rest_, kNumberSign);
    // The distance is 0 when there is no sign and 1 when the sign is the last word; in both cases
    // no word follows that could be the number.
    if (rest_.end() - sign < 2) return {};
    const std::string number = sign[1];
    rest_.erase(sign, sign + 2);
    return number;
  }

  void SetNumber(const std::string& number) {
    // An empty number means that none was found, and then no condition is listed.
    if (number.empty()) return;
    query_.Num_pr = {.op = VRK_AND, .window = -1, .entries = {{VRK_AND}}};
    ToField(query_.Num_pr.entries[0].word, number);
    List(VRK_COND_NUM_PR);
  }

  /// Joins the documents so registered to what the earlier conditions found.
  void SetRegistrationNumber(const std::string& number) {
    query_.Num_gos_reg = {.op = VRK_OR, .entries = {{VRK_AND}}};
    ToField(query_.Num_gos_reg.entries[0].word, number);
    List(VRK_COND_NUM_GOS_REG);
  }

  void TakeText() {
    std::erase_if(rest_,
                  [](const std::string& word) { return std::ranges::count(kFillers, word); });
    // When the card conditions and the fillers have used up the sentence, no Text condition is
    // listed.
    if (rest_.empty()) return;
    query_.Text = {.op = VRK_AND, .window = kWindow};
    // The entries are a fixed array, so words beyond VRK_MAX_ENTRIES do not enter this condition.
    for (size_t i = 0; i < std::min<size_t>(rest_.size(), VRK_MAX_ENTRIES); ++i) {
      query_.Text.entries[i].op = VRK_AND;
      ToField(query_.Text.entries[i].word, rest_[i]);
    }
    List(VRK_COND_TEXT);
  }

  // The words not yet used. The Take methods erase what they answer, so in Read a word does not
  // serve two conditions.
  Words rest_;
  ZAPROS1 query_ = {.status = '2', .interpret = VRK_INTERPRET};
  size_t listed_ = 0;
};

}  // namespace

std::optional<ZAPROS1> ReadActNumber(const Words& words) { return Reader(words).ReadNumber(); }

ZAPROS1 ReadSentence(const Words& words) {
  return words.empty() ? ZAPROS1{.status = '2', .interpret = VRK_PLAIN} : Reader(words).Read();
}

}  // namespace host
