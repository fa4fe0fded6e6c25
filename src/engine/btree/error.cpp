/*
 * Maps an error code to an English text by a linear search through a constant table; the views
 * answered point into string literals, so they stay valid for the life of the program.
 */
#include "engine/btree/error.h"

#include <utility>

namespace vrk {
namespace {

constexpr std::pair<BtError, std::string_view> kTexts[] = {
    {BtError::kRead, "Disk read error or not enough disk space"},
    {BtError::kWrite, "Disk write error or not enough disk space"},
    {BtError::kRecordTooSmall, "Record size is too small"},
    {BtError::kKeyTooLong, "Key length is greater than MaxKeyLen"},
    {BtError::kRecordSizeMismatch, "Data File created with different record size"},
    {BtError::kPageSizeMismatch, "Index File created with different key or page size"},
    {BtError::kNoMemory, "Not enough memory for page stack or data"},
    {BtError::kNoRecord, "Can't find record"},
    {BtError::kFlush, "FlushFileError"},
    {BtError::kClose, "Error during closing file"},
    {BtError::kErase, "Error during erasing file"},
};

}  // namespace

std::string_view BtErrorText(BtError error) {
  for (const auto& [known, text] : kTexts) {
    if (known == error) return text;
  }
  // Reached for a code without a table entry, which includes kNone, so the text makes sense only
  // after a failure.
  return "***  Unrecognized error";
}

}  // namespace vrk
