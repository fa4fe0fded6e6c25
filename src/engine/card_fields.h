// The field-descriptor table: the fields of a card in the order in which a record stores them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vrk {

enum class CardFieldType : char {
  kText = 'C',    ///< stored with its terminator and no padding
  kDate = 'D',    ///< a date text, stored like a text
  kNumber = 'N',  ///< a little-endian integer
  kRubric = 'V',  ///< five 16-bit parts
};

struct CardField {
  std::string_view name;
  CardFieldType type;
  uint32_t count;   ///< of elements
  uint32_t length;  ///< of one element in the card
  uint32_t offset;  ///< in VrkCard
  std::string_view label;

  constexpr bool IsString() const {
    return type == CardFieldType::kText || type == CardFieldType::kDate;
  }
};

inline constexpr size_t kCardFieldCount = 55;

extern const std::array<CardField, kCardFieldCount> kCardFields;

}  // namespace vrk
