// The engines for words: in the index of a card field, and in the volumes of the text word index.
#include "engine/conditions.h"
#include "engine/field_index.h"
#include "platform/cp1251.h"
#include "platform/message.h"
#include "search/fields/field_search.h"
#include "search/fields/frame.h"
#include "search/fields/word_pattern.h"
#include "search/hit_list.h"

namespace vrk {
namespace {

/// Settles the words that need no index, and hands any other to `collect(word)`.
template <typename Collect>
Code SelectWord(MASKA& entry, Bitset& hits, Collect collect) {
  // An empty word leaves `hits` as they came and "*" selects every record, so neither reaches
  // `collect`. In the volume search this means that no volume is opened for them.
  const std::string word = LowerInPlace(entry);
  // The full set takes its size from `hits`, which must therefore arrive already sized for the
  // database.
  if (word == "*") hits = Bitset::Full(hits.size());
  return word.empty() || word == "*" ? VRK_OK : collect(word);
}

// The walk starts at the pattern's prefix and relies on the key order. A candidate that does not
// fit is passed over, since fitting keys may still follow; the first key that is no candidate ends
// the walk.
Code CollectFitting(BtIndex& index, const WordPattern& pattern, const CancelFlag& cancel,
                    Bitset& hits) {
  return CollectRecords(index, pattern.prefix(), cancel, hits, [&](BtItem item) {
    const std::string_view key = FieldText(item.key);
    if (!pattern.IsCandidate(key)) return Verdict::kStop;
    return pattern.Fits(key) ? Verdict::kTake : Verdict::kPass;
  });
}

Code CollectFromVolumes(Engine& engine, const Db_NPA& database, std::string_view word,
                        Bitset& hits) {
  const WordPattern pattern(word, WordPattern::Occurrences::kApart);
  const uint32_t volumes = WordVolumeCount(database.record_count());
  // Volumes are numbered from 1 and add their records to the same `hits`.
  for (uint32_t volume = 1; volume <= volumes; ++volume) {
    if (engine.cancel.IsSet()) return VRK_CANCELLED;
    const std::string path = WordVolumePath(database.paths().base, volume);
    const std::unique_ptr<BtIndex> index = engine.btree.BtOpenIndex(path, Field("Text").key);
    // A volume that does not open ends the search. Without damage this counts as success: if
    // volume 3 of 5 is absent, the hits of volumes 1 and 2 stand, and 4 and 5 are not tried.
    if (!index) return engine.btree.met_damage() ? VRK_INDEX_MISSING : VRK_OK;
    const Code code = CollectFitting(*index, pattern, engine.cancel, hits);
    if (code != VRK_OK) return code;
  }
  return VRK_OK;
}

}  // namespace

Result<Bitset> SearchWordIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                             std::span<MASKA> words) {
  const auto select = [&](BtIndex& index, MASKA& entry, Bitset& hits) {
    return SelectWord(entry, hits, [&](std::string_view word) {
      const WordPattern pattern(word, WordPattern::Occurrences::kOverlapping);
      return CollectFitting(index, pattern, engine.cancel, hits);
    });
  };
  return SearchField(engine, database, field, words, select);
}

Result<Bitset> SearchTextVolIdx(Engine& engine, const Db_NPA& database, std::span<MASKA> words) {
  if (engine.text_index_fault) {
    ShowMessage("Индекс по тексту отсутствует. Запрос по тексту не обрабатывается"_cp,
                kEngineCaption);
    // With no entries left there is no word to select, so no volume is opened.
    words = {};
  }
  const auto select = [&](MASKA& entry, Bitset& hits) {
    return SelectWord(entry, hits, [&](std::string_view word) {
      return CollectFromVolumes(engine, database, word, hits);
    });
  };
  return RemoveDeleted(engine, database, CombineEntries(engine.cancel, database, words, select));
}

}  // namespace vrk
