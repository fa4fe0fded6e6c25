// The genders and numbers in which words agree, and how a reading's tags name a noun's gender.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace vrk::language {

enum class Agreement { kMasculine, kFeminine, kNeuter, kPlural };

/// The gender of a noun that a reading names by its tags, as "<n><f>"; none for another reading.
inline std::optional<Agreement> NounGenderIn(std::string_view tags) {
  constexpr std::pair<std::string_view, Agreement> kGenders[] = {{"<n><m>", Agreement::kMasculine},
                                                                 {"<n><f>", Agreement::kFeminine},
                                                                 {"<n><nt>", Agreement::kNeuter}};
  for (const auto& [tag, gender] : kGenders) {
    if (tags.find(tag) != tags.npos) return gender;
  }
  return std::nullopt;
}

}  // namespace vrk::language
