/*
 * Unpacks a stored record into the card by walking kCardFields in order, each field taking its
 * bytes off the front of what is left.
 */
#include "engine/card_buffer.h"

#include <algorithm>

#include "engine/card_fields.h"
#include "platform/bytes.h"

namespace vrk {
namespace {

size_t LargestRecord() {
  size_t size = 0;
  // One byte per element is added for a terminator, so Reg_num counts 14 bytes, not 13.
  for (const CardField& field : kCardFields) size += (field.length + 1) * field.count;
  return size;
}

/// Takes the elements of one field off `record`.
bool DecodeField(const CardField& field, std::string_view& record, std::span<char> card) {
  for (uint32_t element = 0; element < field.count; ++element) {
    // Without a terminator find answers npos, which the next test refuses as a record cut short.
    const size_t length = field.IsString() ? record.find('\0') : field.length;
    if (length > record.size()) return false;
    record.copy(&card[field.offset + element * field.length],
                std::min<size_t>(length, field.length));
    // A text longer than its element is copied only in part but skipped whole, or the next element
    // would start inside it.
    record.remove_prefix(length + field.IsString());
  }
  return true;
}

}  // namespace

CardBuffer::CardBuffer() : record_(LargestRecord()) {}

void CardBuffer::ClearCard() { std::ranges::fill(WritableBytesOf(card_), '\0'); }

bool CardBuffer::Decode(std::string_view record, size_t field_count) {
  const auto decode = [&](const CardField& field) {
    return DecodeField(field, record, WritableBytesOf(card_));
  };
  if (field_count <= kCardFields.size() &&
      std::ranges::all_of(std::span(kCardFields).first(field_count), decode)) {
    return true;
  }
  ClearCard();
  return false;
}

}  // namespace vrk
