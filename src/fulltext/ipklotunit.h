// The language libraries, loaded when first needed, and the calls into them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/result.h"
#include "fulltext/answer_cache.h"
#include "platform/module.h"

namespace vrk {

enum class DetectedLanguage { kNone = -1, kRussian = 1, kBelarusian = 2 };

/// Keeps each library from its first use until Release. A library that is missing or does not start
/// is tried again by the next call. `folder` is always the installation's LinguisticFolder.
class LanguageLibraries {
 public:
  static constexpr int32_t kDetectDirection = -1;
  static constexpr int32_t kRussianToBelarusian = 0;
  static constexpr int32_t kBelarusianToRussian = 1;

  /// The answers of a translation beside VRK_OK.
  static constexpr Code kNotTranslated = 1;
  static constexpr Code kNoTranslator = -1;

  /// Remembers up to `remembered` answers of each kind; a caller that asks about each text once
  /// needs but one.
  explicit LanguageLibraries(size_t remembered = AnswerCache<std::string>::kMaxAnswers)
      : remembered_(remembered),
        detected_(remembered),
        queries_(remembered),
        belarusian_queries_(remembered) {}

  /// Null when the library is not usable.
  const Module* LoadTextTransDll(std::string_view folder);
  const Module* LoadHtmlTransDll();

  /// Replaces the buffer's text by as much of its translation as fits before a terminator, and
  /// zeroes the rest. kDetectDirection is replaced by the direction found. A failure leaves the
  /// buffer as it was.
  Code TranslateBuffer(std::span<char> buffer, int32_t& direction, std::string_view folder);

  /// Writes the whole translation of a text file, in the direction detected, and zero bytes after
  /// it: at least one, and enough to make it 1024 bytes longer than the input.
  Code TranslateFile(std::string_view in_path, std::string_view out_path, std::string_view folder);

  DetectedLanguage DetectLanguage(std::string_view folder, std::string_view text);

  /// The query translator's answer for a word: its Russian dictionary form, "_", CR LF, a
  /// blank, its Belarusian one and "_". Empty when the library is missing or knows no form, and for
  /// a text with a "*". An empty text only starts the library. In a query that is Belarusian, a
  /// word that both languages spell alike is read as Belarusian where the library can.
  std::string RQCreateQuery(std::string_view folder, std::string_view text,
                            DetectedLanguage query = DetectedLanguage::kNone);

  /// Unloads every library, and forgets what they answered.
  void Release() { *this = LanguageLibraries(remembered_); }

 private:
  /// A library that has to be started through its entry "Init".
  class Service {
   public:
    /// Loads and starts the library as far as that is still to do; null when either fails.
    const Module* Start(std::string_view name, std::string_view folder);

    bool started() const { return started_; }

    /// The entry of the started library, looked up once; null when it has none.
    template <typename Entry>
    Entry* Find(const std::string& entry) {
      if (!started_) return nullptr;
      const auto [found, is_new] = entries_.try_emplace(entry);
      if (is_new) found->second = module_->Find<void>(entry.c_str());
      return reinterpret_cast<Entry*>(found->second);
    }

   private:
    std::optional<Module> module_;
    bool started_ = false;
    std::unordered_map<std::string, void*> entries_;
  };

  Result<std::string> Translate(std::string text, int32_t& direction, std::string_view folder);

  size_t remembered_;
  Service text_translator_;
  Service language_detector_;
  Service query_translator_;

  /// Only what a started library answered: one that failed to start is asked again.
  AnswerCache<DetectedLanguage> detected_;
  AnswerCache<std::string> queries_;
  AnswerCache<std::string> belarusian_queries_;  ///< of the entry for Belarusian queries
  std::optional<Module> html_translator_;
};

}  // namespace vrk
