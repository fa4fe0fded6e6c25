// Lists of words in dictionary order, and their files.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/write_lock.h"

namespace vrk {

/// The abbreviation lists and the multi-form lists hold some thousands of lines. A file of tens of
/// megabytes is no such list, and reading it whole would hold a search up for seconds.
inline constexpr uint64_t kWordListLimit = 16 << 20;

/// Holds each text once, letter case disregarded, as it was first added.
class SortedList {
 public:
  /// One text a line, each followed by CR LF.
  bool Save(std::string_view path) const;
  bool Save(WriteLock& file) const;

  void Add(std::string_view text) { texts_.emplace(text); }
  void Remove(const std::string& text) { texts_.erase(text); }
  bool Has(const std::string& text) const { return texts_.contains(text); }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const std::string& text : texts_) visit(text);
  }

  /// The first text that begins with exactly `prefix`; null when there is none.
  const std::string* FindByPrefix(const std::string& prefix) const;

 private:
  struct Order {
    bool operator()(std::string_view a, std::string_view b) const { return Collate(a, b) < 0; }
  };

  std::set<std::string, Order> texts_;
};

/// The words that had several dictionary forms, by how many.
class MultiFormLists {
 public:
  /// `forms` are joined by "|". A single form is not kept.
  void Add(std::string_view forms);

  /// Replaces the four files in the current folder, and answers whether all were written.
  bool Save() const;

 private:
  static constexpr std::array kFiles = {"canon_2.txt", "canon_3.txt", "canon_4.txt",
                                        "canon_many.txt"};

  std::array<SortedList, kFiles.size()> lists_;
};

}  // namespace vrk
