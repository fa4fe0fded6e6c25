// Russian reflexive participles that a verb of judging takes as its predicate, written as clauses.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// A Russian text, code page 1251, with each reflexive past active participle in the instrumental
/// that follows a verb of judging, or its noun, written as the clause that Belarusian takes there,
/// of "таким" and "что": "считается отказавшимся" is "считается таким, что отказался", which
/// becomes "лічыцца такім, што адмовіўся"; Belarusian makes no participle of a reflexive verb. The
/// participle's verb takes the participle's number; a feminine one stays as it is.
std::string WithPredicateParticiplesAsClauses(std::string_view text);

}  // namespace vrk::language
