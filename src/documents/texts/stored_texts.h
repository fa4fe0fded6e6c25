// The entries that a database keeps for one document, in a ZIP archive or a component library.
#pragma once

#include <string>
#include <string_view>

#include "documents/streams.h"
#include "engine/cancel_flag.h"
#include "engine/db_npa_n.h"
#include "platform/ini_file.h"

namespace vrk {

enum class TextEntry { kText, kBinaryForm, kCalculationForm, kVersionList, kDatedText };

/// The name of a document's entry. A library keeps a binary form under the name of the text.
std::string TextEntryName(std::string_view reg_num, TextEntry entry, bool in_zip);

class StoredTexts {
 public:
  /// For the record whose card `database` has just read. Setting `cancel` ends an unpacking by
  /// arj, and then the source fails.
  StoredTexts(const Db_NPA& database, const TIniFile& main_ini, const CancelFlag& cancel);

  /// Fails for an entry that is missing or damaged. This object must outlive the source.
  ByteSource Source(TextEntry entry) const;

 private:
  std::string path_;
  std::string reg_num_;
  bool in_zip_;
  std::string password_;
  const CancelFlag& cancel_;
};

}  // namespace vrk
