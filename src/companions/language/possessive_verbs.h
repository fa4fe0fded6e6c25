// Belarusian verbs that the analyser knows only as possessives.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrk::language {

/// The Russian verb for `words[at]`, a Belarusian word that the analyser reads as a possessive
/// alone and the glossary gives as a verb, where its place shows the verb: a nominative just before
/// it is its subject, "Асоба мае дзяцей" is "Лицо имеет детей", a "не" before it negates it, and a
/// word after it that no plural possessive agrees with is its object, "мае паходжанне". "Мае
/// дзеці" stay "Мои дети". Code page 1251; nothing where the word is no such verb there.
std::optional<std::string> VerbReadAsPossessive(std::span<const std::string_view> words, size_t at);

}  // namespace vrk::language
