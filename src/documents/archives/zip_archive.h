// One ZIP archive, read and written through libzip.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "documents/streams.h"

struct zip;
struct zip_source;

namespace vrk {

/// Names and comments are code page 1251 here and UTF-8 in the archive; a stored name that is not
/// UTF-8 is taken as code page 1251. An empty password is none.
class ZipArchive {
 public:
  enum class Mode {
    kRead,    ///< an existing archive
    kUpdate,  ///< an existing or a new one
  };

  struct EntryOptions {
    std::string password;  ///< for traditional PKWARE encryption
    std::string comment;
  };

  /// When the archive does not open, `error` receives the reason. An archive whose tail holds
  /// central directories that disagree does not open, for readers would differ on what it holds.
  static std::optional<ZipArchive> Open(std::string_view path, Mode mode = Mode::kRead,
                                        std::string* error = nullptr);

  uint64_t Count() const;

  /// With its folders. The name of a folder ends in a separator.
  std::string NameAt(uint64_t index) const;

  /// The entry of that name, or else the first that differs in letter case and separators only.
  std::optional<uint64_t> Find(std::string_view name) const;

  /// Fails for a wrong password and for damage, which may show only after the last block: data
  /// that does not match its checksum or size, or headers that disagree on them. The sink never
  /// gets more than the stated size: data that would pass it fails there.
  [[nodiscard]] bool Extract(uint64_t index, const std::string& password,
                             const ByteSink& sink) const;

  /// These add an entry or replace the one of that name. The content is read by Commit.
  [[nodiscard]] bool AddFile(std::string_view name, std::string_view path,
                             const EntryOptions& options);
  [[nodiscard]] bool AddBytes(std::string_view name, std::string_view bytes,
                              const EntryOptions& options);

  /// Replaces the archive's file as a whole, and on success closes the archive. Without it the
  /// file stays as it was.
  [[nodiscard]] bool Commit();

  /// Why adding or committing failed.
  std::string LastError() const;

 private:
  struct Discard {
    void operator()(zip* archive) const;
  };

  ZipArchive(zip* archive, std::string_view path) : archive_(archive), path_(path) {}

  bool Add(std::string_view name, zip_source* content, const EntryOptions& options);

  std::unique_ptr<zip, Discard> archive_;
  std::string path_;
  std::string directory_;  ///< the records of the central directory as stored, when it was read
};

}  // namespace vrk
