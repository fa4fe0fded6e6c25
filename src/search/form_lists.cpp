/*
 * Opens both list indexes of a database, reads the requested one into a set of records and lists
 * those that the restriction leaves.
 */
#include "search/form_lists.h"

#include "engine/field_index.h"
#include "engine/make_path.h"
#include "search/hit_list.h"

namespace vrk {

Result<NumberList> SpsForm(Engine& engine, const Db_NPA& database, uint16_t list,
                           const NumberList* restriction) {
  const auto open = [&](std::string_view name) {
    return engine.btree.BtOpenIndex(MakePathByFlags(database.paths().base, name), kRecordListKey);
  };
  const std::unique_ptr<BtIndex> forms = open("frm.id1"), sources = open("ist_frm.id1");
  if (!forms || !sources) return {VRK_INDEX_MISSING};
  // Checked after the indexes, so an unknown list gives an empty result only where both of them
  // open.
  if (list != VRK_FORMS && list != VRK_FORM_SOURCES) return {};
  return ListRecords(Restrict(
      ReadRecordList(list == VRK_FORMS ? *forms : *sources, database.record_count()), restriction));
}

}  // namespace vrk
