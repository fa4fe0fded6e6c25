/*
 * Carries the first, last and inner words of source pieces inside a text stream, and tells which
 * of them stand next to a unit of that stream. EndsOf takes the words from one piece, and
 * HeldWordsMark writes those of a row of pieces as one "[=...]" mark. The HeldWords constructor
 * finds the mark again and pairs its entries, by order, with the brackets that open before it. The
 * queries go from a unit's position to the neighbouring bracket and from there to its entry.
 */
#include "companions/language/held_words.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

constexpr std::string_view kOpen = "[=";
constexpr char kPieces = '|';

bool IsWordSign(char sign) { return IsLetter(sign) || sign == '-' || sign == '\''; }

/// A word without the hyphens at its ends, where a compound goes on in the stream: "приемник-".
std::string WithoutOuterHyphens(std::string_view word) {
  while (word.ends_with('-')) word.remove_suffix(1);
  while (word.starts_with('-')) word.remove_prefix(1);
  return ToLower(word);
}

/// The word at the start of `text` after its blanks, in lower case; empty where another sign
/// stands there or the word is cut by one.
std::string FirstWord(std::string_view text) {
  // Blank text gives npos, which min turns into the size, so the substr below stays in range.
  const size_t begin = std::min(text.find_first_not_of(' '), text.size());
  size_t end = begin;
  while (end < text.size() && IsWordSign(text[end])) ++end;
  if (end == begin || !IsLetter(text[begin])) return {};
  return WithoutOuterHyphens(text.substr(begin, end - begin));
}

/// The same at the end of `text`, before its blanks.
std::string LastWord(std::string_view text) {
  // For blank text npos + 1 wraps to 0, which leaves an empty range.
  const size_t end = text.find_last_not_of(' ') + 1;
  size_t begin = end;
  while (begin > 0 && IsWordSign(text[begin - 1])) --begin;
  if (begin == end || !IsLetter(text[begin])) return {};
  return WithoutOuterHyphens(text.substr(begin, end - begin));
}

}  // namespace

HeldEnds EndsOf(std::string_view source) {
  HeldEnds ends{FirstWord(source), LastWord(source)};
  const size_t begin = source.find_first_not_of(' ');
  const size_t end = source.find_last_not_of(' ');
  ends.one_word = !ends.first.empty() && begin != source.npos &&
                  std::all_of(source.begin() + begin, source.begin() + end + 1, IsWordSign);
  // Past this point begin and end are real positions; blank text leaves with empty words and
  // one_word false.
  if (ends.one_word || begin == source.npos) return ends;
  // The words strictly inside: past the first word or sign, and before the last.
  size_t at = begin;
  while (at <= end && IsWordSign(source[at])) ++at;
  // With "one two three", at is 3 and stop is 8, so "two" is inner. With "(one two)" neither end
  // moves, and both words are inner.
  size_t stop = end + 1;
  while (stop > at && IsWordSign(source[stop - 1])) --stop;
  for (std::string_view inside = source.substr(at, stop - at); !inside.empty();) {
    while (!inside.empty() && !IsLetter(inside.front())) inside.remove_prefix(1);
    size_t length = 0;
    while (length < inside.size() && IsWordSign(inside[length])) ++length;
    if (length > 0) ends.inner.push_back(WithoutOuterHyphens(inside.substr(0, length)));
    inside.remove_prefix(length);
  }
  return ends;
}

// The last word goes before the inner ones: "one two three" and "four" give "[=one three
// two|four]". A piece that is not one word keeps its blank even if both ends are empty, and the
// constructor tells the two kinds apart by it.
std::string HeldWordsMark(std::span<const HeldEnds> ends) {
  std::string mark(kOpen);
  for (size_t i = 0; i < ends.size(); ++i) {
    if (i > 0) mark += kPieces;
    mark += ends[i].one_word ? ends[i].first : Concat(ends[i].first, " ", ends[i].last);
    for (const std::string& word : ends[i].inner) mark += Concat(" ", word);
  }
  return mark + "]";
}

HeldWords::HeldWords(std::string_view stream) : stream_(stream) {
  const size_t mark = stream.rfind(kOpen);
  if (mark == stream.npos) return;
  const size_t close = stream.find(']', mark);
  if (close == stream.npos) return;
  // The mark itself starts with '[', so find stops there at the latest, and opens_ comes out in
  // ascending order.
  for (size_t at = 0; (at = stream.find('[', at)) < mark; ++at) opens_.push_back(at);
  const std::string_view pieces = stream.substr(mark + kOpen.size(), close - mark - kOpen.size());
  for (const std::string_view piece : Split(pieces, std::string_view(&kPieces, 1))) {
    const std::string words = FromUtf8(piece);
    const size_t blank = words.find(' ');
    if (blank == words.npos) {
      ends_.push_back({words, words, true});
      continue;
    }
    const std::string_view rest = std::string_view(words).substr(blank + 1);
    const std::string_view last = vrk::Before(rest, " ");
    HeldEnds& ends = ends_.emplace_back(HeldEnds{words.substr(0, blank), std::string(last)});
    if (last.size() < rest.size()) {
      for (const std::string_view word : Split(rest.substr(last.size() + 1), " ")) {
        if (!word.empty()) ends.inner.emplace_back(word);
      }
    }
  }
  // A stream whose marks the stages did not keep names no word.
  if (ends_.size() != opens_.size()) ends_.clear();
}

// The binary search relies on opens_ being sorted. Only the exact position of an opening bracket
// counts; npos, or the mark's own bracket, finds no piece.
size_t HeldWords::PieceAt(size_t at) const {
  const auto found = std::ranges::lower_bound(opens_, at);
  if (found == opens_.end() || *found != at || ends_.empty()) return std::string::npos;
  return found - opens_.begin();
}

size_t HeldWords::PieceAfter(const Unit& unit) const {
  const size_t at = stream_.find_first_not_of(' ', unit.end + 1);
  return at == stream_.npos ? at : PieceAt(at);
}

const std::string& HeldWords::After(const Unit& unit) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kNone;
  const size_t piece = PieceAfter(unit);
  return piece == std::string::npos ? kNone : ends_[piece].first;
}

bool HeldWords::OneWordAfter(const Unit& unit) const {
  const size_t piece = PieceAfter(unit);
  return piece != std::string::npos && ends_[piece].one_word;
}

const std::string& HeldWords::Before(const Unit& unit) const {
  static const std::string kNone;
  // With unit.begin at 0 the start wraps to npos and the search covers the whole stream, so the
  // next line must drop that result.
  const size_t close = stream_.find_last_not_of(' ', unit.begin - 1);
  if (unit.begin == 0 || close == stream_.npos || stream_[close] != ']') return kNone;
  const size_t piece = PieceAt(stream_.rfind('[', close));
  return piece == std::string::npos ? kNone : ends_[piece].last;
}

// Cuts the last mark down to an empty pair: "a [] b [=c|d] e" becomes "a [] b [] e". A stream
// without a complete mark comes back unchanged.
std::string HeldWords::Unnamed(std::string_view stream) {
  const size_t mark = stream.rfind(kOpen);
  const size_t close = mark == stream.npos ? mark : stream.find(']', mark);
  if (close == stream.npos) return std::string(stream);
  return Concat(stream.substr(0, mark), "[]", stream.substr(close + 1));
}

const std::vector<std::string>& HeldWords::InnerAfter(const Unit& unit) const {
  static const std::vector<std::string> kNone;
  const size_t piece = PieceAfter(unit);
  return piece == std::string::npos ? kNone : ends_[piece].inner;
}

}  // namespace vrk::language
