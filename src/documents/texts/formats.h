// The formats of what is stored for a document, as the card's field Slush marks them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/result.h"
#include "vrk_bd.h"

namespace vrk {

/// What a document can have besides its card.
enum class TextKind { kPlain, kBinary, kCalculation };

/// The meaning of the bytes of Slush.
struct FormatMarks {
  static constexpr char kValid = 1;
  static constexpr char kDated = '3';

  char valid;  ///< the format queries answer only with kValid
  char dated;  ///< kDated, here and in `text`, for a document with dated versions
  char text;
  char unused1;
  char binary;
  char unused2;
  char calculation;
  char unused3;
};

struct MarkedFormat {
  char mark;
  VrkTextFormat format;
};

inline constexpr MarkedFormat kTextMarks[] = {{'0', VRK_FORMAT_PLAIN},
                                              {'1', VRK_FORMAT_TEXT_1},
                                              {'2', VRK_FORMAT_TEXT_2},
                                              {'3', VRK_FORMAT_XML},
                                              {'\0', VRK_FORMAT_PLAIN}};

/// For the binary and the calculation form. The first two are not in rising order.
inline constexpr MarkedFormat kFormMarks[] = {{12, VRK_FORMAT_FORM_12}, {13, VRK_FORMAT_FORM_13},
                                              {14, VRK_FORMAT_FORM_14}, {15, VRK_FORMAT_FORM_15},
                                              {16, VRK_FORMAT_FORM_16}, {17, VRK_FORMAT_FORM_17}};

inline constexpr uint16_t kLowestFormFormat = VRK_FORMAT_FORM_13;

FormatMarks MarksOf(const VrkCard& card);

/// Nothing when the mark for that kind names no format.
std::optional<VrkTextFormat> StoredFormat(const FormatMarks& marks, TextKind kind);

/// The format that the host's format word asks for, without its option bits.
constexpr uint16_t AskedFormat(uint16_t format_word) { return format_word & 0xFFFC; }

/// Tells the host the stored format through its format word, and answers whether that is what it
/// asked for. An ask that names no format of a plain text leaves the word alone and fits any.
Code AnswerFormat(TextKind kind, VrkTextFormat stored, uint16_t& format_word);

}  // namespace vrk
