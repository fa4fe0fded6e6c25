/*
 * Reads and changes one archive through a libzip handle, and holds what libzip yields to what the
 * archive states. Open keeps the stored central directory; Extract has HeadersAgree compare it
 * with libzip's view and the local header, then passes the data on block by block while Yield
 * counts and sums it. Adding only changes the handle: AddFile and AddBytes make a source, Add
 * enters it, and Commit writes the result. A handle that is dropped without a successful Commit is
 * discarded with its changes.
 */
#include "documents/archives/zip_archive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>

#include "documents/archives/zip_headers.h"
#include "platform/cp1251.h"
#include "platform/file.h"
#include "platform/path.h"

namespace vrk {
namespace {

constexpr uint32_t kCompressionLevel = 9;

/// Files of these kinds are compressed already.
constexpr std::string_view kStoredSuffixes[] = {".gif", ".png", ".z",   ".zip",  ".zoo", ".arc",
                                                ".lzh", ".arj", ".taz", ".tgz",  ".lha", ".rar",
                                                ".ace", ".cab", ".gz",  ".gzip", ".jar"};

int32_t CompressionFor(std::string_view name) {
  const bool stored = std::ranges::count(kStoredSuffixes, ToLower(SplitPath(name).extension)) > 0;
  return stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
}

// libzip takes null as no password. The pointer is into `password`, which must outlive its use.
const char* PasswordOrNull(const std::string& password) {
  return password.empty() ? nullptr : password.c_str();
}

std::string Folded(std::string_view name) {
  std::string folded = ToLower(name);
  std::ranges::replace_if(folded, IsSeparator, '/');
  return folded;
}

std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The error object owns the text that zip_error_strerror returns, so it is released only after
  // the text has been converted.
  const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> owner(&error, zip_error_fini);
  return FromUtf8(zip_error_strerror(&error));
}

/// libzip 1.7 leaks memory when it is asked to open an entry whose cipher it lacks.
bool HasKnownCipher(const zip_stat_t& status) {
  return zip_encryption_method_supported(status.encryption_method, /*encode=*/0);
}

// zip_stat_t has a value only where its bit in `valid` is set; Extract compares and counts by
// these four.
constexpr zip_uint64_t kStatedKnown =
    ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;

/// Holds what an entry yields to what the archive states of it. libzip inflates for as long as the
/// compressed stream lasts, whatever size the headers state, and takes an entry that it is told
/// holds no compressed bytes for an empty one.
class Yield {
 public:
  explicit Yield(const zip_stat_t& status) : status_(status) {}

  /// How much to ask for next: one byte more than the stated size leaves shows that it is passed.
  size_t Room(size_t block_size) const {
    // This cannot wrap around: Add answers false as soon as the size is passed, and Extract then
    // stops.
    const uint64_t left = status_.size - size_;
    // With 100 bytes stated and blocks of 64, it asks for 64 and then 37, where a full 37 would
    // betray extra data. With nothing left it still asks for 1, so that the end of the stream is
    // seen.
    return left < block_size ? static_cast<size_t>(left) + 1 : block_size;
  }

  /// Whether the entry stays within its stated size with `block`.
  bool Add(std::string_view block) {
    size_ += block.size();
    crc_ = crc32_z(crc_, reinterpret_cast<const Bytef*>(block.data()), block.size());
    return size_ <= status_.size;
  }

  bool Matches() const { return size_ == status_.size && crc_ == status_.crc; }

 private:
  const zip_stat_t& status_;
  uint64_t size_ = 0;
  uLong crc_ = crc32_z(0, nullptr, 0);
};

}  // namespace

void ZipArchive::Discard::operator()(zip* archive) const { zip_discard(archive); }

std::optional<ZipArchive> ZipArchive::Open(std::string_view path, Mode mode, std::string* error) {
  int code = ZIP_ER_OK;
  const int flags = mode == Mode::kRead ? ZIP_RDONLY : ZIP_CREATE;
  if (zip* archive = zip_open(NativePath(path).c_str(), flags, &code)) {
    // Owns the handle from here on, so each return below either hands it over or discards it.
    ZipArchive opened(archive, path);
    const std::optional<File> file = File::Open(path);
    if (!file || file->Size() == 0) return opened;  // a new archive
    if (std::optional<std::string> directory = ReadCentralDirectory(path)) {
      opened.directory_ = std::move(*directory);
      return opened;
    }
    // libzip has opened the file, but no single directory could be settled on, so the failure gets
    // libzip's code for an inconsistent archive.
    code = ZIP_ER_INCONS;
  }
  if (error != nullptr) *error = ErrorText(code);
  return std::nullopt;
}

