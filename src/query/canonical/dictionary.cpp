/*
 * Binds the entries of DictData.dll and turns a word into its dictionary forms. FormsOf asks the
 * library for the ids of the word's groups, and ChooseByFrequency takes the first id of each,
 * fetches its text and frequency, sorts the forms and drops repeats. Folder and language are
 * passed straight to the library and not kept here, so they must be set before FormsOf is called.
 */
#include "query/canonical/dictionary.h"

#include <algorithm>
#include <array>

#include "platform/cp1251.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk {
namespace {

constexpr int32_t kAnyKind = -1;
constexpr int32_t kGroupSeparator = -1;
constexpr int32_t kMaxIds = 200;
constexpr int32_t kTextRoom = 100;
constexpr size_t kTagRoom = 1024;
constexpr size_t kMaxFormLength = 80;

struct TFreq {
  std::string word;
  int32_t frequency;
};

/// The first id of each group, which names the group's dictionary form. A group has at least two.
std::vector<int32_t> GroupLeaders(std::span<const int32_t> ids) {
  std::vector<int32_t> leaders;
  // For {-1, 5, 7, 8, -1, 9, 10} the leaders are 5 and 9. `ids` must not be empty, which FormsOf
  // ensures.
  for (size_t i = ids.front() == kGroupSeparator ? 1 : 0; i < ids.size(); ++i) {
    leaders.push_back(ids[i]);
    i += 2;
    while (i < ids.size() && ids[i] != kGroupSeparator) ++i;
  }
  return leaders;
}

/// The most frequent first. This very order of exchanges decides among equally frequent forms.
void SortFreqArr(std::vector<TFreq>& forms) {
  for (size_t i = 0; i < forms.size(); ++i) {
    // With A 1, B 1, C 2 the first exchange swaps A and C, giving C, B, A; a stable sort would
    // give C, A, B.
    for (size_t j = forms.size() - 1; j > i; --j) {
      if (forms[i].frequency < forms[j].frequency) std::swap(forms[i], forms[j]);
    }
  }
}

template <typename Function>
bool Bind(Function*& entry, const Module& library, const char* name) {
  entry = library.Find<Function>(name);
  return entry != nullptr;
}

}  // namespace

std::optional<Dictionary> Dictionary::Load() {
  std::optional<Module> module = Module::Load("DictData.dll");
  if (!module) return std::nullopt;
  Dictionary dictionary(*std::move(module));
  const Module& library = dictionary.library_;
  // The chain stops at the first missing entry and leaves the later pointers null, but then the
  // object is dropped, so no caller meets a null one.
  const bool complete = Bind(dictionary.select_russian_, library, "InitRus") &&
                        Bind(dictionary.select_belarusian_, library, "InitBel") &&
                        Bind(dictionary.paradigm_ids_, library, "_GetWordParadigmIds") &&
                        Bind(dictionary.word_by_id_, library, "_GetWordById") &&
                        Bind(dictionary.frequency_, library, "_GetWordFrequency") &&
                        Bind(dictionary.set_folder_, library, "_SetLDBPath");
  return complete ? std::optional(std::move(dictionary)) : std::nullopt;
}

void Dictionary::SetFolder(std::string_view linguistic_folder) const {
  set_folder_(std::string(linguistic_folder).c_str());
}

void Dictionary::SelectLanguage(int32_t language) const {
  if (language == VRK_RUSSIAN) select_russian_();
  if (language == VRK_BELARUSIAN) select_belarusian_();
}

std::vector<std::string> Dictionary::FormsOf(const std::string& word) const {
  std::array<int32_t, kMaxIds + 1> ids{};
  const int32_t count = paradigm_ids_(word.c_str(), kAnyKind, ids.data(), kMaxIds);
  if (count <= 0) return {};
  if (count == 1) return {word};
  return ChooseByFrequency(std::span(ids).first(std::min(count, kMaxIds)));
}

std::vector<std::string> Dictionary::ChooseByFrequency(std::span<const int32_t> ids) const {
  std::vector<TFreq> candidates;
  for (const int32_t id : GroupLeaders(ids)) {
    // One zeroed byte more than the room told to the library, so that a text filling it still ends
    // in a null.
    char text[kTextRoom + 1] = {};
    char tags[kTagRoom] = {};
    word_by_id_(id, text, kTextRoom, tags);
    candidates.push_back({std::string(FieldText(text).substr(0, kMaxFormLength)), frequency_(id)});
  }
  SortFreqArr(candidates);

  std::vector<std::string> forms;
  for (const TFreq& candidate : candidates) {
    const auto is_same = [&](const auto& form) { return EqualsIgnoringCase(form, candidate.word); };
    if (std::ranges::none_of(forms, is_same)) forms.push_back(candidate.word);
  }
  return forms;
}

}  // namespace vrk
