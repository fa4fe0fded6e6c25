#include "companions/sssind40/shared_places.h"

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "companions/sssind40/keyed_lines.h"
#include "companions/sssind40/sets.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

// A header, then one line for each form that meets another, in ascending byte order: the form, a
// tab, and the numbers of its shared places in ascending order, a blank between two of them.
constexpr std::string_view kSignature("vrk places 1\n", 13);
constexpr size_t kSizeAt = kSignature.size();
constexpr size_t kChecksumAt = kSizeAt + sizeof(uint64_t);
constexpr size_t kCrcAt = kChecksumAt + sizeof(uint32_t);
constexpr size_t kCountAt = kCrcAt + sizeof(uint32_t);
constexpr size_t kHeaderSize = kCountAt + sizeof(uint32_t);

/// Far beyond what the vocabulary of an index of laws shares, and within 32-bit offsets.
constexpr uint64_t kMaxBytes = uint64_t{1} << 28;
constexpr size_t kMaxPlaces = size_t{1} << 24;

uint32_t Crc(std::string_view bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

void PutNumber(std::string& bytes, uint64_t number, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

uint64_t NumberAt(std::string_view bytes, size_t offset, int size) {
  uint64_t number = 0;
  for (int i = size - 1; i >= 0; --i)
    number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return number;
}

/// A form as a line can hold it.
bool FitsLine(std::string_view form) {
  return !form.empty() && form.find_first_of(std::string_view("\t\n", 2)) == form.npos;
}

/// Digits only, and no more than a number of places can be.
std::optional<uint32_t> PlaceNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 8 || !std::ranges::all_of(digits, IsDigit)) {
    return std::nullopt;
  }
  uint32_t number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

/// The forms of the spelling terms, and the parts of their words. A part stands for the places
/// that it is written at by its hash: two parts with one hash seem to share their places, which
/// costs a search the check of the places and never a document.
struct Spellings {
  std::string forms;                                 ///< one after another
  std::vector<uint32_t> starts;                      ///< of each form, and one past the last
  std::vector<std::pair<uint64_t, uint32_t>> parts;  ///< a part's hash, and a form it has

  std::string_view Form(uint32_t form) const {
    return std::string_view(forms).substr(starts[form], starts[form + 1] - starts[form]);
  }
};

/// The terms of one form stand together, since they all begin with it and a blank.
std::optional<Spellings> ReadSpellings(const Xapian::Database& database, std::string_view prefix,
                                       const Alphabet& alphabet) {
  Spellings spellings;
  spellings.starts.push_back(0);
  const std::hash<std::string_view> hash;
  const std::string start = Concat(prefix, MakeTerm(TermKind::kSpelling));
  for (auto term = database.allterms_begin(start); term != database.allterms_end(start); ++term) {
    const std::string whole = *term;
    const std::string_view spelling = std::string_view(whole).substr(start.size());
    // A search reads the spellings of a form as the terms that begin with it and a blank: with a
    // second blank, a term could be read for two forms.
    const size_t blank = spelling.find(' ');
    if (blank == spelling.npos || spelling.find(' ', blank + 1) != spelling.npos) return {};
    const std::string_view form = spelling.substr(0, blank);
    if (!FitsLine(form) || spellings.forms.size() + form.size() > kMaxBytes) return {};
    const size_t count = spellings.starts.size() - 1;
    if (count == 0 || spellings.Form(count - 1) != form) {
      spellings.forms += form;
      spellings.starts.push_back(static_cast<uint32_t>(spellings.forms.size()));
    }
    const auto number = static_cast<uint32_t>(spellings.starts.size() - 2);
    for (const std::string_view part : alphabet.Parts(spelling.substr(blank + 1))) {
      if (spellings.parts.size() >= kMaxPlaces) return {};
      spellings.parts.emplace_back(hash(part), number);
    }
  }
  return spellings;
}

}  // namespace

std::optional<std::string> SharedPlaces::Write(const Xapian::Database& database,
                                               std::string_view prefix, const Alphabet& alphabet) {
  std::optional<Spellings> spellings = ReadSpellings(database, prefix, alphabet);
  if (!spellings) return std::nullopt;
  // A place is told by the part of a word that stands there.
  std::vector<std::pair<uint64_t, uint32_t>>& parts = spellings->parts;
  MakeSet(parts);
  std::vector<std::vector<uint32_t>> places(spellings->starts.size() - 1);
  uint32_t shared = 0;
  for (auto run = parts.begin(); run != parts.end();) {
    const auto end =
        std::find_if(run, parts.end(), [&](auto& part) { return part.first != run->first; });
    if (end - run > 1) {
      for (auto part = run; part != end; ++part) places[part->second].push_back(shared);
      ++shared;
    }
    run = end;
  }

  std::vector<uint32_t> order;
  for (uint32_t form = 0; form < places.size(); ++form) {
    if (!places[form].empty()) order.push_back(form);
  }
  std::ranges::sort(order, {}, [&](uint32_t form) { return spellings->Form(form); });
  std::string body;
  for (const uint32_t form : order) {
    body += Concat(spellings->Form(form), "\t");
    for (size_t i = 0; i < places[form].size(); ++i) {
      body += Concat(i == 0 ? "" : " ", std::to_string(places[form][i]));
    }
    body += "\n";
    if (body.size() > kMaxBytes - kHeaderSize) return std::nullopt;
  }
  return body;
}

