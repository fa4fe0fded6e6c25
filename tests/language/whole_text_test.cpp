// A plain text that a host translates whole reads, line by line, as its lines do alone, whether its
// lines end in LF or in CRLF.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "api/library.h"
#include "language/lines.h"
#include "platform/cp1251.h"
#include "platform/text.h"
#include "support/installation.h"

namespace vrk {
namespace {

/// UTF-8 in and out, through a buffer with room for a longer translation, as a host gives it.
std::string TranslatedBuffer(const std::string& utf8, int32_t direction) {
  const std::string text = FromUtf8(utf8);
  // Four bytes for each byte of the source plus 4096, so a 10-byte line gets 4136 and even an
  // empty one has room. The buffer is longer than the text, so zeros follow the copy.
  std::vector<char> buffer(4 * text.size() + 4096, '\0');
  std::ranges::copy(text, buffer.begin());
  // The call takes the address of a pointer, so it gets this local one; the vector still owns the
  // memory, and the result is read from the vector.
  char* start = buffer.data();
  // A fatal ASSERT compiles only in a function returning void, so a failure here is recorded and
  // the helper still returns.
  EXPECT_EQ(VrkTranslateBuf(&start, static_cast<int32_t>(buffer.size()), &direction), VRK_OK);
  return ToUtf8(FieldText(buffer));
}

/// The pieces of a text that ends in `ending`, each without it.
std::vector<std::string> LinesEndingIn(std::string_view text, std::string_view ending) {
  std::vector<std::string> lines;
  // `ending` must not be empty, or the search would match at 0 forever. Empty lines are kept:
  // "a\n\nb\n" gives "a", "" and "b".
  for (size_t end; (end = text.find(ending)) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + ending.size());
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

TEST(WholeText, ReadsLineByLineAsItsLinesAlone) {
  const test::Installation site{test::Db(0, {"Vid_akt: 1"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  const struct {
    const char* path;
    int32_t direction;
  } kSets[] = {{VRK_ELEVENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_TWELFTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_THIRTEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_FOURTEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_FIFTEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_SIXTEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_SEVENTEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_EIGHTEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_NINETEENTH_LEGAL_SENTENCES, VRK_TO_BELARUSIAN},
               {VRK_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_SECOND_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_THIRD_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_FOURTH_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_FIFTH_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_SIXTH_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_SEVENTH_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_EIGHTH_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN},
               {VRK_NINTH_BELARUSIAN_LEGAL_SENTENCES, VRK_TO_RUSSIAN}};
  for (const auto& [path, direction] : kSets) {
    SCOPED_TRACE(path);
    const std::vector<std::string> lines = language::LinesOf(path);
    // With no lines the comparisons below would pass without checking anything, and front() would
    // be undefined.
    ASSERT_GE(lines.size(), 60u);
    std::vector<std::string> alone;
    for (const std::string& line : lines) alone.push_back(TranslatedBuffer(line, direction));
    // A translator that returned its input unchanged would pass the comparisons below. The first
    // sentence of each set must therefore be one that translation changes.
    EXPECT_NE(alone.front(), lines.front()) << "no translation took place";

    for (const std::string_view ending : {"\n", "\r\n"}) {
      SCOPED_TRACE(ending.size() == 1 ? "LF" : "CRLF");
      std::string whole;
      for (const std::string& line : lines) whole += Concat(line, ending);
      // Splitting at the same ending checks the endings too: a CRLF turned into a bare LF makes
      // the count wrong, and a CR added before an LF stays in its piece and differs.
      const std::vector<std::string> translated =
          LinesEndingIn(TranslatedBuffer(whole, direction), ending);
      // Fatal, because the loop indexes both vectors by the same position.
      ASSERT_EQ(translated.size(), lines.size());
      for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(translated[i], alone[i]) << lines[i];
    }
  }
}

}  // namespace
}  // namespace vrk
