#include "companions/htmltrans/markup.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::htmltrans {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f";
constexpr std::string_view kTagNameEnds = " \t\r\n\f/>";

/// Markup that ends at a fixed mark, the longer openings first.
constexpr struct {
  std::string_view opening, closing;
} kBrackets[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<!", ">"}, {"<?", ">"}, {"</", ">"}};

/// Elements whose content is a program and may hold a bare "<".
constexpr std::string_view kRawElements[] = {"script", "style"};

bool IsLatin(char c) { return ToLower(c) >= 'a' && ToLower(c) <= 'z'; }

// Each function below takes the rest of the page and answers how much of it the markup takes.

size_t Through(std::string_view rest, std::string_view closing, size_t from) {
  const size_t at = rest.find(closing, from);
  return at == rest.npos ? rest.size() : at + closing.size();
}

/// A ">" in a quoted value does not end the tag, and only a quote after "=" opens such a value.
size_t StartTagLength(std::string_view rest) {
  size_t at = 0;
  while ((at = rest.find_first_of("=>", at)) != rest.npos) {
    if (rest[at] == '>') return at + 1;
    at = rest.find_first_not_of(kBlanks, at + 1);
    if (at != rest.npos && Contains("\"'", rest[at]))
      at = Through(rest, rest.substr(at, 1), at + 1);
  }
  return rest.size();
}

bool NamesElement(std::string_view text, std::string_view name) {
  return text.size() > name.size() && EqualsIgnoringCase(text.substr(0, name.size()), name) &&
         Contains(kTagNameEnds, text[name.size()]);
}

/// The start tag and, for a raw element that is not written as an empty one, its content.
size_t ElementLength(std::string_view rest) {
  size_t at = StartTagLength(rest);
  const auto* const raw = std::ranges::find_if(
      kRawElements, [&](std::string_view name) { return NamesElement(rest.substr(1), name); });
  if (raw == std::end(kRawElements) || rest.substr(0, at).ends_with("/>")) return at;
  for (; (at = rest.find("</", at)) != rest.npos; ++at) {
    if (NamesElement(rest.substr(at + 2), *raw)) return at;
  }
  return rest.size();
}

size_t ReferenceLength(std::string_view rest) {
  const auto in_name = [](char c) { return IsLatin(c) || IsDigit(c) || c == '#'; };
  const size_t end = std::find_if_not(rest.begin() + 1, rest.end(), in_name) - rest.begin();
  return rest.substr(end).starts_with(';') ? end + 1 : 0;
}

/// 0 when the "<" or "&" at the start is plain text.
size_t MarkupLength(std::string_view rest) {
  if (rest.starts_with('&')) return ReferenceLength(rest);
  for (const auto& [opening, closing] : kBrackets) {
    if (rest.starts_with(opening)) return Through(rest, closing, opening.size());
  }
  return rest.size() > 1 && IsLatin(rest[1]) ? ElementLength(rest) : 0;
}

}  // namespace

std::vector<std::string_view> TextRuns(std::string_view page) {
  std::vector<std::string_view> runs;
  for (size_t at = 0; (at = page.find_first_of("<&", at)) != page.npos;) {
    const size_t length = MarkupLength(page.substr(at));
    if (length == 0) {
      ++at;
      continue;
    }
    if (at > 0) runs.push_back(page.substr(0, at));
    page.remove_prefix(at + length);
    at = 0;
  }
  if (!page.empty()) runs.push_back(page);
  return runs;
}

}  // namespace vrk::htmltrans
