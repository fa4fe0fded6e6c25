/*
 * Builds a table from words to their dictionary forms out of an index's spelling terms, and
 * answers lookups from it once it is read back. Write gathers the lines, adds lines for forms that
 * are no words of the index themselves, and puts a header before them. Load hands the bytes to
 * Read, which parses them, builds the key table over the lines and compares samples with the
 * dictionaries, in that order. Lookups then find a line number in the table and cut the answer out
 * of the kept bytes.
 */
#include "companions/sssind40/forms_file.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

#include "companions/sssind40/keyed_lines.h"
#include "companions/sssind40/terms.h"
#include "companions/sssind40/word_forms.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

// A header, then one line for each word in ascending byte order: the word, a tab, and its forms
// in ascending order, a blank between two of them.
constexpr std::string_view kSignature("vrk forms 1\n", 12);
// 12 bytes of signature, 4 of checksum and 4 of line count, so the first line begins at offset 20.
constexpr size_t kHeaderSize = kSignature.size() + 2 * sizeof(uint32_t);

/// Far beyond the vocabulary of any index of laws, and within 32-bit offsets.
constexpr uint64_t kMaxBytes = uint64_t{1} << 30;

/// How many of its words the dictionaries are asked before the file is trusted.
constexpr size_t kSamples = 16;

uint32_t Crc(std::string_view bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Lowest byte first on any machine: 258 is written as 2, 1, 0, 0.
void PutNumber(std::string& bytes, uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(number >> shift));
}

uint32_t NumberAt(std::string_view bytes, size_t offset) {
  uint32_t number = 0;
  // The cast keeps a char above 127 from spreading its sign over the higher bytes. The caller
  // makes sure that four bytes are there.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return number;
}

/// Whether the word may stand in a line as it is, and its terms were not cut short.
bool IsWhole(std::string_view word) {
  // TermMaker cuts words to kMaxWordLength, so a word of just that length may be the beginning of
  // a longer one and is refused. The explicit length 4 brings the zero byte into the set.
  return !word.empty() && word.size() < kMaxWordLength &&
         word.find_first_of(std::string_view("\t\n \0", 4)) == word.npos;
}

std::vector<std::string> SplitForms(std::string_view forms) {
  std::vector<std::string> result;
  for (const std::string_view form : Split(forms, " ")) result.emplace_back(form);
  return result;
}

/// The threads that ask the dictionaries side by side.
constexpr unsigned kMostAskers = 8;

/// Calls `job` with each number below `count`, on several threads.
void ForEachOnThreads(size_t count, const std::function<void(size_t)>& job) {
  // hardware_concurrency may answer 0 when it does not know, which the clamp turns into 1.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostAskers);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each number goes to exactly one thread, and a slow job holds up only the thread that took
    // it.
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  // The destructors join the threads, so the function returns only when all jobs are done.
  // Declared after `next` and `work`, the threads also end before what they use.
  std::vector<std::jthread> others;
  // Starts at 1 because the calling thread works too: three jobs on eight cores take two more
  // threads.
  for (unsigned i = 1; i < threads && i < count; ++i) others.emplace_back(work);
  work();
}

/// A query asks for a word by its dictionary form, which no text of the index may write: the
/// lines of such forms spare the reader the dictionaries too.
void AddFormsOfForms(std::map<std::string, std::string, std::less<>>& lines,
                     const Alphabet& alphabet) {
  // Gathered before any line is added, so that forms of the new lines are not followed in their
  // turn.
  std::vector<std::string> unwritten;
  for (const auto& [word, forms] : lines) {
    for (const std::string_view form : Split(forms, " ")) {
      if (!lines.contains(form)) unwritten.emplace_back(form);
    }
  }
  // The last loop appends to a form's line, so a form that came twice would have its answers
  // written twice.
  MakeSet(unwritten);
  std::vector<std::vector<std::string>> answers(unwritten.size());
  // Each job writes only its own element of a vector that no longer grows, so no lock is needed.
  ForEachOnThreads(unwritten.size(),
                   [&](size_t i) { answers[i] = FormsOf(unwritten[i], alphabet); });
  for (size_t i = 0; i < unwritten.size(); ++i) {
    // One form that cannot be written drops the whole line, since a partial list would pass for
    // the full answer.
    if (!std::ranges::all_of(answers[i], IsWhole)) continue;
    std::string& line = lines[unwritten[i]];
    for (const std::string& form : answers[i]) line += Concat(line.empty() ? "" : " ", form);
  }
}

}  // namespace

