/*
 * Turns a short name into the title words and the search phrase of a known act. GetCodeNameFromStr
 * builds a NameReader from the query, lets the first act type choose the rules to apply, and has
 * Finish collect the result. The rules share the title, phrase, word count and kind of title
 * search, and overwrite them as they go, so their order is part of the logic. Without a title at
 * the end there is no answer.
 */
#include "query/recognisers/code_names.h"

#include "query/classifiers.h"
#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

/// Codes whose title is their name followed by "кодекс".
constexpr std::string_view kNamesBeforeCode[] = {
    "трудовой"_cp,    "банковский"_cp,     "бюджетный"_cp, "водный"_cp,        "воздушный"_cp,
    "гражданский"_cp, "инвестиционный"_cp, "жилищный"_cp,  "избирательный"_cp, "лесной"_cp,
    "налоговый"_cp,   "уголовный"_cp,      "таможенный"_cp};

/// Codes whose title is "кодекс" followed by their name.
constexpr std::string_view kNamesAfterCode[] = {
    "судоустройстве"_cp,
    "земле"_cp,
    "недрах"_cp,
    "образовании"_cp,
    "гражданский процессуальный"_cp,
    "браке семье"_cp,
    "законов труде"_cp,
    "административных правонарушениях"_cp,
    "торгового мореплавания"_cp,
    "уголовно исполнительный"_cp,
    "уголовно процессуальный"_cp,
    "хозяйственный процессуальный"_cp,
    "исправительно трудовой"_cp,
    "внутреннего водного транспорта"_cp,
    "судоустройстве статусе судей"_cp,
    "налоговый общая часть"_cp,
    "налоговый особенная часть"_cp,
    "процессуально исполнительный административных правонарушениях"_cp,
};

constexpr std::string_view kEurasianCustomsNames[] = {
    "таможенный евразийского экономического союза"_cp,
    "таможенный евразийский экономический союз"_cp,
};

// The closing space makes the opening a whole word, so "закон общий" does not pass for "закон о ".
constexpr std::string_view kLawOpenings[] = {"закон о "_cp, "закон об "_cp, "закон аб "_cp};

constexpr std::string_view kLegalInformationEdict =
    "совершенствование государственной системы правовой информации"_cp;

/// What the user typed, in lower case, and what has been made of it so far. A later rule
/// overrides an earlier one.
class NameReader {
 public:
  NameReader(const ZAPROS1& query, std::string_view suffix) : typed_(ToLower(FreeString(query))) {
    // The words are joined by single spaces in the order of the Text condition, which is the form
    // that the name tables are compared with.
    for (const std::string_view word : WordsOf(query.Text)) {
      name_ += Concat(word_count_++ > 0 ? " " : "", ToLower(word));
    }
    // The suffix is joined without a space, so it has to bring its own.
    phrase_ = Concat(name_, suffix);
  }

  void TakeAsTitle(std::string_view title) { title_ = title; }

  // The whole name must equal an entry of a table. "трудовой" gives "трудовой кодекс" and "недрах"
  // gives "кодекс недрах", while an unlisted name leaves the title unset and so yields no answer.
  void ReadCode() {
    if (EqualsAny(name_, kNamesBeforeCode)) title_ = Concat(name_, " кодекс"_cp);
    if (EqualsAny(name_, kNamesAfterCode)) title_ = Concat("кодекс "_cp, name_);
    if (EqualsAny(name_, kEurasianCustomsNames)) {
      title_ = "таможенный кодекс евразийского экономического союза"_cp;
    }
  }

  void ReadLawOrEdict() {
    const bool law = ContainsAny(typed_, kLawOpenings);
    if (law) ReadLaw();
    if (Typed("указ"_cp)) ReadEdict();
    // This runs after ReadLaw and ReadEdict because it replaces the title and the kind of search
    // that they would leave for a budget law.
    if (law) ReadBudgetLaw();
  }

  std::optional<CodeName> Finish() && {
    if (!title_) return std::nullopt;
    // A rule's explicit choice in title_search_ wins over this default, which depends on whether
    // there are words to search for.
    const auto by_words = word_count_ > 0 ? CodeName::kByTextWords : CodeName::kNoTitleSearch;
    return CodeName{std::move(*title_), std::move(phrase_), title_search_.value_or(by_words)};
  }

