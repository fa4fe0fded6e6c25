/*
 * Opens and creates B-tree files and hands out indexes that share one page cache. A key format is
 * checked before any file is touched, so a refused format neither opens nor empties anything. The
 * file must then pass MakeIndex before an index takes it over. An attempt overwrites error_, so
 * its reason has to be read before the next one.
 */
#include "engine/btree/toolbox.h"

namespace vrk {

std::unique_ptr<BtIndex> BtToolbox::BtOpenIndex(std::string_view path, BtKeyFormat format,
                                                BtAccess access) {
  return Accepts(format) ? MakeIndex(BtFile::Open(path, access), format) : nullptr;
}

std::unique_ptr<BtIndex> BtToolbox::BtCreateIndex(std::string_view path, BtKeyFormat format) {
  return Accepts(format) ? MakeIndex(BtFile::Create(path, PageSize(format)), format) : nullptr;
}

std::unique_ptr<BtIndex> BtToolbox::BtCreateIndex(TemporaryFile& temporary, BtKeyFormat format) {
  if (!Accepts(format)) return nullptr;
  return MakeIndex(BtFile::Create(std::move(temporary.file()), temporary.path(), PageSize(format)),
                   format);
}

std::optional<BtFile> BtToolbox::BtOpenDataFile(std::string_view path, BtAccess access) {
  std::optional<BtFile> file = BtFile::Open(path, access);
  error_ = file ? file->error() : BtError::kNone;
  if (error_ != BtError::kNone) file.reset();
  return file;
}

bool BtToolbox::Accepts(BtKeyFormat format) {
  // The length is tested first, so a format that is both too long and without a comparison reports
  // kKeyTooLong.
  error_ = format.length > settings_.max_key_length ? BtError::kKeyTooLong
           : ComparisonFor(format) == nullptr       ? BtError::kPageSizeMismatch
                                                    : BtError::kNone;
  return error_ == BtError::kNone;
}

uint16_t BtToolbox::PageSize(BtKeyFormat format) const {
  return BtPage::Size(format.length, settings_.items_per_page);
}

std::unique_ptr<BtIndex> BtToolbox::MakeIndex(std::optional<BtFile> file, BtKeyFormat format) {
  // Accepts has just set error_ to kNone, and it stays so here: that tells a file that does not
  // open from a damaged one.
  if (!file) return nullptr;
  if (file->record_size() != PageSize(format)) file->Fail(BtError::kPageSizeMismatch);
  error_ = file->error();
  if (error_ != BtError::kNone) return nullptr;
  return std::make_unique<BtIndex>(std::move(*file), format, settings_, cache_);
}

}  // namespace vrk
