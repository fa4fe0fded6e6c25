// Generated Russian texts whose words are distributed as those of real ones are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::bench {

struct Corpus {
  struct Word {
    const std::string* stem;
    std::string_view ending;

    std::string Written() const { return *stem + std::string(ending); }
  };

  struct Document {
    std::string text;
    std::vector<Word> words;  ///< without the stop words
  };

  /// Real nouns and adjectives from the spelling dictionary, in all their cases, by Zipf's law,
  /// with a stop word for every three of them. Most documents are short and a few are very long.
  explicit Corpus(size_t least_words);
  Corpus(const Corpus&) = delete;
  Corpus& operator=(const Corpus&) = delete;

  struct Lexeme {
    std::string stem;
    const std::vector<std::string_view>* endings;
  };

  std::vector<Lexeme> lexemes;  ///< the most frequent first
  std::vector<Document> documents;
};

}  // namespace vrk::bench
