// The terms of an index. docs/formats/full-text-index.md says where each of them stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace vrk::sssind {

/// A term's first character.
enum class TermKind : char {
  kWritten = 'w',
  kForm = 'f',  ///< a dictionary form
  kHeadingWritten = 'W',
  kHeadingForm = 'F',
  kHeadingStart = '<',
  kHeadingEnd = '>',
  kTag = 't',
  kSpelling = 's',  ///< a dictionary form, a blank, and a written word that has this form
  kAnchor = '!',    ///< held by the documents 1 and 2 and no other
};

/// Words count up to this length, so that a term with two of them stays within Xapian's limit.
inline constexpr size_t kMaxWordLength = 100;

inline constexpr uint32_t kMaxWindow = 999;

inline std::string MakeTerm(TermKind kind, std::string_view word = {}) {
  return Concat(static_cast<char>(kind), word.substr(0, kMaxWordLength));
}

/// With an empty `word`, the beginning of all the spellings of `form`.
inline std::string SpellingTerm(std::string_view form, std::string_view word) {
  return Concat(MakeTerm(TermKind::kSpelling, form), " ", word.substr(0, kMaxWordLength));
}

inline TermKind KindOf(std::string_view term) { return static_cast<TermKind>(term.front()); }
inline std::string_view WordOf(std::string_view term) { return term.substr(1); }

/// What precedes every stored term, so that one server can hold many indexes.
inline std::string TermPrefix(std::string_view remote_name) { return Concat(remote_name, ":"); }

/// The terms of which any one may fill a place of a query: ascending, each once.
using Slot = std::vector<std::string>;

}  // namespace vrk::sssind
