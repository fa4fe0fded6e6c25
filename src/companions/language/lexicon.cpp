#include "companions/language/lexicon.h"

#include <algorithm>
#include <map>

#include "companions/language/askew_cases.h"
#include "companions/language/glossary.h"
#include "companions/language/homonyms.h"
#include "companions/language/spelling.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/freed_memory.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// No dictionary holds a longer word.
constexpr size_t kMaxWordLength = 64;

/// The caches start afresh at this size, which keeps each to a few megabytes.
constexpr size_t kMaxCachedWords = 50'000;

/// Some 40 bytes a word: enough for the analyses of the half million words of a large
/// installation's texts, which its builder asks for first as it indexes them and again as it writes
/// what queries need of them.
constexpr size_t kMostAnalysisBytes = 24 << 20;

/// The readings of a word take some hundreds of bytes, so fewer words keep them: enough for the
/// words of a long page.
constexpr size_t kMaxCachedReadings = 10'000;

constexpr int kReadingVotes = 1;
constexpr int kSpellerVotes = 100;
constexpr int kGlossaryVotes = 1000;

/// The analyser gives every adjective a short form, in use or not, and so takes "налогов" for a
/// form of "налоговый" too. Such a reading counts only where there is no other.
std::vector<Reading> WithoutIdleShortForms(std::vector<Reading> readings) {
  const auto is_short = [](const Reading& reading) {
    return Contains(reading.output, "<adj>") && Contains(reading.output, "<short>");
  };
  if (!std::ranges::all_of(readings, is_short)) std::erase_if(readings, is_short);
  return readings;
}

/// The Russian speller lists many a genitive plural apart from its noun: "истцов", "боеприпасов";
/// and the instrumental of a noun that loses its "е": "истцом", "продавцом". Another form of the
/// noun leads there. None for a word that has no such form.
std::vector<std::string> StemsOfLoneForm(const std::string& plain, const Speller& speller) {
  constexpr size_t kMinLength = 6;  // "таков" has nothing to do with "таки"
  constexpr std::pair<std::string_view, std::string_view> kOtherForms[] = {
      {"ов"_cp, "ы"_cp},   {"ков"_cp, "ки"_cp}, {"цев"_cp, "цы"_cp},
      {"жей"_cp, "жи"_cp}, {"цом"_cp, "ца"_cp}, {"цем"_cp, "ца"_cp}};
  if (plain.size() < kMinLength || !speller.IsLoneEntry(plain)) return {};
  for (const auto& [lone, other] : kOtherForms) {
    if (!plain.ends_with(lone)) continue;
    std::vector<std::string> stems =
        speller.Stems(Concat(plain.substr(0, plain.size() - lone.size()), other));
    if (!stems.empty()) return stems;
  }
  return {};
}

/// The dictionaries give no frequencies. A headword is the likelier the more of a word's readings
/// and of the two dictionaries speak for it, and a name is less likely than any other word.
class Ballot {
 public:
  explicit Ballot(Language language) : language_(language) {}

  void Add(std::string_view headword, int votes) {
    const bool is_name = headword != ToLower(headword);
    votes_[HeadwordSpelling(headword, language_)] += is_name ? 0 : votes;
  }

  bool empty() const { return votes_.empty(); }

  std::vector<std::string> Ranking() const {
    std::vector<std::string> forms;
    for (const auto& [form, votes] : votes_) forms.push_back(form);
    std::ranges::stable_sort(forms, std::greater(),
                             [&](const auto& form) { return votes_.at(form); });
    return forms;
  }

 private:
  Language language_;
  std::map<std::string, int> votes_;
};

}  // namespace

Lexicon::Lexicon(Language language)
    : language_(language),
      analyses_(kMostAnalysisBytes),
      readings_(kMaxCachedReadings),
      translations_(kMaxCachedWords),
      spelt_(kMaxCachedWords) {}

