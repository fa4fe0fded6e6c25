/*
 * Turns a phrase into a heading search by text replacement: signs go first, then prepositions, and
 * then each blank is followed by a tag. For example, MakeTextPhrase makes "@@trbeg @@trtax
 * @@trrate @@trend $5" of "@@trtax rate $5".
 */
#include "fulltext/phrase_forms.h"

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kStartTag = "@@trbeg";
constexpr std::string_view kEndTag = "@@trend";

constexpr std::string_view kPrepositions = "до за на по из об со во ко с в о и у к под над без"_cp;

std::string WithoutSigns(std::string_view phrase) {
  std::string text = ToLower(phrase);
  std::erase_if(text, [](char c) { return Contains("();", c); });
  ReplaceAll(text, "|", " ");
  return text;
}

// Searching anew after each replacement also catches neighbours that share a blank, as in " на на
// ".
void ReplaceRepeatedly(std::string& text, std::string_view part, std::string_view replacement) {
  while (ReplaceFirst(text, part, replacement)) continue;
}

// Prepositions must go before the tagging, which would hide them. One at the very start or end
// lacks a blank on one side and stays.
void TagWords(std::string& text) {
  for (const std::string_view preposition : Split(kPrepositions, " ")) {
    ReplaceRepeatedly(text, Concat(" ", preposition, " "), " ");
  }
  ReplaceAll(text, " ", Concat(" ", kHeadingWordTag));
  ReplaceFirst(text, Concat(kHeadingWordTag, "$"), "$");
}

void UntagEnd(std::string& text) {
  ReplaceRepeatedly(text, Concat(kHeadingWordTag, kEndTag), kEndTag);
}

}  // namespace

std::string MakeTextPhrase(std::string_view phrase) {
  std::string text = WithoutSigns(phrase);
  TagWords(text);
  ReplaceFirst(text, "$", Concat(kEndTag, " $"));
  UntagEnd(text);
  return Contains(text, kStartTag) ? text : Concat(kStartTag, " ", text);
}

std::string MakeTextPhraseEx(std::string_view phrase) {
  std::string text = WithoutSigns(phrase);
  ReplaceFirst(text, "ответственность "_cp, "");
  ReplaceFirst(text, "инструкция "_cp, "");
  ReplaceFirst(text, "размер бюджет"_cp, "бюджет"_cp);
  ReplaceFirst(text, "очередь "_cp, "");
  // The words above are removed before this, since "размер бюджет" would not match with a tag
  // inside it.
  TagWords(text);
  UntagEnd(text);
  ReplaceFirst(text, kStartTag, "");
  return text;
}

}  // namespace vrk
