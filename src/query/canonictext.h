// Puts the words of a text into their dictionary forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "query/canonical/abbreviations.h"
#include "query/canonical/dictionary.h"
#include "query/canonical/sorted_list.h"

namespace vrk {

struct CanonicalOptions {
  std::optional<std::string_view> linguistic_folder;  ///< none keeps the library's last one
  int32_t language = 0;                               ///< a VrkLanguage; any other keeps the last
  bool expand = false;  ///< expands abbreviations and writes every form of a word
};

/// Owns the dictionary library and the lists that go with it. Their files lie in the current
/// folder.
class CanonicText {
 public:
  /// Starts afresh, and answers whether the library and all its entries were found.
  bool LoadDictDataDll();

  /// Unloads the library and saves the lists of words that had several forms. Answers whether
  /// every list that was loaded could be written.
  [[nodiscard]] bool FreeDictDataDll();

  /// The text with CR LF after every line. Nothing while the library is not loaded.
  std::optional<std::string> GetCanonicalForm(std::string_view text,
                                              const CanonicalOptions& options);

  /// The same from file to file. With `log`, the unknown words are added to the input's ".log"
  /// file. Nothing is written when the input cannot be read, the library is not loaded, or other
  /// processes keep the log for longer than a writer waits.
  void ConvertFile(std::string_view in_path, std::string_view out_path,
                   const CanonicalOptions& options, bool log);

  /// The search terms, each after a blank, for the forms that the forms recogniser listed in
  /// `text`. A term that would bring the whole to `max_length` is left out. Loads the library when
  /// needed, and does without it when it is missing or `linguistic_folder` is empty.
  std::string GetCanonicalQuery(std::string_view linguistic_folder, std::string_view text,
                                size_t max_length);

  /// Frees the library if GetCanonicalQuery has used it.
  void Release();

 private:
  /// What lives from LoadDictDataDll to FreeDictDataDll.
  struct Loaded {
    Abbreviations abbreviations;
    std::optional<Dictionary> dictionary = Dictionary::Load();
    MultiFormLists multi_forms;
    bool used_by_queries = false;
  };

  bool usable() const { return loaded_ && loaded_->dictionary; }
  std::string Convert(std::string_view text, const CanonicalOptions& options, SortedList* unknown);

  std::optional<Loaded> loaded_;
};

}  // namespace vrk
