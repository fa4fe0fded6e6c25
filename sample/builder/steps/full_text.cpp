// The files that text conditions are answered from.
#include "builder/error.h"
#include "builder/index_writer.h"
#include "builder/output.h"
#include "builder/passages.h"
#include "builder/steps/steps.h"
#include "engine/field_index.h"
#include "fulltext/canonical_index.h"
#include "fulltext/query_words.h"
#include "fulltext/text_engine.h"
#include "platform/file_system.h"
#include "platform/freed_memory.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::builder {
namespace {

using PassagesOf = std::vector<Passage> (*)(const Act&);

ITextIndexWriter& TextWriter(InstallationJob& job) {
  InitTextEngine(job.root);
  if (!job.text_writer) CheckWritten(tsCreateWriter(job.text_writer.Receive()), job.root);
  return *job.text_writer;
}

/// Every file of the index, so that no name is left with a part of an older one.
void AddIndexName(std::string_view from, std::string_view to) {
  for (const std::string_view extension : kTextIndexExtensions) {
    AddName(Concat(from, extension), Concat(to, extension));
  }
}

/// The searches of one field look for its index under different names, which share its files.
void WriteIndex(DatabaseJob& job, std::string_view field, const std::vector<std::string>& names,
                PassagesOf passages_of) {
  const std::vector<Act>& acts = job.database.acts;
  const std::string remote_name = Concat(field, std::to_string(job.database.number));
  const auto read = [&](uint32_t record) {
    std::vector<Passage> passages = passages_of(acts[record - 1]);
    for (const Passage& passage : passages) job.whole.query_words.AddWordsOf(passage.text);
    return passages;
  };
  CheckWritten(TextWriter(job.whole).Write(names[0], remote_name, acts.size(), read), names[0]);
  for (size_t i = 1; i < names.size(); ++i) AddIndexName(names[0], names[i]);
}

}  // namespace

void WriteFullTextIndexes(DatabaseJob& job) {
  const DatabaseOptions& options = job.database.options;
  if (!IndexConfig{.type = options.index_type}.UsesFullTextLibrary()) return;
  const std::string& base = job.paths.base;
  const auto name = [&](std::string_view suffix) { return TextIndexName(base, suffix); };

  WriteIndex(job, "Text", {name("tcf"), name("t00"), WithExtension(base, ".t00")},
             [](const Act& act) { return PassagesOfAct(*WithBody(act)); });
  WriteIndex(job, "Code_akt", {name("6cf"), name("id6")},
             [](const Act& act) { return PassagesOfField(act, "Code_akt"); });
  WriteIndex(job, "Num_pr", {name("id8")},
             [](const Act& act) { return PassagesOfField(act, "Num_pr"); });
  if (options.additional_text_index) {
    WriteIndex(job, "Text_Dop", {name("tcfdop")},
               [](const Act& act) { return PassagesOfText(WithBody(act)->additional_text); });
  }
}

void WriteCanonicalIndex(InstallationJob& job) {
  constexpr char kSection[] = "WINDOW_INCREMENTS";
  IndexWriter index(kCanonicalIndexKey);
  for (const auto& [form, value] : job.installation.settings[kSection]) {
    const int32_t increment = ParseInt(value).value_or(-1);
    if (increment < 0) throw BuildError("[", kSection, "] ", form, ": no number of words");
    index.Add(ToLower(form), increment);
  }
  job.installation.settings.erase(kSection);

  const std::string path = CanonicalIndexPath(job.root);
  WriteFolder(FolderOf(path));
  index.Write(path);
}

void WriteQueryWords(InstallationJob& job) {
  // The forms that the text writer remembers for every word serve no index more, and their memory
  // serves the threads that ask for the query words.
  job.text_writer.Reset();
  ReturnFreedMemory();
  CheckWritten(job.query_words.Write(job.root), QueryWordsPath(job.root));
}

}  // namespace vrk::builder
