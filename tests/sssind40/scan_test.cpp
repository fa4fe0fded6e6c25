// Random queries on a random corpus, against a scan of the corpus that tries every possibility.
#include <fnmatch.h>

#include <random>

#include "platform/text.h"
#include "support/text_indexes.h"
#include "support/text_server.h"

namespace vrk::test {
namespace {

/// The forms of a word, the dictionary form first.
const std::vector<std::vector<std::string>> kWords = {
    {"налог", "налога", "налогами"}, {"налоговый", "налоговой"},
    {"книжка", "книжек", "книжки"},  {"закон", "законом"},
    {"законный", "законного"},       {"падатак", "падаткаў"}};
const std::vector<std::string> kPatterns = {"налог*", "закон*", "*ог*", "кн*к*", "книжк*", "x1*"};

/// These fit more words than one run of the matcher takes.
const std::vector<std::string> kWidePatterns = {"x*", "*"};

struct Token {
  std::string written;
  std::string form;
  int heading;  ///< its number in the document, or 0
};
using Text = std::vector<Token>;

/// Whether a term is satisfied at an index of a text. The edges of a heading lie just outside it.
using Term = std::function<bool(const Text&, int)>;

bool Inside(const Text& text, int i) { return i >= 0 && i < std::ssize(text); }
// An index outside the text belongs to no heading, so that terms can be asked about -1 and about
// the size.
int HeadingAt(const Text& text, int i) { return Inside(text, i) ? text[i].heading : 0; }

struct Question {
  std::string query;
  std::vector<Term> terms;
  int window = -1;
  bool ordered = false;

  // Places the terms one by one: `taken` holds the indexes of those placed so far, and its size
  // names the next. Indexes run from -1 to the size of the text, as an edge may stand on either.
  // Each call works on its own copy of `taken`.
  bool HoldsIn(const Text& text, std::vector<int> taken = {}) const {
    const int size = taken.size();
    if (size == std::ssize(terms)) return true;
    for (int i = ordered && size > 0 ? taken.back() + 1 : -1; i <= std::ssize(text); ++i) {
      // Two terms may not share an index, and any two lie less than terms + window apart: with 2
      // terms and window 0 the distance must be 1, with 3 terms and window 1 at most 3.
      const auto clashes = [&](int other) {
        return other == i || std::abs(other - i) >= std::ssize(terms) + window;
      };
      if ((window >= 0 && std::ranges::any_of(taken, clashes)) || !terms[size](text, i)) continue;
      taken.push_back(i);
      if (HoldsIn(text, taken)) return true;
      // Without a window the terms do not limit each other, so another index for this one could
      // not help the rest.
      if (window < 0) return false;
      taken.pop_back();
    }
    return false;
  }
};

// Keeps each document twice: as source text for the index in `sources_`, and as tokens for the
// scan in `texts_`, where document n is at n - 1. Documents and questions draw from one generator
// with a fixed seed, so an added draw shifts whatever follows it.
class TextScan : public testing::Test {
 protected:
  explicit TextScan(int documents = 150) {
    for (int i = 0; i < documents; ++i) AddDocument();
  }

  void ExpectAgreement(const TextIndex& index, int questions, bool with_wide_patterns) {
    int partial_answers = 0;
    for (int i = 0; i < questions; ++i) {
      const Question question = MakeQuestion(with_wide_patterns && i % 40 == 0);
      Ids expected;
      for (uint32_t id = 1; id <= texts_.size(); ++id) {
        if (question.HoldsIn(texts_[id - 1])) expected.push_back(id);
      }
      ASSERT_EQ(Hits(index, question.query), expected) << question.query;
      partial_answers += !expected.empty() && expected.size() < texts_.size();
    }
    // Agreement on empty or full answers proves little, so more than half the questions must pick
    // out some documents and leave others.
    EXPECT_GT(partial_answers, questions / 2);
  }

  ScratchFolder folder_;
  std::vector<std::string> sources_;

 private:
  int Below(size_t limit) { return random_() % limit; }
  const auto& OneOf(const auto& items) { return items[Below(items.size())]; }

  void AddDocument() {
    Text& text = texts_.emplace_back();
    std::string& source = sources_.emplace_back();
    for (int line = 1; line <= 8; ++line) {
      // The line number tells one heading from the next when two heading lines adjoin, which the
      // edge terms rely on.
      const int heading = Below(3) == 0 ? line : 0;
      source += heading ? "# " : "";
      for (int words = 1 + Below(heading ? 3 : 10); words > 0; --words) {
        const auto& forms = OneOf(kWords);
        const std::string rare = "x" + std::to_string(Below(100000));
        text.push_back(Below(2) ? Token{OneOf(forms), forms[0], heading}
                                : Token{rare, rare, heading});
        // "для" goes into the source but not into the tokens, so the scan agrees only if the index
        // gives it no place. AddWord puts it into queries in the same way, without a term.
        source += text.back().written + (Below(4) == 0 ? ", для " : " ");
      }
      source += "\n";
    }
  }

