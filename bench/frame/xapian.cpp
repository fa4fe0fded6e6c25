/*
 * Builds a Xapian index of the given texts and answers phrase queries from it. Indexing and
 * searching use the same stemmer, without which the terms would not meet.
 */
#include "frame/xapian.h"

#include "platform/cp1251.h"
#include "platform/path.h"

namespace vrk::bench {
namespace {

constexpr int kBlockSize = 4096;

}  // namespace

XapianPeer::XapianPeer(std::string_view folder, std::span<const std::string> texts) {
  const std::string draft = NativePath(JoinPath(folder, "xapian.draft"));
  const std::string single = NativePath(JoinPath(folder, "xapian.glass"));
  {
    Xapian::WritableDatabase writable(draft, Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_NO_SYNC,
                                      kBlockSize);
    Xapian::TermGenerator generator;
    generator.set_stemmer(stemmer_);
    generator.set_stemming_strategy(Xapian::TermGenerator::STEM_ALL);
    Xapian::docid id = 0;
    for (const std::string& text : texts) {
      Xapian::Document document;
      generator.set_document(document);
      generator.index_text(ToUtf8(text));
      // Ids are set explicitly and kept by the compaction below, so the first text is document 1.
      writable.replace_document(++id, document);
    }
    writable.commit();
    writable.compact(single, Xapian::DBCOMPACT_SINGLE_FILE | Xapian::DBCOMPACT_NO_RENUMBER,
                     kBlockSize);
  }
  database_ = Xapian::Database(single);
}

std::vector<uint32_t> XapianPeer::Phrase(std::span<const std::string> words) const {
  // STEM_ALL stores stems without a prefix, so bare stems serve as query terms.
  std::vector<std::string> stems;
  for (const std::string& word : words)
    stems.push_back(stemmer_(Xapian::Unicode::tolower(ToUtf8(word))));
  Xapian::Enquire enquire(database_);
  // A window as wide as the phrase admits the words just side by side and in order.
  enquire.set_query(
      Xapian::Query(Xapian::Query::OP_PHRASE, stems.begin(), stems.end(), stems.size()));
  // Skips ranking, since every match weighs the same.
  enquire.set_weighting_scheme(Xapian::BoolWeight());
  std::vector<uint32_t> documents;
  for (const Xapian::docid id : enquire.get_mset(0, database_.get_doccount()))
    documents.push_back(id);
  return documents;
}

}  // namespace vrk::bench
