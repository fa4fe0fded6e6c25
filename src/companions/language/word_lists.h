// Lists of short words that the grammar of the translation treats alike, kept as data.
#pragma once

#include <string_view>

namespace vrk::language {

/// The lists that the shipped file names.
enum class WordList {
  kLocativePrepositions,    ///< "в", "на", "па": they govern the locative
  kPaucalNumerals,          ///< "два", "тры": a noun after them counts in a form of its own
  kDativePrepositionsK,     ///< "к", "ко": Belarusian "да" takes the genitive in their place
  kRelativePronouns,        ///< "які", "которого": they open a clause
  kAccusativePrepositions,  ///< "на", "праз": a neuter "якое" after them is an accusative
  kDativeVerbs,             ///< "паведамляць": a dative object, a Russian accusative
  kIntransitiveVerbs,       ///< "выступать": no object; the noun after is the subject
  kVerbsOfMotion,           ///< "увайсці": "у" after them is "into"
  kMeasures,                ///< "палова", "год": "больш за" before them compares
  kVerbsOfBothAspects,      ///< "обжаловать": a present of theirs is no future
  kPrepositionalNouns,  ///< "адпаведнасці": of "у адпаведнасці з", no noun that "яго" owns
  kVerbsOfTheDative,  ///< "падлягаць": a dative object in both languages
  /// "права" of "мае права": an infinitive follows them
  kBeforeInfinitives,
  /// "хадайніцтва": a neuter, whatever gender the dictionaries give it
  kNeuterNouns,
  kGenitiveVerbs,  ///< "касаться": the noun after them is a genitive, no subject
  kPredicatives,   ///< "вправе": a predicate of any number, whose subject may stand before it
  kTransitiveVerbs,  ///< "давать": an accusative object, which the analyser does not mark
  kVerbsOfGiving,  ///< "прадастаўляецца": a person in "-ам" before them receives, no agent
  kMeantHomonyms,       ///< "склад2": the homonym of a Belarusian noun that legislation means
  kAskewSingulars,      ///< "статус": a noun whose singular the analyser reads in askew cases
  kClauseConjunctions,  ///< "калі": after a comma it opens a clause inside its sentence
  kNounsOfDeclaring,  ///< "прызнання": its object's predicate follows in the instrumental
};

/// Whether a word, in code page 1251 and in lower case, is on a list of the file that lies beside
/// the engine. Every list is empty when the file is missing.
bool IsOn(WordList list, std::string_view word);

}  // namespace vrk::language
