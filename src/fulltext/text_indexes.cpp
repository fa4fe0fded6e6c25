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

TextIndex TextIndexes::OpenFieldTextIndex(const Db_NPA& database, const IndexedField& field) {
  const std::optional<std::string> server = GetTextServerAddress(config_);
  TextIndex index = Kept(database, field.name);
  if (index && server && !server_.Answers(*server)) {
    // The kept index may be the server's, which has stopped answering since it was opened: asking
    // it would wait for the library's own limits, which StopP does not end. It stays kept for the
    // word dictionary, and serves again once the server answers.
    index = {};
  } else if (!index && server) {
    index = server_.Open(*server, Concat(field.name, std::to_string(database.number())));
  }
  return index ? index : OpenLocal(database, field.extension.substr(1));
}

TextIndex TextIndexes::Kept(const Db_NPA& database, std::string_view field) const {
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
