// Random text conditions on titles or texts through the query searches, each asked twice, against
// a scan of the acts that goes by dictionary form and tries every placement of the words.
#include <map>
#include <random>
#include <set>

#include "engine/combination.h"
#include "fulltext/host.h"
#include "fulltext/preparation.h"
#include "fulltext/widening.h"
#include "platform/cp1251.h"

namespace vrk::test {
namespace {

/// A word as acts and queries write it. Words that no dictionary knows have no dictionary form,
/// and are asked for by their stem.
struct Family {
  std::string russian;     ///< the dictionary form, or "" for a word that no dictionary knows
  std::string belarusian;  ///< what the Belarusian query asks for in its place
  std::vector<std::string> forms;       ///< Russian forms, in acts and in queries
  std::vector<std::string> translated;  ///< Belarusian forms, in acts only
};

const std::vector<Family> kFamilies = {
    {"налог", "падатак", {"налог", "налога", "налогами", "налогов"}, {"падатак", "падаткаў"}},
    {"договор", "дагавор", {"договор", "договора", "договорами"}, {"дагавор"}},
    {"книжка", "кніжка", {"книжка", "книжек", "книжки"}, {"кніжка"}},
    {"работник", "работнік", {"работник", "работника", "работникам"}, {"работнік"}},
    {"пять", "пяць", {"пять", "пяти"}, {}},  // "опять" is a stop word, "пять" is none
    {"", "", {"зюзюкин", "зюзюкина", "зюзюкиными"}, {}},
    {"", "", {"бармаглотик", "бармаглотиками", "бармаглотиках"}, {}},
    // Forms that are stop words, in Belarusian or in both languages.
    {"если", "калі", {"если"}, {}},
    {"который", "які", {"который", "которого", "которой"}, {"якая"}},
    {"такой", "такі", {"такого", "такую"}, {}},
};
const std::vector<std::string> kStopWords = {"о", "и", "для", "на", "по"};

/// Words that no index holds: an index leaves them out of a query as it does out of a text.
bool IsStopWord(const std::string& word) {
  static const std::set<std::string> kFurther = {"калі", "які", "такой", "такі"};
  return kFurther.contains(word) || std::ranges::find(kStopWords, word) != kStopWords.end();
}

struct Token {
  std::string written;
  const Family* family;  ///< null for a word of no family
  bool belarusian;
};
using Text = std::vector<Token>;  ///< without stop words, which take no position

/// Whether a word of a query's Russian or Belarusian text fits a token.
using Term = std::function<bool(const Token&)>;

/// All the terms anywhere, or in one stretch of the text that holds at most `window` other words.
bool HoldsIn(const Text& text, const std::vector<Term>& terms, int window, bool ordered,
             std::vector<int> taken = {}) {
  const int size = taken.size();
  if (size == std::ssize(terms)) return true;
  for (int i = ordered && size > 0 ? taken.back() + 1 : 0; i < std::ssize(text); ++i) {
    const auto clashes = [&](int other) {
      return other == i || std::abs(other - i) >= std::ssize(terms) + window;
    };
    if ((window >= 0 && std::ranges::any_of(taken, clashes)) || !terms[size](text[i])) continue;
    taken.push_back(i);
    if (HoldsIn(text, terms, window, ordered, taken)) return true;
    if (window < 0) return false;
    taken.pop_back();
  }
  return false;
}

/// The word without its last two letters, as a word that no dictionary knows is asked for.
std::string StemOf(const std::string& word) {
  std::string letters = FromUtf8(word);
  if (letters.size() >= 4) letters.resize(letters.size() - 2);
  return ToUtf8(letters);
}

struct QueryWord {
  std::string typed;
  const Family* family;  ///< null for a stop word
  bool exact;
  uint16_t op;

  /// What the Russian (or the Belarusian) text asks for. `alone` is a lone word in a window of 0.
  /// Where its Belarusian form is a stop word, the Belarusian text asks for the word as typed too.
  Term Asked(bool belarusian, bool alone) const {
    const bool unindexed = belarusian && IsStopWord(family->belarusian);
    if (exact) {
      const bool dictionary_form = !family->russian.empty() && typed == family->russian;
      const std::string exactly =
          dictionary_form && belarusian && !unindexed ? family->belarusian : typed;
      return [=](const Token& token) { return token.written == exactly; };
    }
    if (family->russian.empty()) {
      const std::string start = alone ? typed : StemOf(typed);
      return [=](const Token& token) { return token.written.starts_with(start); };
    }
    const Family* own = family;
    return [=](const Token& token) {
      return token.family == own && (token.belarusian == belarusian || unindexed);
    };
  }

