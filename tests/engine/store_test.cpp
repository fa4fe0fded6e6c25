// The record store, read from bytes written by hand so that no writer of ours is involved.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <zlib.h>

#include "engine/db_npa_n.h"
#include "platform/bytes.h"
#include "platform/path.h"
#include "platform/text.h"
#include "support/scratch.h"

namespace vrk {
namespace {

using namespace std::string_literals;
using test::PutFile;

/// Reg_num, Vid_akt 2, Org_pr {500, 0...}, and then Num_pr {"7-a", ""...}.
const std::string kLeadingFields = "a1\0\2\0\0\0\xF4\1\0\0"s + std::string(14 * 4, '\0');
// An empty text is a lone zero byte, so the fifteen texts of Num_pr take 4 + 14 = 18 bytes.
const std::string kFourFields = kLeadingFields + "7-a\0"s + std::string(14, '\0');

/// "b2", a zero byte and Vid_akt 3, as a zlib stream of one stored block.
const std::string kPackedRecord = "\x78\x01\x01\x07\0\xF8\xFF"s + "b2\0\3\0\0\0\x03\xED\x00\x98"s;

// Writes a store's header, pointers and data byte by byte. A test alters head_ first and then
// calls Open, which writes the files anew and opens them through the same database_.
class Store : public testing::Test {
 protected:
  Store() {
    PutFile("Db/NPA.ini", "[paths]\nDataBasePath=.\nDataBaseName=npa\n");
    head_.replace(0, 28, "VORSK 3.00 =BD= DALT 2001 \r\n");
    // Byte 36 holds the number of fields in a record; tests with records of another shape change
    // it before they call Open.
    head_[36] = 4;
    head_.replace(555, 6, "KRAMIS");
    head_[555 + 15] = 60;
    // This is the database number, which number() gives back once the store is open.
    head_[555 + 21] = 7;
  }

  // A pointer is six bytes that the tests leave meaningless, a 32-bit offset and a 16-bit size.
  // The data starts with three bytes of no record, so two records of 5 bytes lie at offsets 3 and
  // 8.
  Code Open(std::vector<std::string> records) {
    std::string pointers, data = "gap";
    for (const std::string& record : records) {
      pointers +=
          Concat("??????", BytesOf<uint32_t>(data.size()), BytesOf<uint16_t>(record.size()));
      data += record;
    }
    PutFile("Db/DANN/NPA.HDR", head_);
    PutFile("Db/DANN/Npa.Ptr", pointers);
    PutFile("Db/DANN/npa.DAT", data);
    // The path differs from the written files in case and in its separator, and has to lead to
    // them all the same.
    return database_.OpenBd("db\\npa.ini");
  }

