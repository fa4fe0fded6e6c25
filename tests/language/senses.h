// Cases of translation written readably: a sentence, what its translation holds and what it must
// not hold, checked in one batch.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "language/translated.h"
#include "platform/text.h"

namespace vrk::language {

struct Sense {
  std::string sentence;
  std::string meant;      ///< what the translation holds, in lower case ("у" may be "ў")
  std::string not_meant;  ///< what it must not hold; empty for nothing
};

/// Translates the sentences from `from` together and checks each against its case.
inline void ExpectSenses(std::span<const Sense> cases, Language from) {
  std::vector<std::string> sentences;
  for (const Sense& sense : cases) sentences.push_back(sense.sentence);
  const std::vector<std::string> translations = Translated(sentences, from);
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string translation = ToUtf8(ToLower(FromUtf8(translations[i])));
    const bool unmeant = !cases[i].not_meant.empty() && Contains(translation, cases[i].not_meant);
    EXPECT_TRUE(Contains(translation, cases[i].meant) && !unmeant)
        << cases[i].sentence << " -> " << translations[i];
  }
}

}  // namespace vrk::language
