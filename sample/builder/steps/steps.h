// The steps that write an installation. installation.cpp lists them in their order.
#pragma once

#include <string>

#include "builder/installation.h"
#include "companions/sssind40/writing.h"
#include "engine/configuration.h"
#include "engine/store_format.h"
#include "fulltext/query_words_writer.h"

namespace vrk::builder {

/// The model is the writer's own copy: a step may add to it what later steps are to write.
struct InstallationJob {
  Installation& installation;
  std::string root;                                 ///< absolute
  x_IUnknownHandler<ITextIndexWriter> text_writer;  ///< one for all: it remembers word forms
  QueryWordsWriter query_words;                     ///< the words of all full-text indexes
};

struct DatabaseJob {
  InstallationJob& whole;
  Database& database;
  DatabasePaths paths;  ///< as the engine reads them
  BdBankBlock bank{};   ///< each step notes here what it has written
};

/// Writes the database's ini file, makes its folders with an empty data folder, and sets `paths`.
void PrepareFolders(DatabaseJob& job);

/// Gives every act the values that it has unless it says otherwise.
void CompleteActs(DatabaseJob& job);

/// Writes the libraries or archives, and marks on each act's card what they hold of it.
void WriteTexts(DatabaseJob& job);

void WriteRecords(DatabaseJob& job);
void WriteFieldIndexes(DatabaseJob& job);

/// The deleted documents and the two lists of forms.
void WriteRecordLists(DatabaseJob& job);

/// The words of the texts, for a database without full-text indexes.
void WriteTextWordVolumes(DatabaseJob& job);

/// The full-text indexes of texts, titles and act numbers, under every name that the engine opens.
void WriteFullTextIndexes(DatabaseJob& job);

void WriteBackReferences(DatabaseJob& job);
void WriteHeader(DatabaseJob& job);

/// Gives all files of the data folder one date, by which the engine knows that they belong
/// together.
void DateFiles(DatabaseJob& job);

/// Takes the section [WINDOW_INCREMENTS] out of the settings and makes it the canonical-form index.
void WriteCanonicalIndex(InstallationJob& job);

/// What the language libraries answer for the words of the full-text indexes.
void WriteQueryWords(InstallationJob& job);

/// Adds the builder's own stylesheet to the common files unless they hold one, plain or encrypted.
void AddStylesheet(InstallationJob& job);

void WriteCommonFiles(InstallationJob& job);
void WriteReferenceBook(InstallationJob& job);
void WriteMainIni(InstallationJob& job);

}  // namespace vrk::builder
