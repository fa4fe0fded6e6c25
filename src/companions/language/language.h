// What the companions know of Russian and Belarusian: dictionary forms, detection and translation.
//
// This is one shared object, vrk_language, so that a process holds each dictionary once. A
// dictionary is read when first needed; one that is not installed knows no words. Every text is in
// code page 1251, and every function may be called from any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#pragma GCC visibility push(default)

namespace vrk::language {

/// The values are those that the companions' entries use for a language and for the direction that
/// starts from it.
enum class Language { kRussian = 0, kBelarusian = 1 };

constexpr Language Other(Language language) {
  return language == Language::kRussian ? Language::kBelarusian : Language::kRussian;
}

/// The words of which `word`, in any letter case, is a form in one language: in lower case, each
/// once, the likeliest first. None when the language does not know it.
std::vector<std::string> DictionaryForms(std::string_view word, Language language);

/// The dictionary forms of both languages, each once: what an index holds beside the written word.
std::vector<std::string> DictionaryForms(std::string_view word);

/// Whether the word belongs to the everyday vocabulary of a language, beyond being known to it.
bool IsCommonWord(std::string_view word, Language language);

/// Whether the glossary translates the word, in any form, as a term of legislation.
bool IsLegalTerm(std::string_view word, Language language);

/// The likeliest translation of a word in any form, as a dictionary form of the other language.
std::optional<std::string> TranslateWord(std::string_view word, Language from);

/// The language of a text when its words leave no doubt.
std::optional<Language> CertainLanguage(std::string_view text);

/// The language that more of a text's words belong to; Russian when neither leads.
Language LikelyLanguage(std::string_view text);

/// Translates the segments of one text, such as the runs of text between its markup, in a single
/// run of the translator, and answers one translation for each. Unknown words, signs and white
/// space come through as they are. Nothing when the translator fails.
std::optional<std::vector<std::string>> TranslateSegments(
    std::span<const std::string_view> segments, Language from);

/// Ends the translator's programs, which stay running from one translation to the next; the next
/// translation starts them again.
void EndTranslation();

}  // namespace vrk::language

#pragma GCC visibility pop
