#include "search/fields/word_pattern.h"

#include "platform/text.h"

namespace vrk {

WordPattern::WordPattern(std::string_view word, Occurrences occurrences)
    : prefix_(Before(word, "*")), exact_(prefix_ == word), occurrences_(occurrences) {
  if (exact_) return;
  const size_t last_star = word.rfind('*');
  fragments_ = Split(word.substr(prefix_.size(), last_star - prefix_.size()), "*");
  suffix_ = word.substr(last_star + 1);
}

bool WordPattern::IsCandidate(std::string_view key) const {
  return exact_ ? key == prefix_ : key.starts_with(prefix_);
}

bool WordPattern::Fits(std::string_view key) const {
  std::string_view rest = key.substr(prefix_.size());
  for (const std::string_view fragment : fragments_) {
    const size_t at = rest.find(fragment);
    if (at == std::string_view::npos) return false;
    rest.remove_prefix(at + fragment.size());
  }
  return suffix_.empty() || EndsWithSuffix(rest);
}

bool WordPattern::EndsWithSuffix(std::string_view rest) const {
  if (occurrences_ == Occurrences::kOverlapping) return rest.ends_with(suffix_);
  for (size_t at; (at = rest.find(suffix_)) != std::string_view::npos;) {
    rest.remove_prefix(at + suffix_.size());
    if (rest.empty()) return true;
  }
  return false;
}

}  // namespace vrk