// An entry that Add has replaced still counts until Commit, and NameAt gives an empty name for it,
// so the other indexes do not shift.
uint64_t ZipArchive::Count() const { return zip_get_num_entries(archive_.get(), 0); }

std::string ZipArchive::NameAt(uint64_t index) const {
  // The raw bytes are needed: otherwise libzip would convert a name that is not UTF-8 by its own
  // guess, and the fallback would misread it.
  const char* const stored = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW);
  return stored ? TryFromUtf8(stored).value_or(stored) : "";
}

std::optional<uint64_t> ZipArchive::Find(std::string_view name) const {
  const std::string folded = Folded(name);
  std::optional<uint64_t> alike;
  for (uint64_t index = 0; index < Count(); ++index) {
    const std::string stored = NameAt(index);
    if (stored == name) return index;
    // Only remembered, since an exact match may still follow: with README.TXT before readme.txt,
    // asking for readme.txt finds the second and Readme.txt the first.
    if (!alike && Folded(stored) == folded) alike = index;
  }
  return alike;
}

bool ZipArchive::Extract(uint64_t index, const std::string& password, const ByteSink& sink) const {
  zip_stat_t status;
  if (zip_stat_index(archive_.get(), index, 0, &status) != 0 || !HasKnownCipher(status) ||
      (status.valid & kStatedKnown) != kStatedKnown) {
    return false;
  }
  const char* const name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW);
  const CentralEntry central = {.name = name ? name : "",
                                .method = status.comp_method,
                                .crc = status.crc,
                                .compressed_size = status.comp_size,
                                .size = status.size};
  // Checked before the entry is opened, so nothing reaches the sink when the headers disagree.
  if (!name || !HeadersAgree(path_, directory_, index, central)) return false;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
      zip_fopen_index_encrypted(archive_.get(), index, 0, PasswordOrNull(password)), zip_fclose);
  if (!entry) return false;
  std::string block(kStreamBlockSize, '\0');
  Yield yield(status);
  for (;;) {
    const zip_int64_t size = zip_fread(entry.get(), block.data(), yield.Room(block.size()));
    if (size < 0) return false;
    if (size == 0) return yield.Matches();
    const std::string_view read(block.data(), static_cast<size_t>(size));
    // Add comes first, so a block that passes the stated size never reaches the sink.
    if (!yield.Add(read) || !sink(read)) return false;
  }
}

bool ZipArchive::AddFile(std::string_view name, std::string_view path,
                         const EntryOptions& options) {
  return Add(name, zip_source_file(archive_.get(), NativePath(path).c_str(), 0, -1), options);
}

bool ZipArchive::AddBytes(std::string_view name, std::string_view bytes,
                          const EntryOptions& options) {
  // The last argument leaves the buffer with the caller and libzip makes no copy, so `bytes` must
  // stay alive until Commit.
  return Add(name, zip_source_buffer(archive_.get(), bytes.data(), bytes.size(), 0), options);
}

bool ZipArchive::Add(std::string_view name, zip_source* content, const EntryOptions& options) {
  zip* const archive = archive_.get();
  if (content == nullptr) return false;
  // zip_file_add refuses a name that exists unless told to overwrite. Find also matches names that
  // are merely alike, so adding a.txt replaces A.TXT.
  if (const std::optional<uint64_t> old = Find(name)) zip_delete(archive, *old);
  const zip_int64_t index = zip_file_add(archive, ToUtf8(name).c_str(), content, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive takes over the source only when adding succeeds.
    zip_source_free(content);
    return false;
  }
  const std::string comment = ToUtf8(options.comment);
  const uint16_t encryption = options.password.empty() ? ZIP_EM_NONE : ZIP_EM_TRAD_PKWARE;
  // If one of these fails, the new entry is already in the handle, so the caller must not go on to
  // Commit. The comment is cut to what its 16-bit length can state.
  return zip_set_file_compression(archive, index, CompressionFor(name), kCompressionLevel) == 0 &&
         zip_file_set_encryption(archive, index, encryption, PasswordOrNull(options.password)) ==
             0 &&
         zip_file_set_comment(archive, index, comment.data(),
                              std::min<size_t>(comment.size(), UINT16_MAX), ZIP_FL_ENC_UTF_8) == 0;
}

bool ZipArchive::Commit() {
  // A failed zip_close leaves the handle open, so LastError can still ask it for the reason. After
  // a success the handle is gone and no other method may be called.
  if (zip_close(archive_.get()) != 0) return false;
  static_cast<void>(archive_.release());  // zip_close has freed it
  return true;
}

std::string ZipArchive::LastError() const { return FromUtf8(zip_strerror(archive_.get())); }

}  // namespace vrk
