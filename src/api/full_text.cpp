// The word-combination search, the word dictionary and the warm-up.
#include "api/boundary.h"
#include "fulltext/text_search.h"
#include "fulltext/warm_up.h"
#include "platform/bytes.h"

using namespace vrk;

namespace {

/// Runs `body(NPA_Wd&)` when there is a dictionary to work on.
template <typename Body>
Code GuardDictionary(Required pointers, Code without_dictionary, Body body) {
  return Guard(pointers, [&](Library& library) -> Code {
    std::optional<NPA_Wd>& dictionary = library.full_text.dictionary;
    if (!dictionary) return without_dictionary;
    return dictionary->usable() ? body(*dictionary) : VRK_WRONG_INDEX_TYPE;
  });
}

/// Runs `body(NPA_Wd&, Mask)` when the dictionary has databases to look into.
template <typename Body>
Code GuardLookUp(const MASKA* word, const uint16_t* flags, const void* out, const char* field,
                 Body body) {
  return GuardDictionary(
      {word, out, field}, VRK_NO_WORD_DICTIONARY, [&](NPA_Wd& dictionary) -> Code {
        TheLibrary().engine.cancel.Clear();
        if (!dictionary.has_databases()) return VRK_OK;
        return body(dictionary, NPA_Wd::Mask{WordOf(*word),
                                             flags ? Load<uint16_t>(flags) : uint16_t{0}, field});
      });
}

}  // namespace

int32_t VrkSearchTextBd_WComb(const MASKA* words, const Schala* databases,
                              const SchalaE* restriction, SchalaE* out) {
  return GuardList(out, {words, databases}, [&](Library& library) {
    library.engine.cancel.Clear();
    return SearchWordCombinations(library.full_text, UsedEntries(words), CopyOf(databases),
                                  CopyOf(restriction));
  });
}

int32_t OpenTxtSearch(int32_t) {
  return Guard({}, [](Library& library) {
    WarmUpTextIndexes(library.full_text);
    return VRK_OK;
  });
}

int32_t VrkOpenWd(const char* field, const Schala* databases) {
  return Guard({field, databases}, [&](Library& library) {
    FullText& full_text = library.full_text;
    // It may wait for the server, and a StopP meant for an earlier call must not end that wait.
    library.engine.cancel.Clear();
    if (!full_text.dictionary) full_text.dictionary.emplace(full_text);
    return full_text.dictionary->Open(field, CopyOf(databases));
  });
}

int32_t VrkCloseWd(const char*) {
  return GuardDictionary({}, VRK_OK, [](NPA_Wd& dictionary) { return dictionary.Close(); });
}

int32_t VrkSearchWd(const MASKA* word, const uint16_t* flags, Schala* out, const char* field,
                    uint32_t) {
  return GuardLookUp(word, flags, out, field, [&](NPA_Wd& dictionary, const NPA_Wd::Mask& mask) {
    *out = {};
    const Code code = dictionary.WdSearch(mask);
    NumberList& numbers = dictionary.numbers();
    if (!numbers.empty()) *out = {static_cast<uint32_t>(numbers.size()), numbers.data()};
    return code;
  });
}

int32_t VrkGetCountWd(const MASKA* word, const uint16_t* flags, uint32_t* count,
                      const char* field) {
  return GuardLookUp(word, flags, count, field, [&](NPA_Wd& dictionary, const NPA_Wd::Mask& mask) {
    return dictionary.WdCount(mask, *count);
  });
}

int32_t Vrk_IsWordInWd(const MASKA* word, const uint16_t* flags, uint32_t* count,
                       const char* field) {
  return GuardLookUp(word, flags, count, field, [&](NPA_Wd& dictionary, const NPA_Wd::Mask& mask) {
    return dictionary.CountInFirst(mask, *count);
  });
}

int32_t VrkGetTermNumWd(int32_t number, char** word) {
  return Guard({word, word ? *word : nullptr}, [&](Library& library) {
    const std::optional<NPA_Wd>& dictionary = library.full_text.dictionary;
    const auto term = dictionary ? dictionary->WdGetTerm(number) : std::nullopt;
    if (!term) return VRK_NO_WORD_DICTIONARY;
    SetFieldText({*word, term->size() + 1}, *term);
    return VRK_OK;
  });
}
