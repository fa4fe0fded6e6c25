// The fields that an act may be given, and the values that each accepts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/card_fields.h"

namespace vrk::builder {

/// A card field or, after them, one of the keys that only indexes and lists hold.
enum class FieldId : uint8_t {};

/// Throws BuildError for an unknown name.
FieldId IdOfField(std::string_view name);
const CardField& DescribeField(FieldId id);

/// `value` as the card spells it. Throws BuildError when the field cannot hold it.
std::string CheckedValue(const CardField& field, std::string_view value);

/// The bytes of a checked value of a number or rubric field, as records and keys hold them.
std::string BinaryValue(const CardField& field, std::string_view value);

}  // namespace vrk::builder
