// The calls into the library of word forms, DictData.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/module.h"

namespace vrk {

/// Owns the library, so no entry outlives it.
class Dictionary {
 public:
  /// Nothing when the library or one of its entries is missing.
  static std::optional<Dictionary> Load();

  void SetFolder(std::string_view linguistic_folder) const;

  /// Any value but a VrkLanguage leaves the choice as it is.
  void SelectLanguage(int32_t language) const;

  /// The dictionary forms of a word, each once, the most frequent first. None for an unknown word.
  std::vector<std::string> FormsOf(const std::string& word) const;

 private:
  explicit Dictionary(Module library) : library_(std::move(library)) {}

  std::vector<std::string> ChooseByFrequency(std::span<const int32_t> ids) const;

  Module library_;
  int32_t (*set_folder_)(const char* folder) = nullptr;
  int32_t (*select_russian_)() = nullptr;
  int32_t (*select_belarusian_)() = nullptr;
  int32_t (*paradigm_ids_)(const char* word, int32_t kind, int32_t* ids, int32_t room) = nullptr;
  int32_t (*word_by_id_)(int32_t id, char* text, int32_t room, char* tags) = nullptr;
  int32_t (*frequency_)(int32_t id) = nullptr;
};

}  // namespace vrk
