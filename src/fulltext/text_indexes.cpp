/*
 * Finds the index for a field, first among those kept open, then on the configured server or in
 * the local files. Text queries go straight from the kept index to the local files; typed words
 * try the server in between. Nothing opened here enters kept_ by itself: a caller passes it to
 * Keep, and both ways of opening then find it through Kept. The server setting is read from the
 * configuration on each call, so a change takes effect at the next one.
 */
#include "fulltext/text_indexes.h"

#include "engine/field_index.h"
#include "platform/text.h"

namespace vrk {

TextIndex TextIndexes::OpenQueryIndex(const Db_NPA& database, std::string_view field) const {
  if (TextIndex kept = Kept(database, field)) return kept;
  if (field == kTextField) return OpenLocal(database, "tcf");
  if (field == kAdditionalTextField) return OpenLocal(database, "tcfdop");
  if (field == kTitleField) return OpenLocal(database, "6cf");
  return {};
}

FieldTextIndex TextIndexes::OpenFieldTextIndexOf(const Db_NPA& database,
                                                 const IndexedField& field) {
  const std::optional<ServerChoice> server = Server();
  TextIndex index = Kept(database, field.name);
  if (index && server && !server_.Answers(*server)) {
    // The kept index may be the server's, which has stopped answering since it was opened: asking
    // it would cost a wait. It stays kept for the word dictionary, and serves again once the
    // server answers.
    index = {};
  } else if (!index && server) {
    // The server knows an index by field name and database number joined, so "Text" of database 3
    // is asked for as "Text3".
    index = server_.Open(*server, Concat(field.name, std::to_string(database.number())));
  }
  if (index) return {.index = std::move(index), .from_server = server.has_value()};
  // The extension is passed on without its first character, so it must not be empty.
  return {.index = OpenLocal(database, field.extension.substr(1))};
}

TextIndex TextIndexes::StandIn(const Db_NPA& database, const IndexedField& field) {
  if (const std::optional<ServerChoice> server = Server()) server_.Failed(server->address);
  return OpenLocal(database, field.extension.substr(1));
}

std::optional<ServerChoice> TextIndexes::Server() const {
  const std::optional<std::string> address = GetTextServerAddress(config_);
  if (!address) return std::nullopt;
  return ServerChoice{.address = *address, .wait = config_.server_wait};
}

TextIndex TextIndexes::Kept(const Db_NPA& database, std::string_view field) const {
  // Looked up with find and not with [], so that asking adds no entry.
  const auto of_database = kept_.find(database.paths().base);
  if (of_database == kept_.end()) return {};
  const auto of_field = of_database->second.find(field);
  return of_field == of_database->second.end() ? TextIndex() : of_field->second;
}

void TextIndexes::Keep(const Db_NPA& database, std::string_view field, TextIndex index) {
  kept_[database.paths().base][std::string(field)] = std::move(index);
}

TextIndex TextIndexes::OpenLocal(const Db_NPA& database, std::string_view suffix) const {
  return OpenLocalTextIndex(TextIndexName(database.paths().base, suffix), config_.type);
}

}  // namespace vrk
