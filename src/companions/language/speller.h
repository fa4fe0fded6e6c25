// A Hunspell dictionary, asked for the headwords of words.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "companions/language/sieve.h"

namespace vrk::language {

class HunspellPool;

/// A dictionary that is not installed knows no words. It may be asked from any thread.
class Speller {
 public:
  /// `native_stem` is the path of the two files without ".aff" and ".dic".
  explicit Speller(const std::string& native_stem);
  ~Speller();

  /// The headwords from which a word derives in any letter case: "беларуси" gives "Беларусь".
  std::vector<std::string> Stems(std::string_view word) const;

  /// Whether the word, spelt exactly so, is one that the dictionary knows.
  bool Knows(std::string_view word) const;

  /// Whether the dictionary lists a word, given in its plain spelling, with no other forms. That is
  /// how it holds irregular forms: "книжек" is an entry apart from "книжка".
  bool IsLoneEntry(const std::string& plain) const { return lone_entries_.contains(plain); }

  /// Visits the entries of a dictionary without loading it.
  using Visitor = std::function<void(std::string_view utf8_word, bool has_forms)>;
  static void ForEachEntry(const std::string& native_stem, const Visitor& visit);

 private:
  std::unique_ptr<HunspellPool> hunspells_;
  std::unordered_set<std::string> lone_entries_;
  std::unique_ptr<Sieve> sieve_;
};

}  // namespace vrk::language
