#include "damage/damage.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/bytes.h"

namespace vrk::damage {
namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kLongestRun = 64;

/// Far beyond any file of an installation but the texts, and far below the free disk, for the
/// file stays sparse.
constexpr uintmax_t kHugeSize = uintmax_t{400} << 20;

/// Most of a page or a card is zero bytes that nobody reads, but those close to a used byte are
/// often the rest of its number.
size_t PlaceInUse(std::span<const char> bytes, Dice& dice) {
  constexpr int kAttempts = 200;
  size_t place = dice.Below(bytes.size());
  for (int i = 0; i < kAttempts && bytes[place] == 0; ++i) place = dice.Below(bytes.size());
  return dice.OneIn(3) ? std::min(place + dice.Below(sizeof(uint32_t)), bytes.size() - 1) : place;
}

/// What follows a stretch of zero bytes is the head of a page, an entry or a field.
std::span<const char> HeadAfterGap(std::span<const char> bytes, Dice& dice) {
  const std::string_view all(bytes.data(), bytes.size());
  const size_t gap = all.find(std::string(kHeaderSize, '\0'), dice.Below(all.size()));
  const size_t head = all.find_first_not_of('\0', gap);
  return all.substr(head == all.npos ? 0 : head, kHeaderSize / 2);
}

size_t Place(std::span<const char> bytes, Dice& dice) {
  if (dice.OneIn(3)) {
    const std::span<const char> head = HeadAfterGap(bytes, dice);
    return head.data() - bytes.data() + PlaceInUse(head, dice);
  }
  if (dice.OneIn(5)) return dice.Below(std::min(bytes.size(), kHeaderSize));
  return dice.OneIn(5) ? dice.Below(bytes.size()) : PlaceInUse(bytes, dice);
}

/// Small numbers make pages point at each other; the others lie at the edge of some range.
uint32_t AwkwardNumber(Dice& dice) {
  if (dice.OneIn(2)) return dice.Below(5);
  return dice.OneOf<uint32_t>({64, 65, 0x7FFF, 0xFFFF, 0x7FFFF, 0x7FFFFFFF, 0x80000000, ~0u});
}

/// What to write at a place that holds `old`.
std::string Replacement(std::span<const char> bytes, char old, Dice& dice) {
  const size_t run = 1 + dice.Below(kLongestRun);
  switch (dice.Below(7)) {
    case 0:
      return {static_cast<char>(old ^ (1 << dice.Below(8)))};
    case 1:
      return {static_cast<char>(old + dice.OneOf({-1, 1}))};
    case 2:
      return {static_cast<char>(dice.Any())};
    case 3:
      return std::string(run, dice.OneOf({'\0', '\xFF', '9', ' '}));
    case 4:
      return std::string(std::string_view(bytes.data(), bytes.size()), Place(bytes, dice), run);
    default:
      const uint32_t number = AwkwardNumber(dice);
      return std::string(BytesOf(number).substr(0, dice.OneOf({1, 2, 4})));
  }
}

}  // namespace

void Scribble(std::span<char> bytes, Dice& dice) {
  for (int left = dice.OneOf({1, 1, 2, 4, 16}); left > 0; --left) {
    const std::span<char> rest = bytes.subspan(Place(bytes, dice));
    Replacement(bytes, rest.front(), dice).copy(rest.data(), rest.size());
  }
}

void Damage(std::string& bytes, Dice& dice) {
  if (dice.OneIn(6)) return bytes.resize(Place(bytes, dice));
  for (const std::string sound = bytes; bytes == sound;) Scribble(bytes, dice);
}

void PutSpecialFile(const std::string& path, Stand stand) {
  namespace fs = std::filesystem;
  std::error_code error;
  switch (stand) {
    case Stand::kPipe:
      fs::remove(path, error);
      if (::mkfifo(path.c_str(), 0600) != 0) error = std::make_error_code(std::errc(errno));
      break;
    case Stand::kEndlessDevice:
      fs::remove(path, error);
      fs::create_symlink("/dev/zero", path, error);
      break;
    case Stand::kHugeFile:
      fs::resize_file(path, std::max<uintmax_t>(kHugeSize, fs::file_size(path)), error);
      break;
  }
  if (error) throw std::runtime_error("cannot put a special file at " + path);
}

}  // namespace vrk::damage