  /// Whether the Belarusian text has its own word in this one's place.
  bool Translated() const {
    return family && !family->russian.empty() && (!exact || typed == family->russian);
  }
};

struct Condition {
  std::vector<QueryWord> words;
  int window;
  bool ordered;
  bool of_titles;  ///< on Code_akt, else on Text (and Text_Dop)

  std::string_view Field() const { return of_titles ? "Code_akt" : "Text"; }

  VrkTextBlock Block() const {
    VrkTextBlock block{.op = VRK_AND, .window = window};
    block.options = ordered ? VRK_TEXT_IN_ORDER : 0;
    for (size_t i = 0; i < words.size(); ++i) {
      block.entries[i] = Word(words[i].typed, i == 0 ? AsFirstOperator(words[i].op) : words[i].op);
      block.word_flags[i] = words[i].exact ? VRK_WORD_EXACT : 0;
    }
    return block;
  }

  bool AllJoinedByAnd() const {
    return std::ranges::all_of(words, [&](const QueryWord& word) {
      return (&word == &words[0] ? AsFirstOperator(word.op) : word.op) == VRK_AND;
    });
  }

  std::string Describe() const {
    std::string text;
    for (const QueryWord& word : words) {
      text += Concat(std::to_string(word.op), word.exact ? " #" : " ", word.typed, " ");
    }
    return Concat(Field(), ": ", text, "$", std::to_string(window), ordered ? "+" : "");
  }
};

class ConditionScan : public testing::Test {
 protected:
  static constexpr uint16_t kDatabases = 3;
  static constexpr uint16_t kWithAdditionalText = 2;
  static constexpr int kActs = 40;  // in each database

  int Below(size_t limit) { return random_() % limit; }
  template <typename Items>
  auto OneOf(const Items& items) -> decltype(items[0]) {
    return items[Below(std::size(items))];
  }

  ConditionScan() {
    builder::Installation installation;
    for (uint16_t database = 0; database < kDatabases; ++database) {
      std::vector<std::string> acts;
      for (int act = 0; act < kActs; ++act) {
        const std::string title = AddAct(titles_[database], 1);
        acts.push_back(
            Concat("Vid_akt: 1 | Code_akt: ", title, " || ", AddAct(texts_[database], 3)));
      }
      const bool additional = database == kWithAdditionalText;
      builder::Database& made = installation.databases.emplace_back(
          Db(database, acts, {.index_type = 1, .additional_text_index = additional}));
      for (int act = 0; act < kActs && additional; ++act) {
        made.acts[act].additional_text = FromUtf8(AddAct(additional_[database], 3));
      }
    }
    site_.emplace(std::move(installation));
  }

  /// The acts of each database, in the order of `databases`, as the searches should find them.
  DocumentList Expected(const Condition& condition, const NumberList& databases,
                        bool widening = true) const {
    DocumentList documents;
    size_t total_hits = widening ? 0 : 1;  // of the search so far, which stops the widening
    for (const uint32_t database : databases) {
      // The additional texts are searched after the texts, as the same condition on another field.
      std::vector<bool> found(kActs);
      for (const std::vector<Text>* texts : PassesOf(condition, database)) {
        const std::vector<bool> part = condition.window < 0 && !condition.AllJoinedByAnd()
                                           ? ByWord(condition, *texts)
                                           : ByWindow(condition, *texts, total_hits);
        for (int act = 0; act < kActs; ++act) found[act] = found[act] || part[act];
      }
      for (uint32_t record = 1; record <= found.size(); ++record) {
        if (found[record - 1]) documents.push_back({static_cast<uint16_t>(database), record});
      }
    }
    return documents;
  }

