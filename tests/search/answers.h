// What the search tests share: a call's answer as one value, small databases, damaged indexes.
#pragma once

#include <string>
#include <string_view>

#include "support/installation.h"

namespace vrk::test {

/// Passes for the out-parameter of either kind, and spells what a call answered:
///
///   EXPECT_EQ(out(VrkSearchBd(&query, Numbers({0, 5}), nullptr, out)), "0:1 5:3");
///   EXPECT_EQ(out(VrkSearchBd_One(&query, nullptr, out)), "code 7");
class Answer {
 public:
  operator Schala*() {
    of_documents_ = false;
    return &numbers;
  }
  operator SchalaE*() {
    of_documents_ = true;
    return &documents;
  }

  std::string operator()(Code code) const {
    std::string text = code == VRK_OK ? "" : "code " + std::to_string(code);
    const auto add = [&](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
    if (of_documents_) {
      for (const ENRec document : ToVector(documents)) {
        add(std::to_string(document.database) + ":" + std::to_string(document.record));
      }
    } else {
      for (const uint32_t number : ToVector(numbers)) add(std::to_string(number));
    }
    return text;
  }

  Schala numbers{};
  SchalaE documents{};

 private:
  bool of_documents_ = false;
};

/// A database whose words lie in B-trees, like all its other keys.
inline builder::Database CardDb(uint16_t number, const std::vector<std::string>& acts) {
  return Db(number, acts, {.index_type = 2});
}

/// Spoils an index so that it opens, but its first page cannot be read.
inline void DamageFirstPage(std::string_view path) { PatchFile(path, 18, "\xFF\xFF"); }

/// Spoils an index so that it does not even open.
inline void DamageHeader(std::string_view path) { TruncateFile(path, 10); }

}  // namespace vrk::test
