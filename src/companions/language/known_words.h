// Which words the stages of a translator see, and what stands for each one that they do not.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"

namespace vrk::language {

/// Whether the translator's stages take a word into account, and if not, what stands for it. A
/// text repeats most of its words, and each is looked up once.
class KnownWords {
 public:
  explicit KnownWords(Language language) : language_(language), lexicon_(Lexicon::Of(language)) {}

  /// Whether the analyser lacks a word in every spelling.
  bool Lacks(const std::string& word);

  /// Whether every reading of a word that the stages see is an active participle.
  bool IsActiveParticiple(const std::string& word);

  /// The other language's word for one that the stages are not to see; the word itself when there
  /// is none. Nothing for a word that they see.
  const std::optional<std::string>& HeldBack(const std::string& word);

 private:
  /// What `HeldBack` answers for a word the first time that it meets it.
  std::optional<std::string> Decide(const std::string& word);

  /// The stages write a Russian past passive participle through their own dictionary, which
  /// lacks the participles of many verbs: "изменена" came out as "змянітая", and
  /// "экспортированных" as "экспартваных". Such a participle, and a plural short form, takes
  /// the participle of the same verb that the Belarusian speller holds: "зменена",
  /// "экспартаваных", "перагледжаны". Nothing where the speller holds none, or where ours is of
  /// another verb than theirs.
  std::optional<std::string> OwnPastPassive(const std::string& word,
                                            const std::vector<Reading>& readings);

  Language language_;
  Lexicon& lexicon_;
  std::unordered_map<std::string, std::optional<std::string>> held_back_;
};

}  // namespace vrk::language
