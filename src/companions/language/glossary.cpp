/*
 * Parses a text of Russian and Belarusian terms, line by line, into tables, and then answers
 * lookups from them without changing them. The shape of a line decides which table it fills. Keys
 * are stored in plain spelling and the queried form is converted the same way, so the two sides
 * must stay in step. A lookup without a match gives an empty optional, which leaves the choice to
 * the caller. Where two lines give the same key, a map keeps the first, so the order of lines
 * matters.
 */
#include "companions/language/glossary.h"

#include <algorithm>

#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace vrk::language {

const Glossary& Glossary::Shipped() {
  // Built once, on the first call. The converted text is a temporary that is gone after
  // construction, so the tables must own their strings and keep no view into it.
  static const Glossary glossary(FromUtf8(ReadCompanionData("legal_glossary.txt").value_or("")));
  return glossary;
}

namespace {

/// Blanks for the "_" that joins the words of a translation.
std::string Phrase(std::string_view joined) {
  std::string phrase(joined);
  std::ranges::replace(phrase, '_', ' ');
  return phrase;
}

}  // namespace

Glossary::Glossary(std::string_view text) {
  for (const std::string_view line : SplitLines(text)) {
    const std::vector<std::string_view> words = Split(Before(line, "#"), " \t");
    // The tests run from the most specific shape to the loosest. Five words are the least that
    // name a company: "настоящий <> гэты @" without one fits no branch and is dropped.
    if (words.size() > 4 && (words[3] == "@" || words[3] == "@after" || words[3] == "@sentence" ||
                             words[3] == "@earlier")) {
      AddCompany(words);
    } else if (words.size() == 2) {
      // Two bare words are a Russian term and its Belarusian translation, in that order.
      AddPair(words[0], words[1]);
    } else if (words.size() > 2 && words[1] == "!") {
      // Tested before the three-word form line, since "плат ! n" has three words too. It stores
      // "плат<n", the very key that IsNeverMeant builds.
      for (size_t i = 2; i < words.size(); ++i) {
        const std::string_view part = words[i];
        never_meant_.insert(Concat(PlainSpelling(words[0]), "<", part));
      }
    } else if (words.size() > 2 && words[1] == "=") {
      AddHeadword(words);
    } else if (words.size() == 3) {
      AddForm(words[0], words[1], words[2]);
    }
  }
}

void Glossary::AddPair(std::string_view russian, std::string_view belarusian) {
  // A translation that differs after a plural subject follows a "|". A site may have left either
  // empty; an empty word is no translation.
  const std::string_view usual = Before(belarusian, "|");
  // Without a "|", usual is the whole word and its size plus one lies past the end, where substr
  // would throw. The clamp yields an empty plural instead.
  const std::string_view plural = belarusian.substr(std::min(usual.size() + 1, belarusian.size()));
  // This drops the whole line, so "|маюць_права" records no plural either.
  if (usual.empty()) return;
  if (!plural.empty()) plurals_.emplace(PlainSpelling(russian), Phrase(plural));
  from_russian_.emplace(PlainSpelling(russian), Phrase(usual));
  // Only a single-word translation without a plural variant can serve as a key for the way back.
  // When two Russian words share one, the earlier line's word is the answer.
  if (!Contains(belarusian, '_') && !Contains(belarusian, '|')) {
    from_belarusian_.emplace(PlainSpelling(belarusian), russian);
  }
}

void Glossary::AddHeadword(std::span<const std::string_view> words) {
  // A line with a word that Russian cannot spell is Belarusian: "сужэнец" looks Russian, but
  // "сужэнцаў" does not.
  const bool belarusian = std::ranges::any_of(words, [](std::string_view word) {
    return word != "=" && !FitsAlphabet(PlainSpelling(word), Language::kRussian);
  });
  Table& headwords = belarusian ? belarusian_headwords_ : russian_headwords_;
  // The headword is also a key to itself, so looking up the dictionary form succeeds as well. A
  // word that an earlier line has already claimed keeps that line's headword.
  headwords.emplace(PlainSpelling(words[0]), words[0]);
  for (size_t i = 2; i < words.size(); ++i) headwords.emplace(PlainSpelling(words[i]), words[0]);
}

