// A word in which "*" stands for any characters.
#pragma once

#include <string_view>
#include <vector>

namespace vrk {

/// A view of the word, which must outlive it.
class WordPattern {
 public:
  /// How the last fragment is sought: "*aa" fits "aaa" only when its occurrences may overlap.
  enum class Occurrences { kOverlapping, kApart };

  WordPattern(std::string_view word, Occurrences occurrences);

  /// The text before the first "*". Every key that fits begins with it.
  std::string_view prefix() const { return prefix_; }

  /// Whether a key can fit at all. Such keys are neighbours in an index, from the prefix on.
  bool IsCandidate(std::string_view key) const;

  /// Whether a candidate fits.
  bool Fits(std::string_view key) const;

 private:
  bool EndsWithSuffix(std::string_view rest) const;

  std::string_view prefix_;
  std::vector<std::string_view> fragments_;  ///< between the first "*" and the last
  std::string_view suffix_;                  ///< after the last "*"
  bool exact_;
  Occurrences occurrences_;
};

}  // namespace vrk