Lexicon& Lexicon::Of(Language language) {
  static Lexicon russian(Language::kRussian);
  static Lexicon belarusian(Language::kBelarusian);
  return language == Language::kRussian ? russian : belarusian;
}

Analysis Lexicon::Analyse(std::string_view word) {
  const std::string plain = PlainSpelling(word);
  if (!MayKnow(plain)) return {};

  return analyses_.Of(plain, [&] { return LookUp(plain); });
}

Analysis Lexicon::LookUp(const std::string& plain) {
  const std::vector<std::string> spellings = DictionarySpellings(plain, language_);
  Ballot ballot(language_);
  // The glossary lists a form in one spelling: "унутрыфірменнага" stands for "ўнутрыфірменнага".
  for (const std::string& spelling : spellings) {
    if (const auto term = Glossary::Shipped().HeadwordOf(spelling, language_)) {
      ballot.Add(*term, kGlossaryVotes);
      break;
    }
  }
  for (std::vector<Reading>& readings : analyser().AnalyseEach(spellings)) {
    for (const Reading& reading : WithoutIdleShortForms(std::move(readings))) {
      ballot.Add(reading.headword, kReadingVotes);
    }
  }
  const bool common = !ballot.empty();

  std::vector<std::string> stems;
  for (const std::string& spelling : spellings) {
    for (std::string& stem : speller().Stems(spelling)) AddOnce(stems, std::move(stem));
  }
  if (language_ == Language::kRussian && !common) {
    for (std::string& stem : StemsOfLoneForm(plain, speller())) {
      AddOnce(stems, std::move(stem));
    }
  }
  for (const std::string& stem : stems) {
    const bool irregular_form = common && speller().IsLoneEntry(PlainSpelling(stem));
    if (!irregular_form) ballot.Add(stem, kSpellerVotes);
  }
  return {ballot.Ranking(), common};
}

std::vector<Reading> Lexicon::Readings(std::string_view word) {
  if (!MayKnow(ToLower(word))) return {};
  // The corrections ask after the same words again and again, text after text.
  return readings_.Of(std::string(word), [&] {
    std::vector<Reading> readings = WithOwnGenders(analyser().Analyse(word));
    if (language_ == Language::kBelarusian) readings = WithTrueCases(std::move(readings));
    return language_ == Language::kBelarusian
               ? WithMeantGenitive(ToLower(word), std::move(readings))
               : readings;
  });
}

std::vector<Reading> Lexicon::WithOwnGenders(std::vector<Reading> readings) const {
  // "хадайніцтва" is a neuter that the analyser tags as a masculine.
  for (Reading& reading : readings) {
    if (language_ == Language::kBelarusian && IsOn(WordList::kNeuterNouns, reading.headword)) {
      ReplaceFirst(reading.output, "<n><m>", "<n><nt>");
      ReplaceFirst(reading.output, "<n><f>", "<n><nt>");
    }
  }
  return readings;
}

bool Lexicon::HasReadingWith(std::string_view word, std::string_view tag) {
  return std::ranges::any_of(Readings(ToLower(word)),
                             [&](const Reading& reading) { return Contains(reading.output, tag); });
}

bool Lexicon::Spells(std::string_view word) {
  if (!MayKnow(ToLower(word))) return false;
  return spelt_.Of(std::string(word), [&] { return speller().Knows(word); });
}

std::optional<std::string> Lexicon::Translate(std::string_view form) {
  return translations_.Of(std::string(form), [&] { return TranslateAnew(form); });
}

std::optional<std::string> Lexicon::TranslateAnew(std::string_view form) {
  Ballot ballot(Other(language_));
  const std::vector<std::string> spellings = DictionarySpellings(PlainSpelling(form), language_);
  for (const std::vector<Reading>& translations : bilingual().TranslateEach(spellings)) {
    for (const Reading& translation : translations) ballot.Add(translation.headword, kReadingVotes);
  }
  return ballot.empty() ? std::nullopt : std::optional(ballot.Ranking().front());
}

