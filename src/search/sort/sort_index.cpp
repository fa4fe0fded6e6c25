#include "search/sort/sort_index.h"

#include "platform/path.h"

namespace vrk {
namespace {

constexpr std::string_view kFileName = "sort_idx.tmp";

/// Nobody else reads the file, so its pages can be large: few splits and few system calls.
constexpr BtSettings kSettings = {.max_key_length = SortIndex::kMaxKeyLength,
                                  .items_per_page = 1024,
                                  .cached_pages = 24,
                                  .max_height = 24};

}  // namespace

SortIndex::SortIndex(std::string_view folder, uint32_t key_length, BtKeyType key_type)
    : btree_(kSettings), file_(TemporaryFile::Create(JoinPath(folder, kFileName))) {
  if (file_) index_ = btree_.BtCreateIndex(*file_, {key_length, true, key_type});
}

}  // namespace vrk
