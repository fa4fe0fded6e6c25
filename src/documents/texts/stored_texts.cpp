#include "documents/texts/stored_texts.h"

#include "documents/archives/vrk_zip.h"
#include "documents/libraries/component_library.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {

std::string TextEntryName(std::string_view reg_num, TextEntry entry, bool in_zip) {
  switch (entry) {
    case TextEntry::kBinaryForm:
      return Concat(reg_num, in_zip ? ".bi" : "");
    case TextEntry::kCalculationForm:
      return Concat(reg_num, ".bc");
    case TextEntry::kVersionList:
      return Concat(reg_num, ".sdt");
    case TextEntry::kDatedText:
      return Concat(reg_num, ".ks");
    case TextEntry::kText:
      break;
  }
  return std::string(FileNameOf(reg_num));
}

StoredTexts::StoredTexts(const Db_NPA& database, const TIniFile& main_ini, const CancelFlag& cancel)
    : path_(database.GetTextName(database.current_record())),
      reg_num_(CopyRegNum(database.card())),
      in_zip_(database.bank().texts_in_zip == 1),
      password_(main_ini.ReadString("KEYS", "ArchivePassword")),
      cancel_(cancel) {}

ByteSource StoredTexts::Source(TextEntry entry) const {
  return [this, name = TextEntryName(reg_num_, entry, in_zip_)](const ByteSink& sink) {
    if (name.empty() || !FileExists(path_)) return false;
    return in_zip_ ? ExtrFileFromZip(path_, name, password_, sink)
                   : LibExtractFile(path_, name, sink, {.cancel = &cancel_}) == VRK_OK;
  };
}

}  // namespace vrk