std::optional<std::string> Lexicon::FindCognate(std::string_view foreign_form) {
  std::call_once(cognates_made_, [&] {
    Cognates cognates;
    Speller::ForEachEntry(SpellerFiles(), [&](std::string_view word, bool has_forms) {
      if (!has_forms) return;
      const std::string headword = HeadwordSpelling(FromUtf8(word), language_);
      cognates.Add(headword);
      for (const std::string& infinitive : InfinitivesOf(headword)) cognates.Add(infinitive);
    });
    cognates.Finish();
    cognates_ = std::move(cognates);
    ReturnFreedMemory();
  });
  return cognates_->Find(foreign_form);
}

std::vector<std::string> Lexicon::InfinitivesOfFirstPerson(std::string_view headword) {
  return InfinitivesOf(std::string(headword));
}

std::vector<std::string> Lexicon::InfinitivesOf(const std::string& headword) {
  // The Belarusian speller names a verb of the first conjugation by its first person, "прымяняю",
  // where Russian names it by its infinitive, "применять"; the cognates need the infinitive, plain
  // and reflexive, wherever the speller knows it. A verb in "-аваць" has "-ую" there,
  // "прыватызую", and one in "-яваць" "-юю", "кантралюю"; one whose consonant alternates has "-жу"
  // or "-шу", "дакажу" of "даказаць", "напішу" of "напісаць". A verb in "-даваць", "-знаваць" or
  // "-ставаць" drops its "-ва-" there: "здаю" of "здаваць".
  constexpr std::pair<std::string_view, std::string_view> kFirstPersons[] = {
      {"ую"_cp, "ава"_cp},     {"юю"_cp, "ява"_cp}, {"даю"_cp, "дава"_cp}, {"знаю"_cp, "знава"_cp},
      {"стаю"_cp, "става"_cp}, {"ю"_cp, ""},        {"жу"_cp, "за"_cp},    {"шу"_cp, "са"_cp}};
  constexpr std::string_view kEndings[] = {"ць"_cp, "цца"_cp};
  std::vector<std::string> infinitives;
  if (language_ != Language::kBelarusian) return infinitives;
  for (const auto& [first_person, suffix] : kFirstPersons) {
    if (!headword.ends_with(first_person)) continue;
    const std::string_view stem =
        std::string_view(headword).substr(0, headword.size() - first_person.size());
    for (const std::string_view ending : kEndings) {
      std::string infinitive = Concat(stem, suffix, ending);
      if (speller().Knows(infinitive)) AddOnce(infinitives, std::move(infinitive));
    }
  }
  return infinitives;
}

bool Lexicon::MayKnow(std::string_view lower_case_word) const {
  return lower_case_word.size() <= kMaxWordLength && FitsAlphabet(lower_case_word, language_);
}

std::string Lexicon::SpellerFiles() const {
  return Concat(VRK_HUNSPELL_FOLDER, language_ == Language::kRussian ? "/ru_RU" : "/be_BY");
}

const Speller& Lexicon::speller() {
  std::call_once(speller_read_, [&] { speller_.emplace(SpellerFiles()); });
  return *speller_;
}

const Transducer& Lexicon::analyser() {
  std::call_once(analyser_read_,
                 [&] { analyser_.emplace(ApertiumFile(language_, "automorf.bin")); });
  return *analyser_;
}

const Transducer& Lexicon::bilingual() {
  std::call_once(bilingual_read_,
                 [&] { bilingual_.emplace(ApertiumFile(language_, "autobil.bin")); });
  return *bilingual_;
}

std::string ApertiumFile(Language from, std::string_view suffix, std::string_view prefix) {
  const char* direction = from == Language::kRussian ? "rus-bel." : "bel-rus.";
  return Concat(VRK_APERTIUM_FOLDER, "/", prefix, direction, suffix);
}

void AddOnce(std::vector<std::string>& words, std::string word) {
  if (std::ranges::find(words, word) == words.end()) words.push_back(std::move(word));
}

}  // namespace vrk::language
