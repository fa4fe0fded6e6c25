// The dictionary of word forms.
#include <algorithm>
#include <cstdint>

#include "companions/language/language.h"
#include "platform/module.h"
#include "platform/text.h"

namespace {

using vrk::language::Language;

constexpr int32_t kGroupSeparator = -1;

/// An id is a place in `words`, so it holds until the next word is looked up.
struct Session {
  Language language = Language::kRussian;
  std::vector<std::string> words;  ///< the dictionary forms, the likeliest first, then the word

  bool Has(int32_t id) const { return id >= 0 && id < std::ssize(words); }
} session;

}  // namespace

/// The dictionaries are the system's, whatever the installation.
VRK_COMPANION_API int32_t _SetLDBPath(const char* /*folder*/) { return 0; }

VRK_COMPANION_API int32_t InitRus() {
  session.language = Language::kRussian;
  return 0;
}

VRK_COMPANION_API int32_t InitBel() {
  session.language = Language::kBelarusian;
  return 0;
}

/// Writes a group of two ids for each dictionary form of the word, the form's and the word's own,
/// with -1 between the groups, as far as there is room. Answers the number of entries.
VRK_COMPANION_API int32_t _GetWordParadigmIds(const char* word, int32_t /*part_of_speech*/,
                                              int32_t* ids, int32_t room) try {
  if (word == nullptr || ids == nullptr) return 0;
  session.words = vrk::language::DictionaryForms(word, session.language);
  const auto word_id = static_cast<int32_t>(session.words.size());
  session.words.emplace_back(word);

  std::vector<int32_t> entries;
  for (int32_t form_id = 0; form_id < word_id; ++form_id) {
    if (form_id > 0) entries.push_back(kGroupSeparator);
    entries.insert(entries.end(), {form_id, word_id});
  }
  const int32_t count = std::clamp(room, 0, static_cast<int32_t>(entries.size()));
  std::copy_n(entries.begin(), count, ids);
  return count;
} catch (...) {
  return 0;
}

/// Writes the word into the `room` bytes of `text`, and no tags. Answers 1 for an unknown id.
VRK_COMPANION_API int32_t _GetWordById(int32_t id, char* text, int32_t room, char* tags) {
  if (!session.Has(id) || text == nullptr || room <= 0) return 1;
  vrk::SetFieldText({text, static_cast<size_t>(room)}, session.words[id]);
  if (tags != nullptr) *tags = '\0';
  return 0;
}

/// A rank rather than a count: larger for the likelier form.
VRK_COMPANION_API int32_t _GetWordFrequency(int32_t id) {
  return session.Has(id) ? static_cast<int32_t>(session.words.size()) - id : 0;
}
