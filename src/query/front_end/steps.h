// The state of one free-text search and the steps that work on it. front_end.cpp has their order.
#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>

#include "query/etap_table.h"
#include "query/inquiry.h"
#include "query/kinds.h"
#include "query/strategies.h"

namespace vrk {

/// Every step tests for itself whether it applies. The answer is the inquiry's outcome as the last
/// step that did anything leaves it.
class FrontEnd {
 public:
  FrontEnd(Inquiry& inquiry, ZAPROS1& query, const DocumentList* restriction)
      : inquiry_(inquiry), query_(query), restriction_(restriction) {}

  void Answer();

 private:
  /// A free string that the forms recogniser has accepted.
  struct Form {
    std::string text;
    bool respelled = false;  ///< the user's number lacked its hyphen
  };

  enum class Subject { kAnyAct, kLork };

  void Interpret();
  void SearchByCard();
  void PutLeadFirst();
  void FinishPlainQuery(char status);

  // numbers_and_topics.cpp
  void LeadWithPreviousQueryOrTopic();
  bool LeadWithStateNumber();
  void LoosenActNumber();
  void AnswerStateNumber();

  // known_acts.cpp
  void AnswerSpecialPhrase();
  void AnswerAuthority();
  void IgnoreDateOfKnownLaw();
  void AnswerKnownAct();
  void AnswerLorkEdict();
  void AnswerCodeName(Subject subject);
  void AnswerSpecialTitle();
  void AnswerDespiteWrongIssuer();

  // card_kinds.cpp
  void SearchEachCardKind();
  void StartFromOnlyKind();
  void StartFromAllKinds();
  void RefineByWords();
  void AddFreeStringHits(const std::optional<Form>& form);
  void RankPartialMatches();
  DocumentList MatchesOfAll(KindMask kinds);

  // forms_and_words.cpp
  void WidenFoundNumber();
  void ReplaceMissingKind();
  void ReplaceMissingNumber();
  void StartFromPhrase();
  void SearchByWordsAlone();

  // The verbs that the steps share, in verbs.cpp.

  /// Searches within the host's restriction.
  bool Run(const ZAPROS1& query) { return inquiry_.Run(query, restriction_); }

  /// What was found, if anything, becomes the working list, or the sorted lead.
  bool Adopt() { return inquiry_.Adopt(working_); }
  void AdoptAsLead();

  /// These run a strategy on top of the working list and adopt its answer.
  bool AddTitles(const ZAPROS1& query, TextMode mode);
  bool AddPhrase(const ZAPROS1& query, TextMode mode);

  /// Moves those documents of the working list to the front whose titles hold the text.
  bool PreferTitlesWith(std::string_view text);

  /// No later step searches for the query's words or card conditions.
  void Close() { open_ = text_present_ = false; }

  bool NamesForm(std::string_view text) const;

  /// Tries `text` and, when it has no hyphen, the form number that the free string may spell.
  std::optional<Form> RecogniseForm(std::string text) const;

  bool interpreted() const;
  bool IsOnly(KindMask kinds) const { return kinds_.mask == kinds; }
  std::string upper_free_string() const;
  TextMode text_mode() const { return TextMode{text_present_}; }

  Inquiry& inquiry_;
  ZAPROS1& query_;
  const DocumentList* const restriction_;

  bool open_ = true;     ///< no step has answered the query yet
  bool staged_ = false;  ///< the working list is worth refining
  bool text_present_ = false;
  bool card_present_ = false;
  Kinds kinds_;           ///< of the query, less those that a step decided to ignore
  KindMask missing_ = 0;  ///< the card kinds that no document matches

  DocumentList lead_;     ///< goes ahead of whatever else is found
  DocumentList working_;  ///< the best list so far

  std::map<KindMask, DocumentList> matches_;  ///< of each single kind
  std::bitset<kEtapRows> fruitless_rows_;     ///< tried and found empty
  std::optional<ZAPROS1> joined_numbers_;     ///< the query for an act number and a state number
};

}  // namespace vrk
