#include "companions/language/speller.h"

#include <fstream>
#include <hunspell.hxx>

#include "companions/language/hunspell_pool.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

Speller::Speller(const std::string& native_stem) {
  const std::string affixes = native_stem + ".aff";
  const std::string words = native_stem + ".dic";
  if (!std::ifstream(affixes) || !std::ifstream(words)) return;
  hunspells_ = std::make_unique<HunspellPool>(affixes, words);
  sieve_ = std::make_unique<Sieve>(affixes);
  ForEachEntry(native_stem, [&](std::string_view word, bool has_forms) {
    const std::string entry = FromUtf8(word);
    sieve_->AddEntry(entry);
    if (!has_forms) lone_entries_.insert(PlainSpelling(entry));
  });
  sieve_->Seal();
}

void Speller::ForEachEntry(const std::string& native_stem, const Visitor& visit) {
  std::ifstream entries(native_stem + ".dic");
  // An entry is a word, then "/" and the classes of its endings when it has any.
  for (std::string entry; std::getline(entries, entry);) {
    // A file written on Windows ends each line with CR LF.
    if (entry.ends_with('\r')) entry.pop_back();
    visit(Before(entry, "/"), Contains(entry, '/'));
  }
}

Speller::~Speller() = default;

bool Speller::Knows(std::string_view word) const {
  if (!hunspells_ || !sieve_->MayHold(word)) return false;
  const std::string utf8 = ToUtf8(word);
  return hunspells_->With([&](Hunspell& hunspell) { return hunspell.spell(utf8); });
}

std::vector<std::string> Speller::Stems(std::string_view word) const {
  if (!hunspells_ || !sieve_->MayHold(word)) return {};
  // A word in capitals matches entries in every letter case.
  const std::string utf8 = ToUtf8(ToUpper(word));
  std::vector<std::string> stems =
      hunspells_->With([&](Hunspell& hunspell) { return hunspell.stem(utf8); });
  for (std::string& stem : stems) stem = FromUtf8(stem);
  return stems;
}

}  // namespace vrk::language