std::string SharedPlaces::Bind(std::string_view body, uint64_t database_size, uint32_t checksum) {
  std::string bytes(kSignature);
  PutNumber(bytes, database_size, sizeof(uint64_t));
  PutNumber(bytes, checksum, sizeof(uint32_t));
  PutNumber(bytes, Crc(body), sizeof(uint32_t));
  PutNumber(bytes, std::ranges::count(body, '\n'), sizeof(uint32_t));
  return bytes += body;
}

std::shared_ptr<const SharedPlaces> SharedPlaces::Read(std::string bytes, uint64_t database_size,
                                                       uint32_t checksum) {
  std::shared_ptr<SharedPlaces> file(new SharedPlaces(std::move(bytes)));
  const std::string_view read = file->bytes_;
  if (read.size() < kHeaderSize || read.size() > kMaxBytes || !read.starts_with(kSignature) ||
      NumberAt(read, kSizeAt, sizeof(uint64_t)) != database_size ||
      NumberAt(read, kChecksumAt, sizeof(uint32_t)) != checksum ||
      NumberAt(read, kCrcAt, sizeof(uint32_t)) != Crc(read.substr(kHeaderSize)) || !file->Parse()) {
    return nullptr;
  }
  return file;
}

std::shared_ptr<const SharedPlaces> SharedPlaces::Load(std::string_view path,
                                                       uint64_t database_size, uint32_t checksum) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxBytes);
  if (!bytes) return nullptr;
  return Read(std::move(*bytes), database_size, checksum);
}

bool SharedPlaces::Parse() {
  const std::string_view bytes = bytes_;
  const uint64_t count = NumberAt(bytes, kCountAt, sizeof(uint32_t));
  const auto take = [&](const KeyedLine& line) {
    if (!FitsLine(line.key)) return false;
    forms_.push_back(line.key);
    starts_.push_back(static_cast<uint32_t>(places_.size()));
    for (const std::string_view digits : Split(line.rest, " ")) {
      const std::optional<uint32_t> place = PlaceNumber(digits);
      if (!place || (places_.size() > starts_.back() && *place <= places_.back())) return false;
      places_.push_back(*place);
    }
    return places_.size() > starts_.back();
  };
  if (!ReadKeyedLines(bytes, kHeaderSize, count, take)) return false;
  starts_.push_back(static_cast<uint32_t>(places_.size()));
  // The forms rise strictly, so that no two are alike.
  lines_of_forms_ =
      KeyTable(static_cast<uint32_t>(forms_.size()), [&](uint32_t line) { return forms_[line]; });
  return true;
}

std::span<const uint32_t> SharedPlaces::PlacesOf(std::string_view form) const {
  const std::optional<uint32_t> line =
      lines_of_forms_.Find(form, [&](uint32_t index) { return forms_[index]; });
  if (!line) return {};
  return std::span(places_).subspan(starts_[*line], starts_[*line + 1] - starts_[*line]);
}

std::optional<bool> SharedPlaces::Compete(std::span<const Slot> slots) const {
  std::vector<std::string_view> claimed_forms;  ///< by the slots before, ascending
  std::vector<uint32_t> claimed_places;
  for (const Slot& slot : slots) {
    std::vector<std::string_view> forms;
    std::vector<uint32_t> places;
    for (const std::string& term : slot) {
      // A form of a heading stands where that form stands anywhere.
      if (KindOf(term) != TermKind::kForm && KindOf(term) != TermKind::kHeadingForm) {
        return std::nullopt;
      }
      forms.push_back(WordOf(term));
      const std::span<const uint32_t> shared = PlacesOf(forms.back());
      places.insert(places.end(), shared.begin(), shared.end());
    }
    if (forms.empty()) return std::nullopt;
    MakeSet(forms);
    MakeSet(places);
    if (Meet(claimed_forms, forms) || Meet(claimed_places, places)) return true;
    claimed_forms = Union(claimed_forms, forms);
    claimed_places = Union(claimed_places, places);
  }
  return false;
}

}  // namespace vrk::sssind