 private:
  bool Typed(std::string_view part) const { return Contains(typed_, part); }
  bool Named(std::string_view part) const { return Contains(name_, part); }
  bool IsOneWordWith(std::string_view part) const { return word_count_ == 1 && Named(part); }

  /// The act is known by a title of so many words, whatever was typed.
  void KnowAs(std::string_view title, size_t word_count) {
    title_ = title;
    // The new count also affects the rules that run afterwards and the choice between searches in
    // Finish.
    word_count_ = word_count;
  }

  // The single word "милиции" gets a fixed title instead; other names simply follow "закон ".
  void ReadLaw() {
    title_ = IsOneWordWith("милици"_cp) ? std::string("орган внутренний дело"_cp)
                                        : Concat("закон "_cp, name_);
  }

  void ReadEdict() {
    const bool whole_word = Typed("указ "_cp);
    // With fewer than three words no title is set here, and a later rule has to supply one.
    if (whole_word && word_count_ >= 3) title_ = Concat("указ "_cp, name_);
    if (Typed("лорк"_cp) && IsOneWordWith("создани"_cp)) {
      KnowAs("создание ЛОРК"_cp, 2);
    } else if (Typed("лорк"_cp)) {
      KnowAs(kLegalInformationEdict, 4);
    }
    // After "лорк" the count is already 2 or 4 through KnowAs, so the one-word test in
    // NamesLegalInformation can no longer succeed.
    if (whole_word && NamesLegalInformation()) {
      KnowAs(Concat(kLegalInformationEdict, " республики беларусь"_cp), 4);
      phrase_ = Concat("указ "_cp, name_);
    }
    // Text with "лоркз" also contains "лорк" and has passed through the branch above, so this test
    // must come later to replace that title.
    if (Typed("лоркз"_cp)) {
      KnowAs("совершенствование правотворческой деятельности научных исследований"_cp, 5);
    }
    if (whole_word && word_count_ == 1 && Typed("образовани"_cp) && Typed("ск"_cp)) {
      title_ = phrase_ = "указ образовании следственного комитета"_cp;
      // The fixed title holds words that the Text condition lacks, so the title search is not left
      // to that condition.
      title_search_ = CodeName::kByFreeString;
    }
  }

  bool NamesLegalInformation() const {
    return IsOneWordWith("тасу"_cp) ||
           (word_count_ >= 4 && Named("центр"_cp) && Named("крамисной правовой информации"_cp));
  }

  /// The budget of every year has the same two words, so they alone must not rank the titles.
  void ReadBudgetLaw() {
    if (word_count_ == 2 && Named("республик"_cp) && Named("бюджет"_cp) && Typed("год"_cp)) {
      // The title keeps the year that was typed: "закон о республиканском бюджете на 2010 год"
      // becomes " о республиканском бюджете на 2010 год".
      title_ = typed_;
      ReplaceFirst(*title_, "закон"_cp, "");
      title_search_ = CodeName::kNoTitleSearch;
    }
  }

  const std::string typed_;
  std::string name_;  ///< the words of the Text condition
  size_t word_count_ = 0;
  std::optional<std::string> title_;
  std::string phrase_;
  std::optional<CodeName::TitleSearch> title_search_;
};

}  // namespace

std::optional<CodeName> GetCodeNameFromStr(const ZAPROS1& query, std::string_view suffix) {
  NameReader reader(query, suffix);
  switch (FirstCode(query.Vid_akt)) {
    case kTitledAct:
    case kDeclaration:
      // Titled acts and declarations keep the free string in its own letter case and need no
      // table, so they get an answer for whatever was typed.
      reader.TakeAsTitle(FreeString(query));
      break;
    case kCode:
      reader.ReadCode();
      break;
    case kLaw:
    case kEdict:
      reader.ReadLawOrEdict();
      break;
  }
  // Finish moves the strings out of the reader, which is why it can be called on an rvalue only.
  return std::move(reader).Finish();
}

}  // namespace vrk
