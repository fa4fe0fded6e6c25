/*
 * Finds the words of a stream as byte offsets, splits them into readings and writes the stream
 * anew around changed words. The offsets from UnitsOf hold only for the stream they were found in,
 * and RewrittenStream views that text without owning it, so it must outlive the rewriting.
 */
#include "companions/language/stream_units.h"

#include "companions/language/spelling.h"
#include "platform/text.h"

namespace vrk::language {

void RewrittenStream::Replace(const Unit& unit, std::string_view inside) {
  written_.append(stream_.substr(copied_, unit.begin + 1 - copied_)).append(inside);
  // The "$" is left uncopied, so the next edit or Whole() brings it along.
  copied_ = unit.end;
}

void RewrittenStream::Drop(const Unit& unit) {
  written_.append(stream_.substr(copied_, unit.begin - copied_));
  copied_ = unit.end + 1;
  // One blank goes too: dropping the first word of "^a$ ^b$" leaves "^b$".
  if (copied_ < stream_.size() && stream_[copied_] == ' ') ++copied_;
}

std::string RewrittenStream::Whole() const { return Concat(written_, stream_.substr(copied_)); }

std::vector<Unit> UnitsOf(std::string_view stream) {
  std::vector<Unit> units;
  for (size_t begin = 0; (begin = stream.find('^', begin)) != stream.npos;) {
    const size_t end = stream.find('$', begin);
    // A "^" that is never closed ends the search.
    if (end == stream.npos) break;
    units.push_back({begin, end});
    begin = end + 1;
  }
  return units;
}

bool NextToEachOther(std::string_view stream, const Unit& first, const Unit& second) {
  return stream.substr(first.end + 1, second.begin - first.end - 1) == " ";
}

std::string HeadwordOf(std::string_view reading) {
  return PlainSpelling(FromDictionary(Before(reading, "<")));
}

size_t NounInflection(std::string_view reading) {
  if (!Contains(reading, "<n>")) return reading.npos;
  // npos is the largest size_t, so the minimum is whichever tag is present.
  return std::min(reading.find("<sg>"), reading.find("<pl>"));
}

bool IsNounReading(std::string_view reading) { return Contains(reading, "<n>"); }

bool IsAdjectiveReading(std::string_view reading) {
  return (Contains(reading, "<adj>") || Contains(reading, "<det>")) && !Contains(reading, "<comp>");
}

std::vector<std::string_view> ReadingsOf(std::string_view stream, const Unit& unit) {
  std::vector<std::string_view> parts = Split(unit.Inside(stream), "/");
  if (!parts.empty()) parts.erase(parts.begin());  // the word as written
  return parts;
}

}  // namespace vrk::language
