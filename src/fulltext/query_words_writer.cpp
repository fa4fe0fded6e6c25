#include "fulltext/query_words_writer.h"

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "fulltext/ipklotunit.h"
#include "fulltext/query_words.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/temporary.h"
#include "vrk_bd.h"

namespace vrk {
namespace {

using query_words::Entry;
using query_words::Header;

/// The longest word that a condition can hold.
constexpr size_t kLongestQueryWord = sizeof(MASKA::word) - 1;

bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c); }

/// A word of letters alone is one word to the detector, which answers it by whether it belongs to
/// one language only. Any other word stays unknown.
uint8_t EvidenceOf(LanguageLibraries& languages, const std::string& folder,
                   const std::string& word) {
  if (!std::ranges::all_of(word, IsLetter)) return query_words::kUnknownEvidence;
  switch (languages.DetectLanguage(folder, word)) {
    case DetectedLanguage::kRussian:
      return 1;
    case DetectedLanguage::kBelarusian:
      return 2;
    case DetectedLanguage::kNone:
      return 0;
  }
  return query_words::kUnknownEvidence;
}

}  // namespace

void QueryWordsWriter::AddWordsOf(std::string_view text) {
  for (auto begin = text.begin(); begin != text.end();) {
    begin = std::find_if(begin, text.end(), IsWordCharacter);
    const auto end = std::find_if_not(begin, text.end(), IsWordCharacter);
    const std::string_view word(begin, end);
    if (!word.empty() && word.size() <= kLongestQueryWord) words_.insert(ToLower(word));
    begin = end;
  }
}

bool QueryWordsWriter::Write(const std::string& root_folder) const {
  const std::string folder = LinguisticFolder(root_folder);
  LanguageLibraries languages;
  bool detector_answered = false;
  std::string entries;
  std::string text;
  for (const std::string& word : words_) {
    const std::string russian = languages.RQCreateQuery(folder, word);
    const std::string belarusian =
        languages.RQCreateQuery(folder, word, DetectedLanguage::kBelarusian);
    const uint8_t evidence = EvidenceOf(languages, folder, word);
    detector_answered |= evidence == 1 || evidence == 2;
    const Entry entry = {.offset = static_cast<uint32_t>(text.size()),
                         .word_size = static_cast<uint8_t>(word.size()),
                         .evidence = evidence,
                         .russian_size = static_cast<uint16_t>(russian.size()),
                         .belarusian_size = static_cast<uint16_t>(belarusian.size()),
                         .reserved = 0};
    entries += BytesOf(entry);
    text += Concat(word, russian, belarusian);
    // The engine does as well without the file, only slower.
    if (text.size() + entries.size() > query_words::kLargestFile) return true;
  }
  Header header = {.magic = {},
                   .count = static_cast<uint32_t>(words_.size()),
                   .text_size = static_cast<uint32_t>(text.size()),
                   .flags = detector_answered ? query_words::kHasEvidence : 0u,
                   .checksum = ChecksumOf(entries, text)};
  std::copy(query_words::kMagic.begin(), query_words::kMagic.end(), header.magic);
  // Written piece by piece, so that the file is never held twice.
  WriteLock target = WriteLock::Take(QueryWordsPath(root_folder));
  if (!target.permits_writing()) return false;
  std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(target.path());
  if (!staged) return false;
  File& file = staged->file();
  const std::string_view head = BytesOf(header);
  return file.WriteAt(0, head) && file.WriteAt(head.size(), entries) &&
         file.WriteAt(head.size() + entries.size(), text) && staged->Replace(target);
}

}  // namespace vrk