  Condition MakeCondition() {
    // No window (-1) twice as often as each window, for the words that are sought one by one.
    Condition condition{
        .window = std::max(Below(8) - 2, -1), .ordered = Below(2) == 0, .of_titles = Below(3) == 0};
    const int count = 2 + Below(2);
    for (int i = 0; i < count; ++i) {
      constexpr uint16_t kOperators[] = {VRK_AND, VRK_AND, VRK_OR, VRK_AND_NOT, VRK_OR_NOT};
      const uint16_t op = Below(3) == 0 ? OneOf(kOperators) : uint16_t{VRK_AND};
      if (Below(5) == 0) {
        condition.words.push_back({OneOf(kStopWords), nullptr, false, op});
      } else {
        const Family& family = OneOf(kFamilies);
        const bool dictionary_form = !family.russian.empty() && Below(4) == 0;
        const std::string typed = dictionary_form ? family.russian : OneOf(family.forms);
        condition.words.push_back(
            {typed, IsStopWord(typed) ? nullptr : &family, Below(4) == 0, op});
      }
    }
    // Stop words alone ask for nothing.
    if (std::ranges::none_of(condition.words, &QueryWord::family)) return MakeCondition();
    return condition;
  }

  std::optional<Installation> site_;

 private:
  /// Adds to `texts` a text of up to `most_lines` lines, and answers its source.
  std::string AddAct(std::vector<Text>& texts, int most_lines) {
    Text& text = texts.emplace_back();
    std::string source;
    for (int line = 0, lines = 1 + Below(most_lines); line < lines; ++line) {
      if (line > 0) source += "| ";
      for (int words = 2 + Below(8); words > 0; --words) {
        if (Below(8) == 0) source += OneOf(kStopWords) + " ";
        const Family& family = OneOf(kFamilies);
        const bool belarusian = !family.translated.empty() && Below(4) == 0;
        Token token = {belarusian ? OneOf(family.translated) : OneOf(family.forms), &family,
                       belarusian};
        if (Below(2) == 0) token = {"q" + std::to_string(Below(1000)), nullptr, false};
        text.push_back(token);
        source += token.written + " ";
      }
    }
    return source;
  }

  std::vector<const std::vector<Text>*> PassesOf(const Condition& condition,
                                                 uint32_t database) const {
    if (condition.of_titles) return {&titles_[database]};
    if (additional_[database].empty()) return {&texts_[database]};
    return {&texts_[database], &additional_[database]};
  }

  std::vector<bool> ByWord(const Condition& condition, const std::vector<Text>& texts) const {
    const size_t acts = texts.size();
    Combination combination(acts);
    bool first = true;
    for (const QueryWord& word : condition.words) {
      if (!word.family) continue;
      Bitset term(acts);
      for (uint32_t record = 1; record <= acts; ++record) {
        const Text& text = texts[record - 1];
        if (HoldsIn(text, {word.Asked(false, false)}, -1, false) ||
            HoldsIn(text, {word.Asked(true, false)}, -1, false)) {
          term.AddRecord(record);
        }
      }
      combination.Add(std::exchange(first, false) ? AsFirstOperator(word.op) : word.op,
                      std::move(term));
    }
    return Bits(std::move(combination).Finish(), acts);
  }

  /// The passes of the text query, which widen its window while the search has found nothing.
  std::vector<bool> ByWindow(const Condition& condition, const std::vector<Text>& texts,
                             size_t& total_hits) const {
    const bool alone = condition.words.size() == 1 && condition.window == 0;
    std::vector<Term> russian, belarusian;
    bool translated = false;
    for (const QueryWord& word : condition.words) {
      if (!word.family) continue;
      russian.push_back(word.Asked(false, alone));
      belarusian.push_back(word.Asked(true, alone));
      translated |= word.Translated();
    }
    const int window = condition.window;
    const bool in_order = condition.ordered && window >= 0;
    std::vector<bool> found(texts.size());
    const auto run = [&](const std::vector<Term>& terms, int in_window, bool ordered) {
      size_t hits = 0;
      for (uint32_t record = 1; record <= found.size(); ++record) {
        if (!HoldsIn(texts[record - 1], terms, in_window, ordered)) continue;
        found[record - 1] = true;
        ++hits;
      }
      return hits;
    };

    // A window of 0 searches the language of the words alone, and these are Russian.
    size_t russian_hits = run(russian, window, in_order);
    size_t belarusian_hits = window == 0 ? 0 : russian_hits;
    if (window != 0 && translated) belarusian_hits = run(belarusian, window, in_order);

    if (window > 0 && condition.words.size() > 1 && total_hits == 0) {
      const VrkTextBlock block = condition.Block();
      const TextCondition asked(block, condition.Field());
      int32_t wider = window;
      const auto widen = [&](bool ordered) {
        if (!WidenTxtWindow(asked, wider, russian_hits + belarusian_hits)) return false;
        russian_hits = run(russian, wider, ordered);
        if (translated) belarusian_hits = run(belarusian, wider, ordered);
        return true;
      };
      if (widen(true)) {
        widen(false);
        if (!condition.of_titles && russian_hits + belarusian_hits == 0 && window >= 3) {
          widen(false);
        }
      }
      total_hits += russian_hits + belarusian_hits;
    }
    return found;
  }

