// Russian participles that stand before their nouns with words of their own, put after them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vrk::language {

/// A Russian text, code page 1251, with each active participle that stands before its noun with
/// words of its own moved after that noun and a comma, as Belarusian writes it: "имеется не
/// вступивший в законную силу приговор," is "имеется приговор, не вступивший в законную силу,",
/// which then becomes a clause with its "не" inside it, "прыгавор, які не ўступіў у законную
/// сілу". The noun is the last that agrees with the participle in case, number and gender before
/// the phrase ends; a phrase stays where it is when a comma comes before it, when a sign or a
/// number comes inside it, or when a genitive after the noun carries the phrase on.
std::string WithParticiplesAfterTheirNouns(std::string_view text);

/// Whether the Russian participle at `at` is the noun that the glossary renders it as, the subject
/// of the verb or the short form that follows it: "Служащий обязан соблюдать закон" speaks of an
/// employee, and no law serves. Such a word has no phrase to move, nor is it a clause after a
/// comma. The words are those of one text in their order.
bool IsSubjectOfWhatFollows(std::span<const std::string_view> words, size_t at);

/// Whether every reading of a Russian word is an active participle, as the analyser reads it or,
/// where the analyser lacks it, as its ending reads: "владеющим".
bool ReadsAsActiveParticiple(std::string_view word);

/// Whether the Russian word at `at`, which follows a noun and a comma, is an active participle that
/// the analyser reads only as the adjective or the noun made of it, with words of its own after
/// it: "лиц, ведущих хозяйство" are persons who keep a farm, no leading ones, and "лицам,
/// участвующим в деле" those who take part, which Belarusian writes as a clause.
bool IsParticipleReadAsAdjective(std::span<const std::string_view> words, size_t at);

/// Whether a word joins two participles, or two verbs of their clauses, in either language: "и",
/// "или", "либо", "і", "або", "альбо".
bool IsJoiningConjunction(std::string_view word);

/// Whether the Russian participle at `at` may go on from the clause of the one that the words from
/// `start` hold: it has that one's ending, "участвующим ... и не владеющим", where "разводящие
/// животных локальных и исчезающих пород" joins an adjective of another noun.
bool EndsAsTheClausesParticiple(std::span<const std::string_view> words, size_t start, size_t at);

/// Whether the Russian word at `at` follows a comma and a conjunction that joins what follows to
/// the clause before the comma, as the participle of a clause that goes on from that one:
/// "имеющим задолженность, а также находящимся в процессе ликвидации".
bool FollowsACommaAndAlso(std::span<const std::string_view> words, size_t at);

/// Whether a word, in whichever language's analyser knows it, is an adverb: "активно",
/// "актыўна".
bool IsAdverb(std::string_view word);

/// Whether a Russian personal pronoun may stand between a comma and the participle whose object it
/// is: "условия, им способствующие" are "умовы, якія ім спрыяюць".
bool IsObjectBeforeParticiple(std::string_view word);

}  // namespace vrk::language
