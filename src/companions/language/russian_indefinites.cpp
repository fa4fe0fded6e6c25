// Belarusian indefinite pronouns in "-небудзь", in the Russian of legislation, "-либо".
#include <algorithm>

#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The Belarusian particle, and the Russian one that legislation writes for it, in the stream's
/// UTF-8.
constexpr std::string_view kParticle = "небудзь<part>";
constexpr std::string_view kRussianParticle = "либо<cnjcoo>";

/// A pronoun that the dictionaries translate as a relative one, and the Russian one that asks,
/// which the particle makes indefinite: "якой-небудзь" is "какой-либо", no "которой-нибудь".
struct Indefinite {
  std::string_view relative;
  std::string_view asking;
};
constexpr Indefinite kIndefinites[] = {{"который<prn><rel>", "какой<prn><itg>"}};

/// Whether `second` follows `first` over a hyphen alone.
bool HyphenBetween(std::string_view stream, const Unit& first, const Unit& second) {
  return stream.substr(first.end + 1, second.begin - first.end - 1) == "-";
}

/// The unit's translation with the relative pronoun that it begins with made the asking one, in
/// its letter case. The stream is in UTF-8.
std::string Asking(std::string_view inside) {
  const std::string_view source = Before(inside, "/");
  std::string target = FromUtf8(inside.substr(std::min(source.size() + 1, inside.size())));
  for (const Indefinite& row : kIndefinites) {
    const std::string relative = FromUtf8(row.relative);
    if (!ToLower(target).starts_with(relative)) continue;
    std::string asking = FromUtf8(row.asking);
    if (!target.empty() && target.front() != ToLower(target.front())) {
      asking.front() = ToUpper(asking.front());
    }
    target = Concat(asking, std::string_view(target).substr(relative.size()));
  }
  return Concat(source, "/", ToUtf8(target));
}

/// The pronoun's translation in the gender of the translation of the noun after it, which may
/// differ from the Belarusian one: "якая-небудзь умова" is "какое-либо условие".
std::string InGenderOf(std::string inside, std::string_view noun) {
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  const std::string_view target = noun.substr(std::min(Before(noun, "/").size() + 1, noun.size()));
  if (!IsNounReading(Before(noun, "/")) || !Contains(target, "<sg>")) return inside;
  const auto gender_in = [&](std::string_view tags) -> std::string_view {
    for (const std::string_view gender : kGenders) {
      if (Contains(tags, gender)) return gender;
    }
    return {};
  };
  const size_t slash = Before(inside, "/").size();
  const std::string_view own = gender_in(std::string_view(inside).substr(slash));
  const std::string_view wanted = gender_in(target);
  if (own.empty() || wanted.empty() || own == wanted) return inside;
  std::string rendering = inside.substr(slash);
  ReplaceFirst(rendering, own, wanted);
  return Concat(inside.substr(0, slash), rendering);
}

}  // namespace

std::string WithIndefinitesOfEither(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 0; at + 1 < units.size(); ++at) {
    const std::string_view next = units[at + 1].Inside(stream);
    if (!Before(next, "/").starts_with(kParticle) ||
        !HyphenBetween(stream, units[at], units[at + 1])) {
      continue;
    }
    std::string pronoun = Asking(units[at].Inside(stream));
    if (at + 2 < units.size() && NextToEachOther(stream, units[at + 1], units[at + 2])) {
      pronoun = InGenderOf(std::move(pronoun), units[at + 2].Inside(stream));
    }
    result.Replace(units[at], pronoun);
    result.Replace(units[at + 1], Concat(Before(next, "/"), "/", kRussianParticle));
    ++at;
  }
  return result.Whole();
}

}  // namespace vrk::language
