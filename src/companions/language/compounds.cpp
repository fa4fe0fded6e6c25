#include "companions/language/derived_words.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

struct FirstPart {
  std::string_view russian, belarusian;
};

/// The first parts that the two languages put before a word of their own, each with the vowel that
/// joins it to the rest: "биоресурсы" is "біярэсурсы", "антикоррупционный"
/// "антыкарупцыйны". "не" denies the rest: "непредставление" is "непрадстаўленне", and "за"
/// begins a verb's participle in both: "зафиксированный" is "зафіксаваны".
constexpr FirstPart kFirstParts[] = {
    {"само"_cp, "сама"_cp},       {"био"_cp, "бія"_cp},         {"тур"_cp, "тур"_cp},
    {"анти"_cp, "анты"_cp},       {"фито"_cp, "фіта"_cp},       {"вино"_cp, "віна"_cp},
    {"агро"_cp, "агра"_cp},       {"авиа"_cp, "авія"_cp},       {"электро"_cp, "электра"_cp},
    {"радио"_cp, "радыё"_cp},     {"теле"_cp, "тэле"_cp},       {"микро"_cp, "мікра"_cp},
    {"сверх"_cp, "звыш"_cp},      {"гидро"_cp, "гідра"_cp},     {"аэро"_cp, "аэра"_cp},
    {"фото"_cp, "фота"_cp},       {"видео"_cp, "відэа"_cp},     {"авто"_cp, "аўта"_cp},
    {"энерго"_cp, "энерга"_cp},   {"нефте"_cp, "нафта"_cp},     {"газо"_cp, "газа"_cp},
    {"много"_cp, "шмат"_cp},      {"меж"_cp, "між"_cp},         {"псевдо"_cp, "псеўда"_cp},
    {"квази"_cp, "квазі"_cp},     {"контр"_cp, "контр"_cp},     {"ультра"_cp, "ультра"_cp},
    {"мини"_cp, "міні"_cp},       {"не"_cp, "не"_cp},           {"обще"_cp, "агульна"_cp},
    {"право"_cp, "права"_cp},     {"ресурсо"_cp, "рэсурса"_cp}, {"кино"_cp, "кіна"_cp},
    {"фильмо"_cp, "фільма"_cp},   {"моно"_cp, "мона"_cp},       {"техно"_cp, "тэхна"_cp},
    {"антропо"_cp, "антрапа"_cp}, {"за"_cp, "за"_cp},           {"военно"_cp, "ваенна"_cp},
};

/// A rest shorter than this may be chance: "нерв" is no denied "рв". After a long first part a
/// short rest is none: "фильмофонд" is "фільмафонд".
constexpr size_t kMinRestLength = 5;
constexpr size_t kLongFirstPart = 5;
constexpr size_t kMinRestAfterLongPart = 4;

size_t MinRestLength(std::string_view first) {
  return first.size() >= kLongFirstPart ? kMinRestAfterLongPart : kMinRestLength;
}

std::string_view Side(const FirstPart& part, Language language) {
  return language == Language::kRussian ? part.russian : part.belarusian;
}

/// The rows whose first part in `from` begins `plain`, the longest first.
std::vector<const FirstPart*> PartsOf(const std::string& plain, Language from) {
  std::vector<const FirstPart*> parts;
  for (const FirstPart& part : kFirstParts) {
    const std::string_view first = Side(part, from);
    if (plain.starts_with(first) && plain.size() >= first.size() + MinRestLength(first)) {
      parts.push_back(&part);
    }
  }
  std::ranges::stable_sort(parts, [&](const FirstPart* a, const FirstPart* b) {
    return Side(*a, from).size() > Side(*b, from).size();
  });
  return parts;
}

/// The rest as it is written after the first part: Belarusian writes "ў" for "у" after a vowel,
/// "неўстаноўлены".
std::string Joined(std::string rest, std::string_view first, Language to) {
  if (to == Language::kBelarusian && rest.starts_with("у"_cp) && !first.empty() &&
      IsVowel(first.back())) {
    rest.front() = U'ў'_cp;
  }
  return rest;
}

/// Whether the bilingual dictionary gives the whole another sense than the word's: "неверагодны" is
/// "невероятный", incredible, which is no "недостоверный", unreliable. The speller takes the whole
/// for a form of its rest too, "недзяржаўных" of "дзяржаўны"; only a dictionary form that keeps the
/// first part counts.
bool HasAnotherSense(const std::string& whole, std::string_view first, Language to,
                     const std::string& plain) {
  const Language from = Other(to);
  std::vector<std::string> own = DictionaryForms(plain, from);
  own.push_back(plain);
  for (const std::string& form : DictionaryForms(whole, to)) {
    if (!form.starts_with(first)) continue;
    const std::optional<std::string> sense = Lexicon::Of(to).Translate(form);
    if (sense && std::ranges::count(own, *sense) == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> CompoundTranslation(const std::string& plain, Language from,
                                               const PartTranslation& translate) {
  const Language to = Other(from);
  std::optional<std::string> unspelt;
  for (const FirstPart* part : PartsOf(plain, from)) {
    const std::optional<std::string> rest = translate(plain.substr(Side(*part, from).size()));
    if (!rest) continue;
    std::string whole = Concat(Side(*part, to), Joined(ToLower(*rest), Side(*part, to), to));
    if (HasAnotherSense(whole, Side(*part, to), to, plain)) continue;
    if (Lexicon::Of(to).Spells(whole)) return whole;
    if (!unspelt) unspelt = std::move(whole);
  }
  return unspelt;
}

}  // namespace vrk::language
