// The words that the stages do not see, named at the end of a segment for the filters between
// them, which choose a word's sense by its neighbours also where a neighbour is held back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/stream_units.h"

namespace vrk::language {

/// The words at the two ends of a piece of text held back, in lower case and code page 1251: the
/// one that follows the word before the piece over blanks alone, and the one that the word after
/// the piece so follows. Either is empty where a sign or a number stands in its place.
struct HeldEnds {
  std::string first;
  std::string last;
  bool one_word = false;  ///< whether the piece holds that word alone
  /// The words between the two ends, in their order: "в частности" of ", в частности, ткачество".
  std::vector<std::string> inner;
};

/// The ends of the source text that a piece held back stands for: " родителей возлагается " gives
/// "родителей" and "возлагается", ", которые" gives only "которые" at its end.
HeldEnds EndsOf(std::string_view source);

/// The mark that ends a segment and names the ends of each "[...]" of the stream before it, in
/// their order, a piece of one word by that word alone: "[=родителей возлагается|чрезвычайного]";
/// the words between the ends follow the last: "[=промыслаў прыватнасці адносяцца у]".
/// It holds letters, hyphens, apostrophes, blanks and "|" alone, which every stage passes on
/// untouched.
std::string HeldWordsMark(std::span<const HeldEnds> ends);

/// The held words of one segment of the bilingual stage's stream, as its mark names them.
class HeldWords {
 public:
  explicit HeldWords(std::string_view stream);

  /// The word held back right after `unit`, over blanks alone: "родителей" of "нетрудоспособных
  /// родителей", where the stages see only the first. Empty for none.
  const std::string& After(const Unit& unit) const;

  /// Whether the piece held back right after `unit` holds one word alone.
  bool OneWordAfter(const Unit& unit) const;

  /// The word held back right before `unit`: "чрезвычайного" of "чрезвычайного положения".
  const std::string& Before(const Unit& unit) const;

  /// The words between the ends of the piece held back right after `unit`; none for none.
  const std::vector<std::string>& InnerAfter(const Unit& unit) const;

  /// The stream with its mark emptied, "[]", which the later stages carry as any other.
  static std::string Unnamed(std::string_view stream);

 private:
  /// The place among the held pieces of the "[" at `at`; npos for none there.
  size_t PieceAt(size_t at) const;

  /// The place of the piece right after `unit`; npos for none.
  size_t PieceAfter(const Unit& unit) const;

  std::string_view stream_;
  std::vector<size_t> opens_;  ///< where the "[" of each held piece stands
  std::vector<HeldEnds> ends_;
};

}  // namespace vrk::language
