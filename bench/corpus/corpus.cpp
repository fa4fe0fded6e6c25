/*
 * Generates a body of Russian text from a spelling dictionary. ReadLexemes reduces headwords to
 * stems paired with a table of endings; the constructor shuffles them, so that frequency has
 * nothing to do with the alphabet, and draws words by rank until the documents hold enough. The
 * seed is fixed, so runs with one build and one dictionary get the same texts. Words point into
 * lexemes, which must not change once documents are filled.
 */
#include "corpus/corpus.h"

#include <algorithm>
#include <random>

#include "frame/part.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk::bench {
namespace {

/// The headwords that end so have a stem without the first ending, and take all of them.
struct Declension {
  std::string_view headword_end;
  std::vector<std::string_view> endings;
};

const Declension kDeclensions[] = {
    {"ние"_cp, Split("е я ю ем и й ям ями ях"_cp, " ")},
    {"ция"_cp, Split("я и ю ей й ям ями ях"_cp, " ")},
    {"ость"_cp, Split("ь и ью ей ям ями ях"_cp, " ")},
    {"ный"_cp, Split("ый ого ому ым ом ая ой ую ое ые ых ыми"_cp, " ")},
    {"ский"_cp, Split("ий ого ому им ом ая ой ую ое ие их ими"_cp, " ")},
};

const std::vector<std::string_view> kStopWords = Split("и в на с по о не для или от"_cp, " ");

std::vector<Corpus::Lexeme> ReadLexemes() {
  const std::optional<std::string> file =
      ReadWholeFile(VRK_HUNSPELL_FOLDER "/ru_RU.dic", kWholeTextLimit);
  Require(file.has_value(), "the Russian spelling dictionary");
  const std::string entries = FromUtf8(*file);
  std::vector<Corpus::Lexeme> lexemes;
  for (const std::string_view entry : SplitLines(entries)) {
    const std::string_view headword = Before(entry, "/");
    if (headword == entry || headword != ToLower(headword) || Contains(headword, U'ё'_cp)) continue;
    for (const auto& [headword_end, endings] : kDeclensions) {
      if (!headword.ends_with(headword_end)) continue;
      // The first ending of each list is the one the headword itself carries, so cutting off its
      // length leaves the stem: a headword in "ость" loses just the "ь".
      const std::string_view stem = headword.substr(0, headword.size() - endings[0].size());
      lexemes.push_back({std::string(stem), &endings});
    }
  }
  return lexemes;
}

}  // namespace

Corpus::Corpus(size_t least_words) : lexemes(ReadLexemes()) {
  std::mt19937 random(1);
  std::ranges::shuffle(lexemes, random);

  // The first ranks of a language belong to its stop words.
  constexpr double kFirstRank = 10;
  // The weights are taken at the middle of steps of 1: lexeme 0 weighs 1/10.5 and lexeme 10 weighs
  // 1/20.5, about half as much.
  std::discrete_distribution<size_t> rank(lexemes.size(), kFirstRank, kFirstRank + lexemes.size(),
                                          [](double place) { return 1 / place; });
  std::lognormal_distribution<> length(/*m=*/5.5, /*s=*/1.1);

  // Stop words do not count towards least_words, and the last document is finished whole, so the
  // total may exceed it.
  for (size_t words = 0; words < least_words; words += documents.back().words.size()) {
    Document& document = documents.emplace_back();
    document.words.resize(10 + static_cast<size_t>(length(random)));
    for (Word& word : document.words) {
      const auto& [stem, endings] = lexemes[rank(random)];
      word = {&stem, (*endings)[random() % endings->size()]};
      document.text += word.Written() + (random() % 15 == 0 ? ".\n" : " ");
      if (random() % 3 == 0) document.text += Concat(kStopWords[random() % kStopWords.size()], " ");
    }
  }
}

}  // namespace vrk::bench
