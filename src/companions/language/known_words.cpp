// Which words the stages of a translator see, and what stands for each one that they do not.
#include "companions/language/known_words.h"

#include <algorithm>

#include "companions/language/glossary.h"
#include "companions/language/participles.h"
#include "companions/language/respelling.h"
#include "companions/language/short_forms.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

bool IsNeverMeant(const Reading& reading) {
  const std::string_view tags = reading.output;
  const size_t open = tags.find('<');
  if (open == tags.npos) return false;
  const std::string_view part = Before(tags.substr(open + 1), ">");
  return Glossary::Shipped().IsNeverMeant(reading.headword, part);
}

bool IsPresentPassive(const Reading& reading) { return Contains(reading.output, "<pprs><pasv>"); }

bool IsPastPassive(const Reading& reading) { return Contains(reading.output, "<pp><pasv>"); }

/// A verb, an adverb or a comparative, which agrees with no other word.
bool StandsAlone(const Reading& reading) {
  const std::string_view tags = reading.output;
  constexpr std::string_view kAgreeing[] = {"<m>", "<f>", "<nt>", "<mfn>", "<pp", "<pprs"};
  constexpr std::string_view kAlone[] = {"<vblex>", "<adv>", "<cmp>"};
  return std::ranges::any_of(kAlone, [&](std::string_view tag) { return Contains(tags, tag); }) &&
         std::ranges::none_of(kAgreeing, [&](std::string_view tag) { return Contains(tags, tag); });
}

}  // namespace

bool KnownWords::Lacks(const std::string& word) {
  return lexicon_.Readings(WithBelarusianLetters(word)).empty();
}

bool KnownWords::IsActiveParticiple(const std::string& word) {
  const std::vector<Reading> readings = lexicon_.Readings(word);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    const std::string_view tags = reading.output;
    return Contains(tags, "<actv>") && (Contains(tags, "<pprs>") || Contains(tags, "<pp>"));
  });
}

const std::optional<std::string>& KnownWords::HeldBack(const std::string& word) {
  const auto [entry, is_new] = held_back_.try_emplace(word);
  if (is_new) entry->second = Decide(word);
  return entry->second;
}

std::optional<std::string> KnownWords::Decide(const std::string& word) {
  const std::vector<Reading> readings = lexicon_.Readings(WithBelarusianLetters(word));
  // A word whose every reading legislation never means is one that the analyser lacks: "любой"
  // is read only as the beloved "люба", where the law means "любы", any.
  if (readings.empty() || std::ranges::all_of(readings, IsNeverMeant)) {
    // A short form reads as one before any guess by its ending: "необходим" is no instrumental.
    if (language_ == Language::kRussian && readings.empty()) {
      if (std::optional<std::string> predicate = BelarusianOfShortForm(word)) return predicate;
    }
    std::optional<std::string> respelt = Respelling(word, language_, Sources::kAny);
    // After a vowel a Belarusian word writes its first "у" as "ў", which the glossary's rows and
    // the rules of respelling do not, nor Russian: "ўплачваць" is "уплачваць", and "ўплаты" stays
    // "уплаты".
    if (!respelt && language_ == Language::kBelarusian && word.starts_with(U'ў'_cp)) {
      const std::string full = Concat("у"_cp, std::string_view(word).substr(1));
      return Respelling(full, language_, Sources::kAny).value_or(full);
    }
    // A participle that the dictionaries hold only as its verb: "зарэгістравана".
    if (!respelt && language_ == Language::kBelarusian)
      respelt = RussianPastPassiveParticiple(word);
    return respelt.value_or(word);
  }
  // Belarusian has few present passive participles, and the stages make them of the wrong stem:
  // "передаваемых" came out as "перадаваных", which no Belarusian writes. Such a participle
  // takes a rule's form, or becomes a clause after its noun, or stays as it is.
  if (language_ == Language::kRussian && std::ranges::all_of(readings, IsPresentPassive)) {
    return Respelling(word, language_, Sources::kAny).value_or(word);
  }
  if (std::optional<std::string> own = OwnPastPassive(word, readings)) return own;
  // A form that the glossary gives is never the stages' to choose.
  if (Glossary::Shipped().FormOf(word, language_)) {
    return Respelling(word, language_, Sources::kGlossary);
  }
  // The glossary's verbs and adverbs hold over the dictionaries' choice. A word that agrees
  // with another is left to the stages, which know the gender of both, unless they could not
  // make the glossary's word: "папярэдняга" is "предварительного", not "предыдущего".
  std::optional<std::string> term = Respelling(word, language_, Sources::kGlossary);
  if (!term || std::ranges::all_of(readings, StandsAlone)) return term;
  if (Lexicon::Of(Other(language_)).Readings(*term).empty()) return term;
  return std::nullopt;
}

std::optional<std::string> KnownWords::OwnPastPassive(const std::string& word,
                                                      const std::vector<Reading>& readings) {
  if (language_ != Language::kRussian || !std::ranges::all_of(readings, IsPastPassive)) {
    return std::nullopt;
  }
  std::optional<std::string> own = Respelling(word, language_, Sources::kAny);
  if (!own) return std::nullopt;
  const std::optional<std::string> verb = lexicon_.Translate(ToLower(readings.front().headword));
  if (!verb || std::ranges::count(VerbsOfBelarusianParticiple(*own), PlainSpelling(*verb)) == 0) {
    return std::nullopt;
  }
  // A plural takes no gender, and is ours: "пересмотрены" came out as "пераглядзітыя" of a
  // verb whose participle their dictionary holds. Their dictionary holds no short forms: a
  // short one of ours is theirs where its long feminine is, and they agree it with its noun.
  const bool plural_short = std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<short>") && Contains(reading.output, "<pl>");
  });
  if (plural_short) return own;
  std::string long_form = PlainSpelling(ToLower(*own));
  if (long_form.ends_with("на"_cp) || long_form.ends_with("та"_cp)) long_form += "я"_cp;
  // Where their dictionary holds ours as another word, "адданыя", devoted, for "аддадзеныя",
  // theirs stands too.
  const bool theirs = !Lexicon::Of(Language::kBelarusian).Readings(long_form).empty();
  return theirs ? std::nullopt : own;
}

}  // namespace vrk::language
