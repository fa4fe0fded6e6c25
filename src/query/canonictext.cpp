/*
 * Converts texts, files and lists of form names with one loaded dictionary and its abbreviations
 * and multi-form lists. LoadDictDataDll fills `loaded_`, the conversions share it, and
 * FreeDictDataDll saves the multi-form lists and empties it. GetCanonicalQuery loads it on demand
 * and marks it, and Release frees it only when so marked.
 */
#include "query/canonictext.h"

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"
#include "platform/text.h"
#include "query/canonical/text_converter.h"
#include "query/canonical/word_log.h"

namespace vrk {
namespace {

/// Replaces the first `sign` unless the text begins with it.
void SpellOut(std::string& text, char sign, std::string_view letters) {
  const size_t place = text.find(sign);
  if (place != 0 && place != text.npos) text.replace(place, 1, letters);
}

/// Makes one word of a form's name: "форма 1-т" becomes "ФОРМА1TIREТ".
std::string FormKey(std::string_view name) {
  std::string key = ToUpper(name);
  if (const size_t start = key.find(U'Ф'_cp); start != key.npos) key.erase(0, start);
  // For a text of blanks find_last_not_of gives npos, and npos + 1 is 0, so all of it goes and
  // GetCanonicalQuery skips the empty key.
  key.erase(key.find_last_not_of(" \r\n") + 1);
  // All before the first blank gives way to one spelling: "Ф. 1/2" becomes "ФОРМА1/2" and in the
  // end "ФОРМА1ЪЪ2".
  if (const size_t blank = key.find(' '); blank != 0 && blank != key.npos) {
    key.replace(0, blank + 1, "ФОРМА"_cp);
  }
  SpellOut(key, '-', "TIRE");
  // Each call replaces one hyphen, so a name's first two are spelt out and a third stays.
  SpellOut(key, '-', "TIRE");
  SpellOut(key, '/', "ЪЪ"_cp);
  return key;
}

}  // namespace

bool CanonicText::LoadDictDataDll() {
  loaded_ = Loaded();
  return usable();
}

bool CanonicText::FreeDictDataDll() {
  const bool saved = !loaded_ || loaded_->multi_forms.Save();
  loaded_.reset();
  return saved;
}

// Callers must have checked usable(), since `loaded_` is dereferenced at once.
std::string CanonicText::Convert(std::string_view text, const CanonicalOptions& options,
                                 SortedList* unknown) {
  Dictionary& dictionary = *loaded_->dictionary;
  if (options.linguistic_folder) dictionary.SetFolder(*options.linguistic_folder);
  dictionary.SelectLanguage(options.language);
  if (options.expand) loaded_->abbreviations.LoadExpansions();
  return TextConverter(dictionary, options.expand ? &loaded_->abbreviations : nullptr,
                       loaded_->multi_forms, unknown)
      .Convert(text);
}

std::optional<std::string> CanonicText::GetCanonicalForm(std::string_view text,
                                                         const CanonicalOptions& options) {
  return usable() ? std::optional(Convert(text, options, nullptr)) : std::nullopt;
}

void CanonicText::ConvertFile(std::string_view in_path, std::string_view out_path,
                              const CanonicalOptions& options, bool log) {
  const std::optional<std::string> text = ReadWholeFile(in_path, kWholeTextLimit);
  if (!text || !usable()) return;

  // The log must take the place neither of the text that it is about nor of the result.
  const std::string log_path = WithExtension(in_path, ".log");
  std::optional<WordLog> unknown;
  if (log && !EqualsIgnoringCase(log_path, in_path) && !EqualsIgnoringCase(log_path, out_path)) {
    unknown = WordLog::Open(log_path);
    if (unknown->busy()) return;  // The run would lose its words; a later one does it whole.
  }

  SortedList* const words = unknown && unknown->usable() ? &unknown->words() : nullptr;
  const std::string converted = Convert(*text, options, words);
  // The log is saved only once the result is in place; its own failure is not reported.
  if (ReplaceWholeFile(out_path, converted) && unknown) static_cast<void>(unknown->Save());
}

std::string CanonicText::GetCanonicalQuery(std::string_view linguistic_folder,
                                           std::string_view text, size_t max_length) {
  std::string names(text);
  if (usable() || LoadDictDataDll()) {
    // Set also when the dictionary was loaded before this call, so Release then frees it all the
    // same.
    loaded_->used_by_queries = true;
    if (!linguistic_folder.empty()) names = Convert(text, {linguistic_folder}, nullptr);
  }

  std::string terms;
  for (const std::string_view name : Split(names, ";")) {
    const std::string key = FormKey(name);
    const std::string term = Concat(" @@SF", key);
    // The total stays below max_length. A term that would reach it is left out whole, while a
    // shorter one after it may still fit.
    if (!key.empty() && terms.size() + term.size() < max_length) terms += term;
  }
  return terms;
}

void CanonicText::Release() {
  if (loaded_ && loaded_->used_by_queries) static_cast<void>(FreeDictDataDll());
}

}  // namespace vrk
