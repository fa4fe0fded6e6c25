// The index files of a database: their names, opening them, and small lookups in them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bitset.h"
#include "engine/btree/toolbox.h"
#include "engine/db_npa_n.h"
#include "engine/field_table.h"
#include "engine/result.h"

namespace vrk {

/// The keys of an index that is a plain list of record numbers, such as the deleted documents.
inline constexpr BtKeyFormat kRecordListKey = {4, false, BtKeyType::kUnsigned};
inline constexpr std::string_view kDeletedIndexName = "del_c2.id1";

/// A full-text index is the files of its name with these extensions.
inline constexpr std::string_view kTextIndexExtensions[] = {".ti0", ".ti1", ".ti2"};

/// The name of a full-text index: the base path with its file name cut to four characters, then
/// "_" and the suffix.
std::string TextIndexName(std::string_view base_path, std::string_view suffix);

std::string FieldIndexPath(std::string_view base_path, const IndexedField& field);

/// The B-tree index of the texts' words is split into volumes, counted from 1. Even an empty
/// database has one.
inline constexpr uint32_t kRecordsPerWordVolume = 1000;
uint32_t WordVolumeCount(uint32_t record_count);
std::string WordVolumePath(std::string_view base_path, uint32_t volume);

/// Null when the index does not open.
std::unique_ptr<BtIndex> OpenFieldIndex(BtToolbox& btree, const Db_NPA& database,
                                        const IndexedField& field);

/// The records up to `record_count` that an index with kRecordListKey lists; VRK_INDEX_MISSING
/// when it is damaged.
Result<Bitset> ReadRecordList(BtIndex& list, uint32_t record_count);

/// The deleted documents: none without the index, VRK_INDEX_MISSING when it is damaged.
Result<Bitset> DeletedRecords(BtToolbox& btree, const Db_NPA& database);

/// The same as a set of another size.
Result<Bitset> DeletedRecords(BtToolbox& btree, const Db_NPA& database, uint32_t record_count);

/// The number of keys in the deleted-documents index; 0 when it does not open.
uint32_t CountDeleted(BtToolbox& btree, const Db_NPA& database);

/// How many characters of a registration number count where documents are matched by it.
inline constexpr size_t kRegNumLength = 12;

/// The registration number of a record, from a walk of the index; empty when it has none.
/// VRK_FAILED when the index cannot be read.
Result<std::string> RegNumByRecNo(BtToolbox& btree, const Db_NPA& database, uint32_t record);

/// The first key of a record in the index ".i14", read as a date; empty when it has none.
/// VRK_FAILED when the index cannot be read.
Result<std::string> DateByRecNo(BtToolbox& btree, const Db_NPA& database, uint32_t record);

/// The record with exactly that registration number; VRK_REG_NUM_UNKNOWN when there is none,
/// VRK_REG_NUM_INDEX_MISSING when the index cannot be read.
Result<uint32_t> RecNoByRegNum(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num);

}  // namespace vrk
