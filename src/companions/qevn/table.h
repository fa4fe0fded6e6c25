// One table of a reference book; see docs/formats/reference-book.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sqlite/sqlite.h"
#include "vrk_bd.h"

namespace vrk::qevn {

/// Thrown for a request that a book cannot answer; the host receives the code.
struct Refusal {
  int32_t code;
};

using Codes = std::vector<uint32_t>;

/// A view that must not outlive its book. A record or field that the table lacks is refused with
/// VRK_BAD_RECORD. Lists of records are in the order of their codes.
class Table {
 public:
  Table(const sqlite::Database& book, int64_t id) : book_(book), id_(id) {}

  uint32_t FieldCount() const;
  std::string FieldName(uint32_t field) const;
  VrkReferenceField FieldInfo(uint32_t field) const;

  Codes Records() const;
  std::vector<std::string> Values(uint32_t code, uint32_t field) const;

  /// The records with a value in `field` that holds `part`, in any letter case.
  Codes Search(uint32_t field, std::string_view part) const;

  /// The first record with exactly that value in `field`.
  uint32_t Find(uint32_t field, std::string_view value) const;

  /// The tree of records, whose top lies under VRK_NO_CODE.
  Codes Children(int32_t parent) const;
  int32_t Parent(uint32_t code) const;

  /// The field that holds the rubrics' numbers.
  uint32_t RubricField() const;

 private:
  sqlite::Statement FieldRow(uint32_t field) const;
  sqlite::Statement RecordRow(uint32_t code) const;

  const sqlite::Database& book_;
  int64_t id_;
};

}  // namespace vrk::qevn