  void AddWord(Question& question, bool in_heading, bool wide) {
    const auto& forms = OneOf(kWords);
    std::string word = OneOf(forms);
    std::function<bool(const Token&)> fits = [&](auto& token) { return token.form == forms[0]; };
    if (wide || Below(3) == 0) {
      word = OneOf(wide ? kWidePatterns : kPatterns);
      // A pattern may fit either string: "книжк*" misses the written "книжек" but fits its form
      // "книжка".
      fits = [=](auto& token) {
        return ::fnmatch(word.c_str(), token.written.c_str(), 0) == 0 ||
               ::fnmatch(word.c_str(), token.form.c_str(), 0) == 0;
      };
    } else if (Below(4) == 0) {
      // The lambda copies `word` here, before the "#" is put in front, and so compares the bare
      // spelling.
      fits = [=](auto& token) { return token.written == word; };
      word = "#" + word;
    }
    question.query += Concat(in_heading ? "@@tr" : "", word, Below(6) == 0 ? " для " : " ");
    question.terms.push_back([=](const Text& text, int i) {
      return Inside(text, i) && fits(text[i]) && (!in_heading || text[i].heading);
    });
  }

  // The term stands one step outside a heading that lies at i + inward. The beginning of a heading
  // that opens the text is at -1; where two headings adjoin, it is on the last word of the one
  // before.
  static void AddEdge(Question& question, std::string_view tag, int inward) {
    question.query += tag;
    question.terms.push_back([=](const Text& text, int i) {
      return HeadingAt(text, i + inward) && HeadingAt(text, i + inward) != HeadingAt(text, i);
    });
  }

  Question MakeQuestion(bool wide) {
    Question question;
    const bool in_heading = Below(5) == 0;
    if (in_heading && Below(2)) AddEdge(question, "@@trbeg ", +1);
    const int words = 1 + Below(in_heading ? 2 : 5);
    for (int i = 0; i < words; ++i) AddWord(question, in_heading, wide && i == words / 2);
    if (in_heading && Below(2)) AddEdge(question, "@@trend ", -1);
    if (Below(8) != 0) {
      // About half the windows are 0 or 1, the rest 0 to 11. Order is drawn only along with a
      // window, so HoldsIn never meets ordered terms without one.
      question.window = Below(2) ? Below(2) : Below(12);
      question.ordered = Below(2);
      question.query += Concat("$", std::to_string(question.window), question.ordered ? "+" : "");
    }
    return question;
  }

  std::mt19937 random_{1};
  std::vector<Text> texts_;
};

TEST_F(TextScan, AgreesWithALocalIndex) {
  const TextIndex index = MakeIndex("Text1", sources_);
  // Half the words are rare: 150 texts of 8 lines with some 4.3 words each give about 2600 of
  // them, so a smaller corpus may fall short here.
  ASSERT_GT(index->AllWords().object->Count(), 2048);
  ExpectAgreement(index, 800, /*with_wide_patterns=*/true);
}

/// So many documents that the writer cuts them into runs, written side by side and then merged.
class LargeTextScan : public TextScan {
 protected:
  LargeTextScan() : TextScan(1100) {}
};

TEST_F(LargeTextScan, AgreesWithALocalIndexWrittenInRuns) {
  const TextIndex index = MakeIndex("Text1", sources_);
  ExpectAgreement(index, 300, /*with_wide_patterns=*/true);
}

TEST(LargeTextIndex, FindsATermOfEveryDocumentBesideEmptyOnes) {
  const ScratchFolder folder;
  // One long gap of empty documents, 141 to 699, then single ones at 275, 550, 825 and 1100, the
  // last document among them.
  for (const auto is_empty : std::initializer_list<bool (*)(int)>{
           [](int id) { return id > 140 && id < 700; }, [](int id) { return id % 275 == 0; }}) {
    std::vector<std::string> documents;
    Ids holding;
    for (int id = 1; id <= 1100; ++id) {
      documents.push_back(is_empty(id) ? "" : Concat("# Приказ\n# Об отпуске\nналог ", id));
      if (!is_empty(id)) holding.push_back(id);
    }
    const TextIndex index = MakeIndex("Text1", documents);
    for (const std::string_view query : {"налог", "отпуск*", "@@trbeg @@trприказ @@trend $0+"}) {
      EXPECT_EQ(Hits(index, query), holding) << query;
    }
  }
}

// "Text12" begins with the name "Text1" and comes first in the server's list, so a lookup by mere
// prefix would answer from the wrong index.
TEST_F(TextScan, AgreesWithAnIndexAmongOthersOnAServer) {
  MakeIndex("Text12", {"налог", "закон", "книжка"});
  const TextIndex local = MakeIndex("Text1", sources_);
  MakeIndex("Num_pr1", {});
  const TextServer server({"Text12", "Text1", "Num_pr1"});
  const TextIndex remote = OpenRemoteTextIndex(OwnLoopbackAddress(), "Text1");
  ASSERT_TRUE(remote);
  ExpectAgreement(remote, 100, /*with_wide_patterns=*/false);
  EXPECT_EQ(Listed(remote->AllWords()), Listed(local->AllWords()));
  EXPECT_EQ(MatchingWords(remote, "книжка"), "книжек книжка книжки ");
  EXPECT_EQ(Positions(remote, "#книжек"), Positions(local, "#книжек"));
}

}  // namespace
}  // namespace vrk::test