void Glossary::AddForm(std::string_view russian, std::string_view direction,
                       std::string_view belarusian) {
  // "<>" serves both directions, ">" from Russian and "<" into it. A Russian phrase into
  // Belarusian, "в_течение > на_працягу", is read whole, as is a Belarusian one into Russian.
  if (direction == ">" && Contains(russian, '_')) {
    AddPhrase(Language::kRussian, russian, belarusian);
  } else if (direction == ">" || direction == "<>") {
    russian_forms_.emplace(PlainSpelling(russian), Phrase(belarusian));
  }
  // A separate test, not an else, so that "<>" fills both form tables. With "<>" even a side that
  // holds "_" goes into the form tables, not among the phrases.
  if (direction == "<" && Contains(belarusian, '_')) {
    AddPhrase(Language::kBelarusian, belarusian, russian);
  } else if (direction == "<" || direction == "<>") {
    belarusian_forms_.emplace(PlainSpelling(belarusian), Phrase(russian));
  }
}

void Glossary::AddPhrase(Language from, std::string_view joined, std::string_view reading) {
  // The reading before an infinitive may follow a "|". Every text word begins a search for the
  // longest phrase, so one of more words than a phrase of the law holds is no phrase.
  const std::string phrase = PlainSpelling(Phrase(joined));
  // "в_течение" becomes "в течение", which counts two words and starts with "в".
  const size_t words = Split(phrase, " ").size();
  const std::string usual = Phrase(Before(reading, "|"));
  const std::string_view other = reading.substr(std::min(usual.size() + 1, reading.size()));
  if (usual.empty() || words > kMaxPhraseWords) return;
  const int language = static_cast<int>(from);
  // With no "|" in the reading, both fields hold the usual one, so a caller can take
  // before_infinitive without checking it.
  phrases_[language].emplace(phrase, Reading{usual, other.empty() ? usual : Phrase(other)});
  phrase_starts_[language].insert(std::string(Before(phrase, " ")));
  // Callers may use this as the bound of their search, so it must never fall below the length of a
  // stored phrase.
  max_phrase_words_[language] = std::max(max_phrase_words_[language], words);
}

void Glossary::AddCompany(std::span<const std::string_view> words) {
  // "<>" serves both directions and takes its company as pairs, "закон:закон"; ">" serves
  // Russian alone, whose company needs no Belarusian word, and "<" Belarusian alone.
  const std::string_view direction = words[1];
  const bool both = direction == "<>";
  const Side side = words[3] == "@after"      ? Side::kAfter
                    : words[3] == "@sentence" ? Side::kSentence
                    : words[3] == "@earlier"  ? Side::kEarlier
                                              : Side::kBefore;
  // The literal indexes 0 and 1 in this method must agree with the integer values of Language,
  // Russian and Belarusian, by which the lookups index the same array.
  if (direction == "<") {
    // Into Russian alone, whose company is of Belarusian words.
    Company& belarusian =
        companies_[1]
            .emplace(PlainSpelling(words[2]), Company{PlainSpelling(words[0]), {}, side})
            ->second;
    for (const std::string_view word : words.subspan(4))
      belarusian.company.insert(PlainSpelling(word));
    return;
  }
  // An unknown direction adds no row.
  if (!both && direction != ">") return;
  // A multimap gives every line a row of its own, so one word can have several translations, each
  // with its company. The reference stays valid, as later insertions do not move the rows.
  Company& russian =
      companies_[0]
          .emplace(PlainSpelling(words[0]), Company{PlainSpelling(words[2]), {}, side})
          ->second;
  Company* belarusian = nullptr;
  if (both) {
    belarusian = &companies_[1]
                      .emplace(PlainSpelling(words[2]), Company{PlainSpelling(words[0]), {}, side})
                      ->second;
  }
  for (const std::string_view pair : words.subspan(4)) {
    const std::string_view first = Before(pair, ":");
    russian.company.insert(PlainSpelling(first));
    // In "закон:закон" the part after the colon goes to the Belarusian row. A pair without a colon
    // equals its first part in size and serves the Russian row alone.
    if (belarusian && first.size() < pair.size()) {
      belarusian->company.insert(PlainSpelling(pair.substr(first.size() + 1)));
    }
  }
}

