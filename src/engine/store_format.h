// The records of a store's header file (.hdr) and pointer file (.ptr), byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/dates.h"

namespace vrk {

/// A header begins with one of these and a zero byte. The first is the current one.
inline constexpr std::string_view kStoreSignatures[] = {"VORSK 6.00 =BD= DALT 2014 \r\n",
                                                        "VORSK 3.00 =BD= DALT 2001 \r\n"};
inline constexpr std::string_view kBankTags[] = {"HUZK", "KRAMIS", "KVOTAS"};
inline constexpr uint16_t kBankVersion = 60;

#pragma pack(push, 1)
struct BdHeader {
  char signature[29];
  char unused1[3];
  uint32_t record_count;  ///< as its writer counted; the pointer file's size is what holds
  uint32_t field_count;   ///< how many leading card fields a record holds
  char unused2[507];
  uint32_t update_number;
  PackedDate date;
};

struct BdBankBlock {
  char tag[15];
  uint16_t version;
  char unused1[4];
  uint16_t database_number;
  char unused2[6];
  uint32_t field_index_update;  ///< the update that the field indexes were built for
  uint32_t text_index_update;   ///< the update that the text index was built for
  uint8_t has_additional_text_index;
  char unused3[9];
  uint32_t text_count;
  uint16_t archive_count;
  char unused4[34];
  uint16_t records_packed;  ///< 1: every record is a zlib stream
  uint16_t texts_in_zip;    ///< 1: ZIP archives, otherwise component libraries
  PackedDate last_update_date;
  char unused5[2];
};

/// The whole header file.
struct StoreHead {
  BdHeader header;
  BdBankBlock bank;
};

/// Entry N - 1 of the pointer file locates record N in the record file (.dat).
struct RecordPointer {
  char unused[6];
  uint32_t offset;
  uint16_t length;
};
#pragma pack(pop)

static_assert(sizeof(BdHeader) == 555 && offsetof(BdHeader, update_number) == 547);
static_assert(sizeof(BdBankBlock) == 97 && offsetof(BdBankBlock, records_packed) == 87);
static_assert(sizeof(RecordPointer) == 12);

}  // namespace vrk