  static std::vector<bool> Bits(const Bitset& bits, size_t size) {
    std::vector<bool> set(size);
    for (const uint32_t record : bits.Records()) set[record - 1] = true;
    return set;
  }

  std::mt19937 random_{12};
  std::vector<Text> texts_[kDatabases], titles_[kDatabases], additional_[kDatabases];
};

DocumentList ViaSearchBd(ZAPROS1 query, const NumberList& databases, bool classic) {
  SchalaE hits;
  const auto search = classic ? VrkSearchBd_Classic : VrkSearchBd;
  EXPECT_EQ(search(&query, Numbers(databases), nullptr, &hits), VRK_OK);
  return ToVector(hits);
}

/// As a host that searches its databases one by one.
DocumentList ViaSearchBdOne(ZAPROS1& query, const NumberList& databases) {
  DocumentList documents;
  for (const uint32_t database : databases) {
    uint32_t count = 0;
    EXPECT_EQ(VrkRecCountNumBd(database, &count), VRK_OK);
    Schala hits;
    EXPECT_EQ(VrkSearchBd_One(&query, nullptr, &hits), VRK_OK);
    for (const uint32_t record : ToVector(hits))
      documents.push_back({static_cast<uint16_t>(database), record});
  }
  return documents;
}

TEST_F(ConditionScan, EverySearchAnswersTwiceWhatTheScanFinds) {
  ASSERT_EQ(site_->Open(), VRK_OK);
  std::map<std::string, int> unsteady, wrong;  // searches, by function
  int conditions_unsteady = 0, conditions_wrong = 0, partial = 0, widened = 0;
  constexpr int kConditions = 800;
  for (int i = 0; i < kConditions; ++i) {
    const Condition condition = MakeCondition();
    ZAPROS1 query{};
    VrkTextBlock& block = condition.of_titles ? query.Code_akt : query.Text;
    block = condition.Block();
    block.entries[0].op = condition.words[0].op;
    ZAPROS1 one_by_one = query;  // which the searches normalise, as a host's record

    const DocumentList everywhere = Expected(condition, {0, 1, 2});
    widened += everywhere != Expected(condition, {0, 1, 2}, false);
    partial += !everywhere.empty() && everywhere.size() < kActs * kDatabases;

    // Each search on its own list, so that none may lean on the one before.
    bool any_unsteady = false, any_wrong = false;
    const auto ask_twice = [&](const std::string& name, auto search) {
      static const NumberList kLists[] = {{0, 1, 2}, {2, 1, 0}, {1, 2}, {0}, {2}};
      const NumberList& databases = OneOf(kLists);
      const DocumentList first = search(databases), second = search(databases);
      const DocumentList expected = Expected(condition, databases);
      any_unsteady |= first != second;
      any_wrong |= first != expected || second != expected;
      unsteady[name] += first != second;
      wrong[name] += first != expected;
      EXPECT_EQ(first, second) << name << ": " << condition.Describe();
      EXPECT_EQ(first, expected) << name << ": " << condition.Describe();
    };
    ask_twice("VrkSearchBd",
              [&](const NumberList& databases) { return ViaSearchBd(query, databases, false); });
    ask_twice("VrkSearchBd_One",
              [&](const NumberList& databases) { return ViaSearchBdOne(one_by_one, databases); });
    ask_twice("VrkSearchBd_Classic",
              [&](const NumberList& databases) { return ViaSearchBd(query, databases, true); });
    conditions_unsteady += any_unsteady;
    conditions_wrong += any_wrong;
  }
  for (const auto& [name, count] : wrong) {
    std::cout << name << ": " << unsteady[name] << " differed when repeated, " << count
              << " from the scan\n";
  }
  std::cout << "Of " << kConditions << " conditions " << conditions_unsteady
            << " differed when repeated, " << conditions_wrong << " from the scan; " << partial
            << " found some acts but not all, and " << widened << " needed a wider window\n";
  EXPECT_GT(partial, 400);
  EXPECT_GT(widened, 20);
}

}  // namespace
}  // namespace vrk::test
