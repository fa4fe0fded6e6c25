// Which dictionary forms of an index may stand at one place, as the index was written.
#pragma once

#include <xapian.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/alphabet.h"
#include "companions/sssind40/terms.h"
#include "platform/key_table.h"

namespace vrk::sssind {

inline constexpr std::string_view kSharedPlacesExtension = ".ti4";

/// A place holds the forms of the word written there, and of each word that it is a part of. Two
/// forms meet when one place may hold both: a written word has them both, or a part of one word is
/// another. The file lists, for each form that meets another, the places that it shares, by
/// number; two forms that meet have a number in common, and a few that do not may have one too. It
/// belongs to one database, which it names by its size and checksum, and only saves time: one that
/// is missing, damaged or written for another database is not used.
class SharedPlaces {
 public:
  /// The body of the file for the spelling terms of the index that `prefix` begins; nothing when a
  /// spelling term cannot be told apart into its form and its word, or the file would be too long.
  static std::optional<std::string> Write(const Xapian::Database& database, std::string_view prefix,
                                          const Alphabet& alphabet);

  /// The whole file: the body, bound to the database of that size and checksum.
  static std::string Bind(std::string_view body, uint64_t database_size, uint32_t checksum);

  /// Nothing when the bytes are not a sound file for that database.
  static std::shared_ptr<const SharedPlaces> Read(std::string bytes, uint64_t database_size,
                                                  uint32_t checksum);

  /// Reads the file at `path`; nothing when it is missing or not to be used.
  static std::shared_ptr<const SharedPlaces> Load(std::string_view path, uint64_t database_size,
                                                  uint32_t checksum);

  /// Whether one place may fill two of the slots; nothing when a slot holds anything but forms,
  /// since a written word or a mark reaches places that the file does not list.
  std::optional<bool> Compete(std::span<const Slot> slots) const;

 private:
  explicit SharedPlaces(std::string bytes) : bytes_(std::move(bytes)) {}

  bool Parse();

  /// The shared places of a form, ascending; none for a form that meets no other.
  std::span<const uint32_t> PlacesOf(std::string_view form) const;

  std::string bytes_;
  std::vector<std::string_view> forms_;  ///< ascending, into bytes_
  std::vector<uint32_t> starts_;         ///< of each form's places in places_, and one past
  std::vector<uint32_t> places_;
  /// A form of a query is looked up once for each search, most often in vain: a hash finds its
  /// line, or that it has none, in a slot or two, where halving the forms misses the cache often.
  KeyTable lines_of_forms_;
};

}  // namespace vrk::sssind
