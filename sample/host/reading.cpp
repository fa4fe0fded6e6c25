#include "reading.h"

#include <algorithm>
#include <span>

#include "encoding.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

struct Name {
  uint32_t code;
  std::vector<std::string_view> words;  ///< a final "*" stands for any ending
};

const Name kActTypes[] = {
    {1, {"закон"}},   {1, {"закона"}},   {2, {"постановление"}}, {2, {"пастанова"}},
    {3, {"указ"}},    {6, {"приказ"}},   {11, {"кодекс"}},       {11, {"кодэкс"}},
    {12, {"декрет"}}, {16, {"договор"}}, {16, {"дагавор"}},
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
  return word.starts_with(pattern.substr(0, pattern.size() - 1));
}

bool IsDate(std::string_view word) {
  return std::ranges::equal(word, std::string_view("00.00.0000"), [](char c, char shape) {
    return shape == '0' ? c >= '0' && c <= '9' : c == shape;
  });
}

/// Takes from the sentence, piece by piece, what belongs to each condition.
class Reader {
 public:
  explicit Reader(const Words& words) {
    std::string sentence;
    for (const std::string& word : words) {
      sentence += (sentence.empty() ? "" : " ") + word;
      rest_.push_back(Lowered(word));
    }
    ToField(query_.free, sentence);
  }

  ZAPROS1 Read() {
    TakeName(kActTypes, query_.Vid_akt, VRK_COND_VID_AKT);
    TakeName(kIssuers, query_.Org_pr, VRK_COND_ORG_PR);
    TakeDate();
    TakeNumber();
    TakeText();
    return query_;
  }

 private:
  void List(VrkCondition condition) { query_.order[listed_++] = condition; }

  void TakeName(std::span<const Name> names, VrkCodeBlock& block, VrkCondition condition) {
    for (const Name& name : names) {
      const auto place = std::ranges::search(rest_, name.words, Matches);
      if (place.empty()) continue;
      rest_.erase(place.begin(), place.end());
      block = {VRK_AND, {{VRK_AND, VRK_EQUAL, name.code}}};
      return List(condition);
    }
  }

  void TakeDate() {
    const auto date = std::ranges::find_if(rest_, IsDate);
    if (date == rest_.end()) return;
    query_.D_pr = {VRK_AND, {{VRK_AND, VRK_EQUAL}}};
    ToField(query_.D_pr.entries[0].date, *date);
    rest_.erase(date);
    List(VRK_COND_D_PR);
  }

  void TakeNumber() {
    const auto sign = std::ranges::find(rest_, "№");
    if (rest_.end() - sign < 2) return;
    query_.Num_pr = {.op = VRK_AND, .window = -1, .entries = {{VRK_AND}}};
    ToField(query_.Num_pr.entries[0].word, sign[1]);
    rest_.erase(sign, sign + 2);
    List(VRK_COND_NUM_PR);
  }

  void TakeText() {
    std::erase_if(rest_,
                  [](const std::string& word) { return std::ranges::count(kFillers, word); });
    if (rest_.empty()) return;
    query_.Text = {.op = VRK_AND, .window = kWindow};
    for (size_t i = 0; i < std::min<size_t>(rest_.size(), VRK_MAX_ENTRIES); ++i) {
      query_.Text.entries[i].op = VRK_AND;
      ToField(query_.Text.entries[i].word, rest_[i]);
    }
    List(VRK_COND_TEXT);
  }

  Words rest_;
  ZAPROS1 query_ = {.status = '2', .interpret = VRK_INTERPRET};
  size_t listed_ = 0;
};

}  // namespace

ZAPROS1 ReadSentence(const Words& words) {
  return words.empty() ? ZAPROS1{.status = '2', .interpret = VRK_PLAIN} : Reader(words).Read();
}

}  // namespace host
