// What the language libraries answer for the words of a query, from the query words file where it
// holds them and from the libraries otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fulltext/ipklotunit.h"
#include "fulltext/query_words.h"
#include "platform/file_system.h"

namespace vrk {

/// The file of an installation, kept while it stays as it was. It is believed only once the
/// libraries have answered a few of its words as it says: a file written for other libraries, or
/// for libraries that are now missing, would change what a query finds.
class InstalledQueryWords {
 public:
  /// Null when the installation has none, or none that holds. Valid until the next call.
  const QueryWords* Open(LanguageLibraries& languages, const std::string& root_folder);

 private:
  std::string path_;
  std::optional<FileStamp> stamp_;
  std::optional<QueryWords> words_;
};

/// The libraries' answers for one condition, as LanguageLibraries gives them.
class WordAnswers {
 public:
  /// `words` may be null.
  WordAnswers(LanguageLibraries& languages, const QueryWords* words, std::string folder)
      : languages_(languages), words_(words), folder_(std::move(folder)) {}

  /// LanguageLibraries::DetectLanguage of a text of words each followed by a blank.
  DetectedLanguage DetectLanguage(std::string_view text);

  /// LanguageLibraries::RQCreateQuery.
  std::string RQCreateQuery(std::string_view text, DetectedLanguage query);

  const std::string& folder() const { return folder_; }

 private:
  std::optional<DetectedLanguage> LanguageFromFile(std::string_view text);
  std::optional<QueryWordAnswers> FindInFile(std::string_view word) const;

  LanguageLibraries& languages_;
  const QueryWords* words_;
  std::string folder_;

  /// A condition asks about its text once for itself and once for each of its words: the last
  /// answer that the file gave.
  std::string last_text_;
  std::optional<DetectedLanguage> last_language_;

  /// What the file holds for the words of the last text, which each of them is then asked about.
  std::vector<std::pair<std::string, QueryWordAnswers>> last_words_;
};

/// What the detector makes of words that speak as `evidence` says.
DetectedLanguage LanguageOf(WordEvidence evidence);

/// Whether the libraries answer the word as the file says.
bool AnswersAsFileSays(LanguageLibraries& languages, std::string_view folder, std::string_view word,
                       const QueryWordAnswers& answers);

}  // namespace vrk
