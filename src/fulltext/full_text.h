// The state of the full-text layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "fulltext/canonical_index.h"
#include "fulltext/ipklotunit.h"
#include "fulltext/last_query.h"
#include "fulltext/npa_wd.h"
#include "fulltext/text_indexes.h"
#include "fulltext/word_answers.h"
#include "fulltext/word_forms.h"

namespace vrk {

struct FullText {
  /// The words of the last SearchTxtQueryByWord, and place by place their forms.
  struct PerWordTexts {
    std::vector<std::string> words;
    std::vector<WordForms> forms;
  };

  /// Drops all that belongs to the open databases. The dictionary stays.
  void ForgetDatabases() {
    indexes.ReleaseAll();
    canonical_index.Close();
    last_query = {};
    per_word_texts = {};
  }

  /// Drops what may not hold for a database once it is opened anew.
  void Forget(const Db_NPA& database) {
    indexes.Release(database);
    last_query = {};
  }

  /// The libraries' answers, from the installation's query words file where it has one.
  WordAnswers Answers() {
    return {languages, query_words.Open(languages, engine.root_folder),
            LinguisticFolder(engine.root_folder)};
  }

  Engine& engine;
  LanguageLibraries& languages;

  TextIndexes indexes{engine.index_config, engine.cancel};
  CanonicalIndex canonical_index;
  InstalledQueryWords query_words;
  LastQuery last_query;
  PerWordTexts per_word_texts;

  /// From the first VrkOpenWd to VrkEnd.
  std::optional<NPA_Wd> dictionary;
};

}  // namespace vrk