std::optional<std::string> Glossary::TranslateBefore(std::string_view form,
                                                     std::span<const std::string> next,
                                                     Language from) const {
  return InCompany(form, next, Side::kBefore, from);
}

std::optional<std::string> Glossary::TranslateAfter(std::string_view form,
                                                    std::span<const std::string> previous,
                                                    Language from) const {
  return InCompany(form, previous, Side::kAfter, from);
}

std::optional<std::string> Glossary::TranslateInSentence(
    std::string_view form, const std::function<bool(const std::string&)>& in_sentence,
    Language from) const {
  return InSentence(form, in_sentence, Side::kSentence, from);
}

std::optional<std::string> Glossary::TranslateNamedEarlier(
    std::string_view form, const std::function<bool(const std::string&)>& named_earlier,
    Language from) const {
  return InSentence(form, named_earlier, Side::kEarlier, from);
}

std::optional<std::string> Glossary::InSentence(
    std::string_view form, const std::function<bool(const std::string&)>& holds, Side side,
    Language from) const {
  const auto [begin, end] = companies_[static_cast<int>(from)].equal_range(PlainSpelling(form));
  // Rows of equal key come in the order of their lines, so the first line that fits wins. The
  // predicate receives company words in plain spelling.
  for (auto entry = begin; entry != end; ++entry) {
    const Company& row = entry->second;
    if (row.side == side && std::ranges::any_of(row.company, holds)) return row.translation;
  }
  return std::nullopt;
}

std::optional<std::string> Glossary::InCompany(std::string_view form,
                                               std::span<const std::string> company, Side side,
                                               Language from) const {
  const auto [begin, end] = companies_[static_cast<int>(from)].equal_range(PlainSpelling(form));
  for (auto entry = begin; entry != end; ++entry) {
    const Company& row = entry->second;
    // The given words are compared as they are, so the caller must pass them in plain spelling. An
    // empty span matches no row.
    if (row.side == side && std::ranges::any_of(company, [&](const std::string& word) {
          return row.company.contains(word);
        })) {
      return row.translation;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Glossary::LookUp(const Table& table, std::string_view word) {
  const auto found = table.find(PlainSpelling(word));
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Glossary::Translate(std::string_view form, Language from) const {
  return LookUp(from == Language::kRussian ? from_russian_ : from_belarusian_, form);
}

std::optional<std::string> Glossary::FormOf(std::string_view written, Language from) const {
  return LookUp(from == Language::kRussian ? russian_forms_ : belarusian_forms_, written);
}

std::optional<std::string> Glossary::RussianFormFor(std::string_view belarusian) const {
  const std::string plain = PlainSpelling(belarusian);
  // The table is keyed by the Russian form, so the Belarusian one is found by scanning the values.
  // If several match, the first in key order wins, not the first in the text, and the result is in
  // plain spelling.
  for (const auto& [russian, form] : russian_forms_) {
    if (form == plain) return russian;
  }
  return std::nullopt;
}

std::optional<Glossary::Reading> Glossary::ReadingOf(std::string_view phrase, Language from) const {
  const std::map<std::string, Reading>& phrases = phrases_[static_cast<int>(from)];
  const auto found = phrases.find(PlainSpelling(phrase));
  return found == phrases.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Glossary::PluralOf(std::string_view russian_form) const {
  // An empty result also means that the translation does not change after a plural subject;
  // Translate then gives the one to use.
  return LookUp(plurals_, russian_form);
}

std::optional<std::string> Glossary::HeadwordOf(std::string_view word, Language language) const {
  return LookUp(language == Language::kRussian ? russian_headwords_ : belarusian_headwords_, word);
}

}  // namespace vrk::language