  test::ScratchFolder scratch_;
  std::string head_ = std::string(555 + 97, '\0');
  CardBuffer cards_;
  const VrkCard& card_ = cards_.card();
  // Declared after cards_, because it is built on that buffer and must be destroyed before it.
  Db_NPA database_{cards_};
};

TEST_F(Store, ReadsWholeAndLeadingFields) {
  ASSERT_EQ(Open({kFourFields}), VRK_OK);
  EXPECT_EQ(database_.number(), 7);
  cards_.card().CReserv[0] = 'x';  // as left by a database with more fields

  ASSERT_EQ(database_.GetRec(1), VRK_OK);
  EXPECT_EQ(CopyRegNum(card_), "a1");
  EXPECT_EQ(+card_.Vid_akt, 2u);
  EXPECT_EQ(+card_.Org_pr[0], 500u);
  EXPECT_EQ(FieldText(card_.Num_pr[0]), "7-a");
  EXPECT_EQ(FieldText(card_.CReserv), "");
  EXPECT_EQ(database_.current_record(), 1u);

  // Records count from 1, so 0 and 2 both miss in a store of one. A refused number leaves the card
  // as it was.
  for (const uint32_t absent : {0, 2}) EXPECT_EQ(database_.GetRec(absent), VRK_BAD_RECORD);
  EXPECT_EQ(CopyRegNum(card_), "a1");

  // The leading fields end with Org_pr. Num_pr is cleared, not left over from the full read, and
  // the current record becomes 0 because the card no longer holds a whole record.
  ASSERT_EQ(database_.GetRec(1, Db_NPA::Fields::kLeading), VRK_OK);
  EXPECT_EQ(+card_.Org_pr[0], 500u);
  EXPECT_EQ(FieldText(card_.Num_pr[0]), "");
  EXPECT_EQ(database_.current_record(), 0u);
}

TEST_F(Store, ALongTextFillsItsFieldAndSparesTheNext) {
  // Reg_num is now 20 characters long. The card keeps the first 13, and the rest must be skipped
  // up to the zero byte, or Vid_akt would be read from the middle of the text.
  ASSERT_EQ(Open({"0123456789abcdefgh" + kFourFields}), VRK_OK);
  ASSERT_EQ(database_.GetRec(1), VRK_OK);
  EXPECT_EQ(CopyRegNum(card_), "0123456789abc");
  EXPECT_EQ(+card_.Vid_akt, 2u);
}

TEST_F(Store, InflatesPackedRecordsAndRefusesBrokenStreams) {
  head_[36] = 2;
  // This byte marks the records of the store as packed.
  head_[555 + 87] = 1;
  std::string flipped = kPackedRecord;
  // Byte 8 is the '2' of "b2" inside the stored block. The stream still inflates to its full
  // length, so only the checksum at its end gives the change away.
  flipped[8] ^= 1;
  ASSERT_EQ(Open({kPackedRecord, flipped, kPackedRecord.substr(0, 10)}), VRK_OK);
  ASSERT_EQ(database_.GetRec(1), VRK_OK);
  EXPECT_EQ(CopyRegNum(card_), "b2");
  EXPECT_EQ(+card_.Vid_akt, 3u);
  EXPECT_EQ(database_.GetRec(2), VRK_BAD_RECORD);
  EXPECT_EQ(database_.GetRec(3), VRK_BAD_RECORD);
}

TEST_F(Store, ADamagedRecordLeavesNoHalfCard) {
  // The records end inside Vid_akt, inside the first text of Num_pr, and inside a Reg_num without
  // a zero byte. Reg_num must come out empty even where it was read before the damage was met.
  ASSERT_EQ(Open({"a1\0\2"s, kLeadingFields + "7-a", std::string(65535, 'x')}), VRK_OK);
  for (uint32_t record = 1; record <= 3; ++record) {
    EXPECT_EQ(database_.GetRec(record), VRK_BAD_RECORD);
    EXPECT_EQ(CopyRegNum(card_), "");
  }
  head_[36] = 56;
  ASSERT_EQ(Open({std::string(20000, '\0')}), VRK_OK);
  EXPECT_EQ(database_.GetRec(1), VRK_BAD_RECORD);
}

TEST_F(Store, OpensOnlyWithItsSignatures) {
  const std::string sound = head_;
  // The offsets hit the start of each signature, the zero byte right after it, and the byte that
  // the fixture sets to 60.
  for (const size_t offset : {0, 28, 555, 555 + 6, 555 + 15}) {
    head_ = sound;
    head_[offset] = '!';
    EXPECT_EQ(Open({}), VRK_BAD_STORE) << offset;
    // The same spoiled header is accepted once its number is that of the base database.
    head_[555 + 21] = VRK_DB_BASE;
    EXPECT_EQ(Open({}), VRK_OK) << offset;
  }
  // The cut falls inside the second block, which runs from 555 to 652.
  head_ = sound.substr(0, 600);
  EXPECT_EQ(Open({}), VRK_BAD_STORE);
  EXPECT_EQ(database_.OpenBd("absent.ini"), VRK_FILE_MISSING);
}

TEST_F(Store, FoldersFollowTheIniFile) {
  const std::string here = FullPath("Db\\");
  DatabasePaths paths = ReadDatabasePaths("Db/NPA.ini");
  EXPECT_EQ(paths.base, here + "\\dann\\npa");
  EXPECT_EQ(paths.update_folder, here + "\\updinfo\\");
  EXPECT_EQ(paths.temp_folder, "");

  PutFile("Db/other.ini", "[PATHS]\r\nTextPath=d:\\texts\r\nDataPath=..\\d\r\nTempPath=.\\\r\n");
  paths = ReadDatabasePaths("Db/other.ini");
  EXPECT_EQ(paths.text_folder, "d:\\texts\\");
  EXPECT_EQ(paths.guides_folder, "\\guides\\");
  EXPECT_EQ(paths.base, FullPath("d\\"));
  EXPECT_EQ(paths.temp_folder, here);
}

TEST(TextVolumes, TakeThirtyRecordsAndThenTenMoreInTurn) {
  // The first 999 volumes take 30 records each, up to 999 * 30 = 29970. Then each takes 10 more,
  // up to 29970 + 9990 = 39960, and record 39961 starts again at volume 1.
  const std::pair<uint32_t, uint32_t> cases[] = {{1, 1},     {30, 1},      {31, 2},   {29970, 999},
                                                 {29971, 1}, {39960, 999}, {39961, 1}};
  for (const auto& [record, volume] : cases) EXPECT_EQ(TextVolumeOf(record), volume) << record;
}

TEST(Packing, RoundTripsAndTellsTheRoomItNeeds) {
  const std::string text(100000, 'a');
  std::string packed(1000, '\0'), unpacked(text.size(), '\0');
  size_t packed_size = packed.size(), size = 1;
  ASSERT_EQ(MemoryPack(text.data(), text.size(), packed.data(), &packed_size), VRK_OK);
  // The room of 1 byte is too small, and the call puts the needed size into `size`, which the next
  // call then passes as its room.
  EXPECT_EQ(MemoryUnPack(packed.data(), packed_size, unpacked.data(), &size), VRK_BUFFER_TOO_SMALL);
  EXPECT_EQ(MemoryUnPack(packed.data(), packed_size, unpacked.data(), &size), VRK_OK);
  EXPECT_TRUE(unpacked == text);
  EXPECT_EQ(MemoryUnPack(packed.data(), packed_size - 1, unpacked.data(), &size), VRK_FAILED);
}

/// A zlib stream of `size` zero bytes, made without holding them.
std::string PackedZeros(uint64_t size) {
  // Zeroed allocator members make zlib use its own default allocation.
  z_stream stream{};
  EXPECT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
  std::string zeros(1 << 20, '\0'), packed, block(1 << 16, '\0');
  for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
    const uint64_t piece = std::min<uint64_t>(size, zeros.size());
    size -= piece;
    // Z_FINISH goes with the last piece, also when the size is an exact multiple of a piece, since
    // `size` has been reduced by then.
    flush = size == 0 ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
    stream.avail_in = piece;
    do {
      stream.next_out = reinterpret_cast<Bytef*>(block.data());
      stream.avail_out = block.size();
      deflate(&stream, flush);
      // A completely filled block means that deflate may have more to give, so the loop runs until
      // some room is left over.
      packed.append(block, 0, block.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return packed;
}

// Linux reports ru_maxrss in kilobytes. It is a peak that never falls, so a difference of two
// readings shows growth even if the memory has been freed since.
uint64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

TEST(Packing, InflatesNoFurtherThanTheRoomAndTheLimitOfMeasuring) {
  constexpr size_t kLimit = VRK_UNPACK_MEASURE_LIMIT;
  const std::string at_limit = PackedZeros(kLimit), past_limit = PackedZeros(kLimit + 1);
  std::string out(1024, 'o');
  const auto unpack = [&](const std::string& packed, size_t room) {
    // MemoryUnPack overwrites the size it is given, so each call starts from a fresh copy of the
    // room.
    size_t size = room;
    const Code code = MemoryUnPack(packed.data(), packed.size(), out.data(), &size);
    return std::pair(code, size);
  };
  const uint64_t resident = PeakResidentBytes();
  // A size up to the limit is measured exactly; one byte more is answered with SIZE_MAX.
  EXPECT_EQ(unpack(at_limit, out.size()), std::pair(VRK_BUFFER_TOO_SMALL, kLimit));
  EXPECT_EQ(unpack(past_limit, out.size()), std::pair(VRK_BUFFER_TOO_SMALL, SIZE_MAX));
  // The buffer started as 'o's, so finding nothing but zeros shows that the room was filled even
  // though the output did not fit.
  EXPECT_EQ(out.find_first_not_of('\0'), std::string::npos);
  EXPECT_EQ(unpack(past_limit, 0), std::pair(VRK_BUFFER_TOO_SMALL, SIZE_MAX));
  // What does not fit is measured and dropped, never held.
  EXPECT_LT(PeakResidentBytes() - resident, kLimit / 4);

  // The limit binds only the measuring: with enough room the longer stream inflates whole. This
  // large buffer is made after the memory check, which it would otherwise upset.
  out.assign(kLimit + 1, 'o');
  EXPECT_EQ(unpack(past_limit, out.size()), std::pair(VRK_OK, kLimit + 1));
  EXPECT_EQ(out.find_first_not_of('\0'), std::string::npos);
  const std::string cut = past_limit.substr(0, past_limit.size() / 2);
  EXPECT_EQ(unpack(cut, out.size()).first, VRK_FAILED);
}

}  // namespace
}  // namespace vrk
