// The words of the translator's stream, "^word/reading/reading$", as the corrections read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk::language {

/// One word of the stages' stream.
struct Unit {
  size_t begin, end;  ///< of the "^" and the "$"

  std::string_view Inside(std::string_view stream) const {
    return stream.substr(begin + 1, end - begin - 1);
  }
};

/// A stream written anew, with what some of its words hold replaced: each replaced word follows
/// the one replaced before it.
class RewrittenStream {
 public:
  explicit RewrittenStream(std::string_view stream) : stream_(stream) {}

  /// Puts `inside` between the marks of `unit` in place of what it holds.
  void Replace(const Unit& unit, std::string_view inside);

  /// Leaves `unit` out, and the blank after it.
  void Drop(const Unit& unit);

  /// The stream with every replacement, and what follows the last of them as it was.
  std::string Whole() const;

 private:
  std::string_view stream_;
  std::string written_;
  size_t copied_ = 0;  ///< the bytes of the stream up to here are in `written_`
};

/// The words of a stream in their order.
std::vector<Unit> UnitsOf(std::string_view stream);

/// Whether one blank alone stands between two words of the stream.
bool NextToEachOther(std::string_view stream, const Unit& first, const Unit& second);

/// The plain dictionary form of a reading: "закон" of "Закон¹<n><m><nn><sg><gen>".
std::string HeadwordOf(std::string_view reading);

/// Where the tags of a noun's number and case begin; npos for any other part of speech.
size_t NounInflection(std::string_view reading);

/// Whether a reading is a noun's.
bool IsNounReading(std::string_view reading);

/// Whether a reading is an adjective's or a determiner's, and no comparative.
bool IsAdjectiveReading(std::string_view reading);

/// The readings of a word, less the word as written.
std::vector<std::string_view> ReadingsOf(std::string_view stream, const Unit& unit);

}  // namespace vrk::language
