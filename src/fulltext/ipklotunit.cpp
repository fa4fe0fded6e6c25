/*
 * Loads the language libraries and wraps their C entries in calls that take strings and answer
 * codes. The translator, the detector and the query translator each sit in a Service, whose Init
 * must succeed before an entry is used; the HTML translator is only loaded. Detection and query
 * answers are looked up in a cache before the library is asked, while translations are asked for
 * each time.
 */
#include "fulltext/ipklotunit.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

using InitEntry = int32_t(const char* folder);
using FindDirectionEntry = const char*(const char* text, int32_t* direction);
using TranslateEntry = const char*(const char* text);
using DetectLanguageEntry = int32_t(const char* text);
using CreateQueryEntry = void(const char* text, char* buffer, int32_t size);

constexpr size_t kFilePadding = 1024;
constexpr int32_t kQueryAnswerSize = 1024;

}  // namespace

// Loading and starting are separate steps, so a module whose Init did not answer 0 stays loaded
// and the next call only repeats Init. Once started, the folder no longer matters.
const Module* LanguageLibraries::Service::Start(std::string_view name, std::string_view folder) {
  if (!module_) module_ = Module::Load(name);
  if (module_ && !started_) {
    const auto init = module_->Find<InitEntry>("Init");
    started_ = init != nullptr && init(std::string(folder).c_str()) == 0;
  }
  return started_ ? &*module_ : nullptr;
}

// A failed start drops the whole Service here, so the next call loads the module anew instead of
// only repeating Init.
const Module* LanguageLibraries::LoadTextTransDll(std::string_view folder) {
  const Module* library = text_translator_.Start("texttrans.dll", folder);
  if (library == nullptr) text_translator_ = {};
  return library;
}

const Module* LanguageLibraries::LoadHtmlTransDll() {
  if (!html_translator_) html_translator_ = Module::Load("htmltrans.dll");
  return html_translator_ ? &*html_translator_ : nullptr;
}

Result<std::string> LanguageLibraries::Translate(std::string text, int32_t& direction,
                                                 std::string_view folder) {
  const Module* library = LoadTextTransDll(folder);
  if (library == nullptr) return {kNoTranslator};
  const auto find_direction = library->Find<FindDirectionEntry>("_TranslateText");
  const auto from_russian = library->Find<TranslateEntry>("_TranslateTextR");
  const auto from_belarusian = library->Find<TranslateEntry>("_TranslateTextB");
  // All three entries must exist, even though a call uses one translation entry at most.
  if (!find_direction || !from_russian || !from_belarusian) return {kNotTranslated};

  // The direction is answered through the pointer. Any value but 0 or 1 then picks no entry,
  // leaves the translation null and ends as kNotTranslated.
  if (direction == kDetectDirection) find_direction(text.c_str(), &direction);
  const char* translation = nullptr;
  if (direction == kRussianToBelarusian) translation = from_russian(text.c_str());
  if (direction == kBelarusianToRussian) translation = from_belarusian(text.c_str());
  if (translation == nullptr) return {kNotTranslated};
  return {VRK_OK, translation};
}

Code LanguageLibraries::TranslateBuffer(std::span<char> buffer, int32_t& direction,
                                        std::string_view folder) {
  const Result<std::string> translation =
      Translate(std::string(FieldText(buffer)), direction, folder);
  // On failure the buffer is untouched, but the direction may already hold what was detected.
  if (translation.ok()) SetFieldText(buffer, translation.value);
  return translation.code;
}

Code LanguageLibraries::TranslateFile(std::string_view in_path, std::string_view out_path,
                                      std::string_view folder) {
  const std::optional<std::string> text = ReadWholeFile(in_path, kWholeTextLimit);
  if (!text) return kNotTranslated;
  int32_t direction = kDetectDirection;
  auto [code, translation] = Translate(*text, direction, folder);
  if (code != VRK_OK) return code;
  // For 3000 bytes of input, a translation of 3500 grows to 4024 and one of 5000 to 5001, so the
  // text is never cut.
  translation.resize(std::max(translation.size() + 1, text->size() + kFilePadding));
  return ReplaceWholeFile(out_path, translation) ? VRK_OK : kNotTranslated;
}

DetectedLanguage LanguageLibraries::DetectLanguage(std::string_view folder, std::string_view text) {
  // Only a started library has answered, and what it answered goes when it is released.
  if (language_detector_.started()) {
    if (const DetectedLanguage* known = detected_.Find(folder, text)) return *known;
  }
  language_detector_.Start("LangDetector.dll", folder);
  const auto detect = language_detector_.Find<DetectLanguageEntry>("_DetectLanguage");
  // This answer is not kept, so a later call asks again; a kNone that the library itself gave is
  // kept.
  if (detect == nullptr) return DetectedLanguage::kNone;
  switch (detect(std::string(text).c_str())) {
    case 0:
      return detected_.Keep(folder, text, DetectedLanguage::kRussian);
    case 1:
      return detected_.Keep(folder, text, DetectedLanguage::kBelarusian);
    default:
      return detected_.Keep(folder, text, DetectedLanguage::kNone);
  }
}

std::string LanguageLibraries::RQCreateQuery(std::string_view folder, std::string_view text,
                                             DetectedLanguage query) {
  // The folder is checked only until the library has started.
  if (!query_translator_.started() && !FolderExists(folder)) return {};
  query_translator_.Start("RQTrans.dll", folder);
  auto create_query = query_translator_.Find<CreateQueryEntry>("_RQCreate");
  // The two entries may answer one word differently, so each keeps answers of its own.
  AnswerCache<std::string>* answers = &queries_;
  if (query == DetectedLanguage::kBelarusian) {
    // Without the Belarusian entry, the general one answers and its own cache is used, so each
    // cache holds the answers of one entry.
    if (const auto belarusian = query_translator_.Find<CreateQueryEntry>("_RQCreateBel")) {
      create_query = belarusian;
      answers = &belarusian_queries_;
    }
  }
  // This comes after Start so that an empty text still starts the library.
  if (create_query == nullptr || text.empty() || Contains(text, '*')) return {};
  if (const std::string* known = answers->Find(folder, text)) return *known;

  char buffer[kQueryAnswerSize] = {};
  create_query(std::string(text).c_str(), buffer, kQueryAnswerSize);
  const std::string_view answer = FieldText(buffer);
  // An answer that fills all 1024 bytes has no terminator and may be cut off. It is kept as an
  // empty one, so the word is not asked again.
  return answers->Keep(folder, text, answer.size() < sizeof buffer ? std::string(answer) : "");
}

}  // namespace vrk
