// Which full-text index serves a field of a database, and the indexes that are kept open.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/db_npa_n.h"
#include "engine/field_table.h"
#include "engine/result.h"
#include "fulltext/server_link.h"
#include "fulltext/text_engine.h"

namespace vrk {

inline constexpr std::string_view kTextField = "Text";
inline constexpr std::string_view kAdditionalTextField = "Text_Dop";
inline constexpr std::string_view kTitleField = "Code_akt";

/// The field of the field table that a field of a text query stands for.
constexpr std::string_view TableFieldOf(std::string_view field) {
  return field == kAdditionalTextField ? kTextField : field;
}

/// What a search answers when the field's index is missing, damaged or out of reach.
constexpr Code MissingIndexCode(std::string_view field) {
  return TableFieldOf(field) == kTextField ? VRK_TEXT_INDEX_MISSING : VRK_INDEX_MISSING;
}

/// An index for the typed words of a field, and where it came from.
struct FieldTextIndex {
  TextIndex index;
  bool from_server = false;
};

/// Holds at most one index for each field of each database. Both ways of opening answer the one
/// that is kept, whichever of them opened it, unless a server does not answer, and neither keeps
/// what it opens.
class TextIndexes {
 public:
  /// Follows `config`, which must outlive it, as it changes. A wait for the server ends when
  /// `cancel` is set.
  TextIndexes(const IndexConfig& config, const CancelFlag& cancel)
      : config_(config), server_(cancel) {}

  /// The index for text queries, from the local files.
  TextIndex OpenQueryIndex(const Db_NPA& database, std::string_view field) const;

  /// The index for typed words, from the server when there is one and otherwise from the files.
  TextIndex OpenFieldTextIndex(const Db_NPA& database, const IndexedField& field) {
    return OpenFieldTextIndexOf(database, field).index;
  }
  FieldTextIndex OpenFieldTextIndexOf(const Db_NPA& database, const IndexedField& field);

  /// The server's index of `field` failed while it answered: the server rests as a silent one
  /// does, and the local index stands in.
  TextIndex StandIn(const Db_NPA& database, const IndexedField& field);

  TextIndex Kept(const Db_NPA& database, std::string_view field) const;

  void Keep(const Db_NPA& database, std::string_view field, TextIndex index);

  void Release(const Db_NPA& database, std::string_view field) { Keep(database, field, {}); }
  void Release(const Db_NPA& database) { kept_.erase(database.paths().base); }
  void ReleaseAll() { kept_.clear(); }

  /// Ends the threads that the way to the server keeps. Nothing that a server opened may be kept.
  void EndServerLinks() { server_.EndRelays(); }

 private:
  TextIndex OpenLocal(const Db_NPA& database, std::string_view suffix) const;

  /// The server of the configuration, when there is one.
  std::optional<ServerChoice> Server() const;

  const IndexConfig& config_;
  ServerLink server_;
  std::map<std::string, std::map<std::string, TextIndex, std::less<>>> kept_;  ///< by base path
};

}  // namespace vrk