std::string FormsFile::Write(const Xapian::Database& database, std::string_view prefix,
                             const Alphabet& alphabet) {
  std::map<std::string, std::string, std::less<>> lines;
  std::vector<std::string> cut;
  const std::string spellings = Concat(prefix, MakeTerm(TermKind::kSpelling));
  for (auto term = database.allterms_begin(spellings); term != database.allterms_end(spellings);
       ++term) {
    const std::string whole = *term;
    const std::string_view spelling = std::string_view(whole).substr(spellings.size());
    // A term holds the form, a blank and the word: "go went" adds the form "go" to the line of
    // "went". Without a blank the word is empty and is refused below.
    const size_t blank = spelling.find(' ');
    const std::string_view form = spelling.substr(0, blank);
    const std::string_view word = blank == spelling.npos ? "" : spelling.substr(blank + 1);
    if (!IsWhole(form) || !IsWhole(word)) {
      cut.emplace_back(word);
      continue;
    }
    std::string& line = lines[std::string(word)];
    line += Concat(line.empty() ? "" : " ", form);  // the terms come in ascending forms
  }
  // Erased only after the walk, because terms are sorted by form and those of one word lie
  // scattered. It comes before AddFormsOfForms, so that a dropped word brings in no further forms.
  for (const std::string& word : cut) lines.erase(word);
  AddFormsOfForms(lines, alphabet);

  std::string body;
  for (const auto& [word, forms] : lines) body += Concat(word, "\t", forms, "\n");
  std::string bytes(kSignature);
  // The checksum covers the lines alone, not the count after it. Parse expects the two numbers in
  // this order.
  PutNumber(bytes, Crc(body));
  PutNumber(bytes, static_cast<uint32_t>(lines.size()));
  return bytes + body;
}

std::shared_ptr<const FormsFile> FormsFile::Read(std::string bytes, const Alphabet& alphabet) {
  std::shared_ptr<FormsFile> file(new FormsFile(std::move(bytes)));
  if (!file->Parse()) return nullptr;
  // Must follow Parse, which fills in the offsets and sizes that WordAt uses.
  file->lines_of_words_ = KeyTable(static_cast<uint32_t>(file->word_sizes_.size()),
                                   [&](uint32_t line) { return file->WordAt(line); });
  if (!file->AgreesWithDictionaries(alphabet)) return nullptr;
  return file;
}

std::shared_ptr<const FormsFile> FormsFile::Load(std::string_view path, const Alphabet& alphabet) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxBytes);
  if (!bytes) return nullptr;
  return Read(std::move(*bytes), alphabet);
}

bool FormsFile::Parse() {
  const std::string_view bytes = bytes_;
  // The size is tested first, so that the header can be read without running past the end.
  if (bytes.size() < kHeaderSize || bytes.size() > kMaxBytes || !bytes.starts_with(kSignature) ||
      NumberAt(bytes, kSignature.size()) != Crc(bytes.substr(kHeaderSize))) {
    return false;
  }
  const uint32_t count = NumberAt(bytes, kSignature.size() + sizeof(uint32_t));
  const auto take = [&](const KeyedLine& line) {
    const std::vector<std::string> forms = SplitForms(line.rest);
    // Forms must ascend without repeats, because the sample check compares whole lists in order.
    if (!IsWhole(line.key) || forms.empty() || !std::ranges::all_of(forms, IsWhole) ||
        !std::ranges::is_sorted(forms, std::less_equal<>()) ||
        std::ranges::adjacent_find(forms) != forms.end()) {
      return false;
    }
    starts_.push_back(static_cast<uint32_t>(line.start));
    word_sizes_.push_back(static_cast<uint8_t>(line.key.size()));  // IsWhole keeps it below 100
    return true;
  };
  if (!ReadKeyedLines(bytes, kHeaderSize, count, take)) return false;
  // This end mark gives the last line a length like the others, and keeps `starts_` from being
  // empty when there are no lines.
  starts_.push_back(static_cast<uint32_t>(bytes.size()));
  return true;
}

bool FormsFile::AgreesWithDictionaries(const Alphabet& alphabet) const {
  const size_t count = starts_.size() - 1;
  const size_t samples = std::min(count, kSamples);
  for (size_t i = 0; i < samples; ++i) {
    // Spreads the samples evenly: of 100 lines it takes 0, 6, 12 and so on to 93, and of 16 or
    // fewer it takes each one. With no lines the loop does not run, so nothing is divided by zero.
    const std::string_view line = Line(i * count / samples);
    const std::string_view word = line.substr(0, line.find('\t'));
    // The namespace is needed, as the member FormsOf would otherwise hide the function that asks
    // the dictionaries.
    if (sssind::FormsOf(word, alphabet) != SplitForms(line.substr(word.size() + 1))) return false;
  }
  return true;
}

std::string_view FormsFile::Line(size_t index) const {
  // Leaves out the newline: a line "went\tgo" with starts 20 and 28 around it has 7 bytes.
  return std::string_view(bytes_).substr(starts_[index], starts_[index + 1] - starts_[index] - 1);
}

std::string_view FormsFile::WordAt(size_t index) const {
  return std::string_view(bytes_).substr(starts_[index], word_sizes_[index]);
}

std::optional<std::vector<std::string>> FormsFile::FormsOf(std::string_view word) const {
  const auto line = lines_of_words_.Find(word, [&](uint32_t index) { return WordAt(index); });
  if (!line) return std::nullopt;
  // Skips the word and its tab.
  return SplitForms(Line(*line).substr(word.size() + 1));
}

bool FormsFile::HoldsForm(std::string_view form) const {
  const auto line = lines_of_words_.Find(form, [&](uint32_t index) { return WordAt(index); });
  if (!line) return false;
  std::string_view forms = Line(*line).substr(form.size() + 1);
  for (;;) {
    const size_t blank = forms.find(' ');
    // Compares whole forms, so "go" is not found inside "gone". For "gone" in "go gone", the first
    // turn compares "go" and drops three bytes, and the second one matches.
    if (forms.substr(0, blank) == form) return true;
    if (blank == forms.npos) return false;
    forms.remove_prefix(blank + 1);
  }
}

}  // namespace vrk::sssind
