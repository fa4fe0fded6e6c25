// Writes the query words file of an installation from the words of its texts.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fulltext/ipklotunit.h"
#include "fulltext/word_set.h"
#include "platform/temporary.h"

namespace vrk {

/// Memory holds each distinct word once, compactly, and a few bytes of its answers. The language
/// libraries are asked about each word on threads of their own while the texts are still being
/// read, and their answers go at once to a file beside the query words file, from which they are
/// copied into it in the order of the words.
class QueryWordsWriter {
 public:
  QueryWordsWriter() = default;
  QueryWordsWriter(const QueryWordsWriter&) = delete;
  QueryWordsWriter& operator=(const QueryWordsWriter&) = delete;
  ~QueryWordsWriter();

  /// Begins to ask the installation's libraries about each word taken, including those taken
  /// before. Its linguistic folder must be there, as it will be when the file is written, and the
  /// folder of the file too. False when the file for the answers could not be made.
  [[nodiscard]] bool StartAsking(const std::string& root_folder);

  /// Takes each run of letters and digits that a query could ask for, in lower case. Several
  /// threads may call it at once.
  void AddWordsOf(std::string_view text);

  /// Waits for the answers about every word taken, asking now where StartAsking was not called,
  /// and writes the file. False when it could not be written; a file that would pass the reader's
  /// bound is left out.
  [[nodiscard]] bool Write(const std::string& root_folder);

 private:
  /// What the libraries answered about a word, and where its answers lie in the file of answers:
  /// the Russian one, then the Belarusian one.
  struct AnswerPlace {
    uint32_t offset = 0;
    uint16_t russian_size = 0;
    uint16_t belarusian_size = 0;
    uint8_t evidence = 0;
  };

  /// The words that one asker takes at once, and what it learns of them.
  struct Batch {
    uint32_t first = 0;  ///< the number of the first word; the others follow it
    std::vector<std::string> words;
    std::vector<AnswerPlace> places;  ///< offsets within `answers`
    std::string answers;
  };

  void Ask(LanguageLibraries& libraries);
  /// Waits for words not yet asked about; false when there will be none.
  bool Take(Batch& batch);
  void Keep(const Batch& batch);
  /// Lets the askers finish the words taken, or stop at once, and waits for them.
  void StopAsking(bool finish);
  [[nodiscard]] bool WriteFile(const std::string& root_folder);

  std::mutex mutex_;  ///< over all below
  std::condition_variable words_waiting_;
  WordSet words_;
  /// Set when the words alone, or with their answers, would pass the reader's bound; no more
  /// words are taken nor asked about.
  bool too_large_ = false;

  std::string linguistic_folder_;
  std::vector<LanguageLibraries> libraries_;  ///< one for each asker
  std::vector<std::thread> askers_;
  std::optional<TemporaryFile> answers_;
  std::vector<AnswerPlace> places_;  ///< by word number
  uint32_t unasked_ = 0;             ///< the number of the first word that no asker took
  uint64_t answers_size_ = 0;        ///< of the answers file, as the askers took space in it
  uint64_t text_size_ = 0;           ///< of the words and the answers kept
  bool finishing_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  std::exception_ptr error_;
};

}  // namespace vrk
