// Delivering a document's text, against libzip alone extracting the same entry to a file.
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "builder/installation.h"
#include "engine/configuration.h"
#include "frame/part.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk::bench {
namespace {

using builder::TextStore;

constexpr size_t kUsualSize = 100'000, kHugeSize = 100'000'000;
// The first is a ratio of our time to libzip's, the second is in MB: an engine that held the whole
// text of 100 MB in memory would miss it.
constexpr double kTimeGoal = 3, kMemoryGoal = 16;
constexpr char kPassword[] = "benchmark";

/// The numbers of the databases. The first holds a full volume of usual texts.
constexpr uint16_t kUsualZip = 0, kHugeZip = 1, kHugeLibrary = 3;
constexpr uint32_t kVolumeRecords = 30;

/// Words of which some are frequent, so that it packs about as well as prose.
std::string MakeText(size_t size) {
  // Seeding with the size makes the text depend on nothing else, so Run can make the expected text
  // again instead of keeping it. All records of one database therefore hold the same text.
  std::mt19937 random(size);
  std::vector<std::string> words(4000);
  for (std::string& word : words) {
    // Words have 2 to 11 letters. The 32 letters from "а" to "я" lie in a row in the code page,
    // with "ё" outside them.
    for (int letters = 2 + random() % 10; letters > 0; --letters) word += U'а'_cp + random() % 32;
  }
  // The bound of the index is itself random, from 1 to 4000, which favours the low places: word 0
  // comes up about once in 450 draws, the last word about once in 16 million.
  std::string text;
  while (text.size() < size) text.append(words[random() % (1 + random() % words.size())]) += ' ';
  // The loop overshoots by up to a word, and the cut makes the size exact.
  text.resize(size);
  return text;
}

/// The texts are attached, so that no time goes into indexing them.
builder::Database DatabaseOf(uint16_t number, TextStore store, uint32_t records, size_t size) {
  builder::Database database = {.number = number, .options = {.text_store = store}};
  for (uint32_t record = 1; record <= records; ++record) {
    builder::Act& act = database.acts.emplace_back();
    act.Add("Reg_num", "a" + std::to_string(record)).attachments[".xml"] = MakeText(size);
  }
  return database;
}

/// Both sides write a new file: replacing one makes some file systems flush it, which would drown
/// the difference between them.
void GetText(ENRec document, const std::string& target) {
  RemoveFile(target);
  uint16_t format = VRK_FORMAT_ANY | VRK_FORMAT_FOR_READING, flag = 0;
  Require(VrkGetText(document, target.c_str(), &format, &flag) == VRK_OK, "the text");
}

// Opens the archive anew at each call, so the peer's time includes reading the archive's directory
// as well as unpacking the entry.
void ExtractWithLibzip(const std::string& archive_path, const char* name,
                       const std::string& target) {
  std::remove(target.c_str());
  zip_t* const archive = zip_open(archive_path.c_str(), ZIP_RDONLY, nullptr);
  // A failed opening leaves both pointers null, so the one check below covers the archive and the
  // entry.
  zip_file_t* const entry = archive ? zip_fopen_encrypted(archive, name, 0, kPassword) : nullptr;
  Require(entry != nullptr, "libzip to open the entry");
  std::ofstream file(target, std::ios::binary);
  char block[64 * 1024];
  // zip_fread answers 0 at the end and -1 on an error, and either ends the loop.
  for (zip_int64_t size; (size = zip_fread(entry, block, sizeof block)) > 0;)
    file.write(block, size);
  zip_fclose(entry);
  // Nothing was changed, so the archive is dropped without an attempt to write it back.
  zip_discard(archive);
}

void Run(Bench& bench) {
  builder::Installation installation = {.settings = {{"KEYS", {{"ArchivePassword", kPassword}}}}};
  std::vector<builder::Database>& databases = installation.databases;
  databases.push_back(DatabaseOf(kUsualZip, TextStore::kZipArchives, kVolumeRecords, kUsualSize));
  databases.push_back(DatabaseOf(kHugeZip, TextStore::kZipArchives, 1, kHugeSize));
  databases.push_back(DatabaseOf(kHugeLibrary, TextStore::kComponentLibraries, 1, kHugeSize));
  const std::string main_ini = bench.Write(std::move(installation));
  Bench::Open(main_ini);

  // The front of the list has to be kUsualZip, since the archive path built from it is where
  // libzip looks for a15.
  const std::string ini_path = ReadDatabaseList(TIniFile::Read(main_ini)).front().ini_path;
  const std::string archive = NativePath(ReadDatabasePaths(ini_path).base + ".1");
  const std::string ours = JoinPath(bench.folder(), "ours");
  const std::string theirs = JoinPath(bench.folder(), "theirs"), native_theirs = NativePath(theirs);
  bench.Compare("a text of 100 KB from a ZIP archive", kTimeGoal,
                [&] {
                  GetText({kUsualZip, 15}, ours);
                },
                {[&] { ExtractWithLibzip(archive, "a15", native_theirs); }});
  // Compares the files that the last timed runs left, outside the measurement.
  Require(ReadWholeFile(ours, kWholeTextLimit) == ReadWholeFile(theirs, kWholeTextLimit),
          "the same text from libzip");

  const auto stream = [&](uint16_t database, std::string_view store) {
    // Just the delivery is measured. Reading the file back and making the expected text take 100
    // MB each, so they must stay outside the job.
    const double megabytes = AddedMegabytes([&] { GetText({database, 1}, ours); });
    Require(ReadWholeFile(ours, kWholeTextLimit) == MakeText(kHugeSize), "the whole text");
    bench.AtMost(Concat("memory added for a text of 100 MB from ", store, ", MB"), megabytes,
                 kMemoryGoal);
  };
  stream(kHugeZip, "ZIP");
  stream(kHugeLibrary, "a library");
}

const Part kPart("texts", "Document texts, against libzip", Run);

}  // namespace
}  // namespace vrk::bench
