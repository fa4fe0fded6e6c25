/*
 * Answers the language and the query form of words from the query words file, and turns to the
 * language libraries for what the file lacks. InstalledQueryWords reads the file again when its
 * path or stamp changes and drops it if sample words disagree with the libraries. WordAnswers then
 * serves one condition: DetectLanguage looks up the words of the whole text and remembers them, so
 * that later RQCreateQuery calls for single words find them without another search of the file.
 */
#include "fulltext/word_answers.h"

#include "engine/engine.h"
#include "platform/file_watch.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// Words spread over the file that the libraries must answer as it says.
constexpr uint32_t kProbes = 8;

bool HoldsForLibraries(LanguageLibraries& languages, std::string_view folder,
                       const QueryWords& words) {
  // With 100 words the step is 12 and nine words are probed, from 0 to 96; with fewer than 16 the
  // step is 1 and all are.
  const uint32_t step = std::max<uint32_t>(1, words.size() / kProbes);
  for (uint32_t i = 0; i < words.size(); i += step) {
    const std::string_view word = words.WordAt(i);
    if (!AnswersAsFileSays(languages, folder, word, *words.Find(word))) return false;
  }
  return true;
}

}  // namespace

DetectedLanguage LanguageOf(WordEvidence evidence) {
  // Evidence for both languages decides as little as evidence for neither.
  if (evidence.russian == evidence.belarusian) return DetectedLanguage::kNone;
  return evidence.russian ? DetectedLanguage::kRussian : DetectedLanguage::kBelarusian;
}

bool AnswersAsFileSays(LanguageLibraries& languages, std::string_view folder, std::string_view word,
                       const QueryWordAnswers& answers) {
  if (languages.RQCreateQuery(folder, word) != answers.russian) return false;
  if (languages.RQCreateQuery(folder, word, DetectedLanguage::kBelarusian) != answers.belarusian)
    return false;
  return !answers.evidence ||
         languages.DetectLanguage(folder, Concat(word, " ")) == LanguageOf(*answers.evidence);
}

const QueryWords* InstalledQueryWords::Open(LanguageLibraries& languages,
                                            const std::string& root_folder) {
  const std::string path = QueryWordsPath(root_folder);
  const std::optional<FileStamp> stamp = WatchedFileStampOf(path);
  // A missing or refused file is remembered as well, so the libraries are not probed again for it
  // while path and stamp stay the same.
  if (path == path_ && stamp == stamp_) return words_ ? &*words_ : nullptr;
  path_ = path;
  stamp_ = stamp;
  words_ = stamp ? QueryWords::Read(path) : std::nullopt;
  // A file replaced while it was read is read again by the next condition.
  if (WatchedFileStampOf(path) != stamp) stamp_.reset();
  if (words_ && !HoldsForLibraries(languages, LinguisticFolder(root_folder), *words_))
    words_.reset();
  return words_ ? &*words_ : nullptr;
}

/// Splitting at blanks keeps the detector's words whole, since none of them holds a blank.
std::optional<DetectedLanguage> WordAnswers::LanguageFromFile(std::string_view text) {
  last_words_.clear();
  if (!words_ || !words_->has_evidence()) return std::nullopt;
  WordEvidence evidence;
  for (const std::string_view word : Split(text, " ")) {
    if (word.empty()) continue;
    const std::optional<QueryWordAnswers> answers = words_->Find(word);
    // One word without evidence leaves the whole text to the libraries, because the language
    // depends on all the words together.
    if (!answers || !answers->evidence) return std::nullopt;
    evidence |= *answers->evidence;
    last_words_.emplace_back(word, *answers);
  }
  return LanguageOf(evidence);
}

std::optional<QueryWordAnswers> WordAnswers::FindInFile(std::string_view word) const {
  for (const auto& [known, answers] : last_words_) {
    if (known == word) return answers;
  }
  return words_->Find(word);
}

DetectedLanguage WordAnswers::DetectLanguage(std::string_view text) {
  if (last_language_ && text == last_text_) return *last_language_;
  // What the libraries answer they remember themselves, and may answer otherwise once they start.
  last_language_ = LanguageFromFile(text);
  // last_language_ is now empty, so the older last_text_ cannot be matched by the next call.
  if (!last_language_) return languages_.DetectLanguage(folder_, text);
  last_text_ = text;
  return *last_language_;
}

std::string WordAnswers::RQCreateQuery(std::string_view text, DetectedLanguage query) {
  // FindInFile uses words_ unchecked, so the null test has to come first.
  if (words_ && !text.empty()) {
    if (const std::optional<QueryWordAnswers> answers = FindInFile(text)) {
      return std::string(query == DetectedLanguage::kBelarusian ? answers->belarusian
                                                                : answers->russian);
    }
  }
  return languages_.RQCreateQuery(folder_, text, query);
}

}  // namespace vrk
