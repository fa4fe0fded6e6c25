// An installation of one database whose acts are the documents of a corpus.
#pragma once

#include <string>

#include "builder/installation.h"
#include "corpus/corpus.h"

namespace vrk::bench {

/// One act for each document, numbered from 1, with its text and no text store.
inline builder::Installation InstallationOf(const Corpus& corpus) {
  builder::Installation installation;
  builder::Database& database = installation.databases.emplace_back();
  database.options.text_store = builder::TextStore::kNone;
  for (const Corpus::Document& document : corpus.documents) {
    builder::Act& act = database.acts.emplace_back();
    act.Add("Reg_num", "a" + std::to_string(database.acts.size())).text = document.text;
  }
  return installation;
}

}  // namespace vrk::bench
