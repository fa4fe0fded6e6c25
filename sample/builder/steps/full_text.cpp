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

/// Gives an index's writer the passages of a database's acts, and takes their words for the query
/// words file. In the last index of the installation, once every act is read, it starts that file:
/// the libraries are asked about the words while the writer merges and packs the index.
class ActReader {
 public:
  ActReader(DatabaseJob& job, PassagesOf passages_of, bool last)
      : job_(job), passages_of_(passages_of), unread_(last ? job.database.acts.size() : 0) {
    if (last) read_.assign(unread_, false);
  }

  /// The writer asks for one act at a time.
  std::vector<Passage> operator()(uint32_t record) {
    std::vector<Passage> passages = passages_of_(job_.database.acts[record - 1]);
    for (const Passage& passage : passages) job_.whole.query_words.AddWordsOf(passage.text);
    if (unread_ > 0 && !read_[record - 1]) {
      read_[record - 1] = true;
      if (--unread_ == 0) job_.whole.query_words.StartWriting(job_.whole.root);
    }
    return passages;
  }

 private:
  DatabaseJob& job_;
  const PassagesOf passages_of_;
  std::vector<bool> read_;  ///< of the acts, by record, where the query words wait for them all
  size_t unread_;
};

/// The searches of one field look for its index under different names, which share its files.
void WriteIndex(DatabaseJob& job, std::string_view field, const std::vector<std::string>& names,
                PassagesOf passages_of, bool last = false) {
  const std::string remote_name = Concat(field, std::to_string(job.database.number));
  ActReader read(job, passages_of, last);
  CheckWritten(
      TextWriter(job.whole).Write(names[0], remote_name, job.database.acts.size(), std::ref(read)),
      names[0]);
  for (size_t i = 1; i < names.size(); ++i) AddIndexName(names[0], names[i]);
}

bool IsLastDatabase(const DatabaseJob& job) {
  return &job.database == &job.whole.installation.databases.back();
}

}  // namespace

void WriteFullTextIndexes(DatabaseJob& job) {
  const DatabaseOptions& options = job.database.options;
  if (!IndexConfig{.type = options.index_type}.UsesFullTextLibrary()) return;
  const std::string& base = job.paths.base;
  const auto name = [&](std::string_view suffix) { return TextIndexName(base, suffix); };

  WriteIndex(job, "Code_akt", {name("6cf"), name("id6")},
             [](const Act& act) { return PassagesOfField(act, "Code_akt"); });
  WriteIndex(job, "Num_pr", {name("id8")},
             [](const Act& act) { return PassagesOfField(act, "Num_pr"); });
  if (options.additional_text_index) {
    WriteIndex(job, "Text_Dop", {name("tcfdop")},
               [](const Act& act) { return PassagesOfText(WithBody(act)->additional_text); });
  }
  // The largest index comes last, so that the query words are asked for while it is packed.
  const bool last = IsLastDatabase(job);
  if (last) WriteFolder(FolderOf(QueryWordsPath(job.whole.root)));
  WriteIndex(
      job, "Text", {name("tcf"), name("t00"), WithExtension(base, ".t00")},
      [](const Act& act) { return PassagesOfAct(*WithBody(act)); }, last);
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
  // The forms that the text writer remembers for every word serve no index more.
  job.text_writer.Reset();
  ReturnFreedMemory();
  CheckWritten(job.query_words.Write(job.root), QueryWordsPath(job.root));
}

}  // namespace vrk::builder
