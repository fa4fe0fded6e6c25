/*
 * Reads the installed .NET Framework versions from two registry keys. The policy key lists
 * versions as subkeys and builds as value names; the greatest of each are joined into one text,
 * whose major number decides the answer of CheckDotNetVersion. .NET 4 is looked up separately, by
 * the Install values under the setup key.
 */
#include "documents/rendering/dotnet_version.h"

#include <charconv>
#include <optional>

#include "platform/cp1251.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kPolicyKey = "Software\\Microsoft\\.NETFramework\\Policy";
constexpr std::string_view kSetupKey = "Software\\Microsoft\\NET Framework Setup\\NDP";

bool IsVersionName(std::string_view name) { return ToUpper(name.front()) == 'V'; }

/// The number of a name such as "v2.0".
std::optional<double> ParseVersionName(std::string_view name) {
  // The test on characters keeps out what from_chars would also read as a number, such as "1e5" or
  // "-1".
  if (!IsVersionName(name) || name.find_first_not_of("0123456789.", 1) != name.npos) {
    return std::nullopt;
  }
  double number = 0;
  const char* const end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + 1, end, number);
  // The whole name must be used up: for "v4.0.30319" the number ends at the second dot, so the
  // name does not count.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The first of the names that read as the greatest number; empty when none reads as one.
template <typename Parse>
std::string Greatest(const std::vector<std::string>& names, Parse parse) {
  std::string best;
  decltype(parse(best)) best_number;
  for (const std::string& name : names) {
    // An empty optional is less than any number and not greater than another empty one, so a name
    // without a number never wins, and the first of equals stays.
    if (const auto number = parse(name); number > best_number) {
      best = name;
      best_number = number;
    }
  }
  return best;
}

}  // namespace

std::string GetDotNetVersion(const TRegistry& registry) {
  const std::string name = Greatest(registry.GetKeyNames(kPolicyKey), ParseVersionName);
  if (name.empty()) return {};
  const std::string build = Greatest(registry.GetValueNames(JoinPath(kPolicyKey, name)), ParseInt);
  // Without a numeric value name, "v2.0" gives "2.0" with no dot after it.
  return Concat(name.substr(1), build.empty() ? "" : ".", build);
}

VrkDotNetVersion CheckDotNetVersion(const TRegistry& registry) {
  const std::string version = GetDotNetVersion(registry);
  if (version.empty()) return VRK_DOTNET_NONE;
  return ParseInt(Before(version, ".")) >= 2 ? VRK_DOTNET_2_OR_LATER : VRK_DOTNET_BEFORE_2;
}

bool IsDotNet4Installed(const TRegistry& registry) {
  for (const std::string& name : registry.GetKeyNames(kSetupKey)) {
    if (!IsVersionName(name) || !Contains(ToUpper(name), "V4")) continue;
    for (const std::string_view profile : {"\\Client", "\\Full"}) {
      // One profile of one matching version is enough.
      if (registry.ReadInteger(Concat(kSetupKey, "\\", name, profile), "Install") == 1) return true;
    }
  }
  return false;
}

}  // namespace vrk
