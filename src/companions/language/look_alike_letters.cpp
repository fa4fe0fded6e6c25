// Latin letters that the dictionaries write inside Cyrillic words, where they look the same.
#include "companions/language/look_alike_letters.h"

#include <algorithm>
#include <span>

#include "platform/cp1251.h"

namespace vrk::language {
namespace {

/// A Latin letter and the Cyrillic one that looks like it.
struct LookAlike {
  char latin;
  char cyrillic;
};

/// The look-alikes that both languages write.
constexpr LookAlike kShared[] = {
    {'a', U'а'_cp}, {'c', U'с'_cp}, {'e', U'е'_cp}, {'o', U'о'_cp}, {'p', U'р'_cp},
    {'x', U'х'_cp}, {'y', U'у'_cp}, {'A', U'А'_cp}, {'B', U'В'_cp}, {'C', U'С'_cp},
    {'E', U'Е'_cp}, {'H', U'Н'_cp}, {'K', U'К'_cp}, {'M', U'М'_cp}, {'O', U'О'_cp},
    {'P', U'Р'_cp}, {'T', U'Т'_cp}, {'X', U'Х'_cp}, {'Y', U'У'_cp},
};

/// Belarusian has a Cyrillic "і" of its own too.
constexpr LookAlike kBelarusian[] = {{'i', U'і'_cp}, {'I', U'І'_cp}};

/// The Cyrillic letter of `language` that looks like a Latin one; 0 for none.
char CyrillicLike(char latin, Language language) {
  const auto in = [&](std::span<const LookAlike> table) -> char {
    const auto found = std::ranges::find(table, latin, &LookAlike::latin);
    return found == table.end() ? 0 : found->cyrillic;
  };
  const char shared = in(kShared);
  return shared != 0 || language != Language::kBelarusian ? shared : in(kBelarusian);
}

bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsCyrillic(char c) { return static_cast<unsigned char>(c) >= 0x80 && IsLetter(c); }

/// The word written in Cyrillic letters alone, where it has some and each of its Latin letters
/// looks like one of them.
void MendWord(std::span<char> word, Language language) {
  if (std::ranges::none_of(word, IsCyrillic)) return;
  const bool all_alike = std::ranges::all_of(
      word, [&](char c) { return !IsLatin(c) || CyrillicLike(c, language) != 0; });
  if (!all_alike) return;
  for (char& c : word) {
    if (IsLatin(c)) c = CyrillicLike(c, language);
  }
}

}  // namespace

std::string WithCyrillicLookAlikes(std::string text, Language language) {
  for (size_t at = 0; at < text.size();) {
    if (!IsLetter(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && IsLetter(text[end])) ++end;
    MendWord(std::span(text).subspan(at, end - at), language);
    at = end;
  }
  return text;
}

}  // namespace vrk::language
