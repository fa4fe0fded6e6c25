/*
 * Serves the modes of GetTransCry: one decrypts a folder's .crx files into a cache, one hands out
 * a cached text, one empties the cache, and two convert a file on disk without touching the cache.
 * Loading must come before getting, and a second load does nothing until an unload. Cached texts
 * are filed under lower-case .xslt names, so Find takes a bare file name in any letter case.
 */
#include "documents/stylesheets/encrunit.h"

#include <algorithm>

#include "documents/stylesheets/crx_files.h"
#include "documents/stylesheets/crx_format.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk {
namespace {

constexpr std::string_view kCipherFailure = "Ошибка шифрования файла"_cp;

/// The zero bytes that follow a text which is handed out.
constexpr size_t kSpareBytes = 100;

int32_t ReportCipherFailure(std::string_view name) {
  ShowMessage(Concat(kCipherFailure, name));
  return VRK_CIPHER_FAILED;
}

}  // namespace

int32_t EncrUnit::GetTransCry(int32_t mode, std::string_view name, const CipherSettings& settings,
                              char*& out) {
  // Every call, whatever its mode, ends the life of the text handed out before, so a host must be
  // done with it by then. Only a successful get sets `out` again.
  handed_out_ = std::string();
  out = nullptr;
  switch (mode) {
    case VRK_XSLT_LOAD:
      // A load answers the number of cached texts, or 0 when a folder is loaded already.
      return loaded_ ? 0 : LoadCrxFolder(name, settings);
    case VRK_XSLT_GET:
      return HandOut(name, out);
    case VRK_XSLT_UNLOAD:
      DecryInMemory.clear();
      loaded_ = false;
      return VRK_OK;
    case VRK_XSLT_ENCRYPT:
      if (EncryptAndVerify(name, settings)) return VRK_OK;
      // The check and the mode each report the failure, so a user sees the message twice.
      ShowMessage(Concat(kCipherFailure, " ", name));
      return ReportCipherFailure(name);
    case VRK_XSLT_DECRYPT:
      return DecryptToFile(name, settings) ? VRK_OK : ReportCipherFailure(name);
    default:
      ShowMessage("Неверно задан входной режим для GetTransCry"_cp);
      return 0;
  }
}

const std::string* EncrUnit::Find(std::string_view name) const {
  const auto entry = std::ranges::find(DecryInMemory, ToLower(name), &Entry::name);
  return entry == DecryInMemory.end() ? nullptr : &entry->text;
}

int32_t EncrUnit::LoadCrxFolder(std::string_view folder, const CipherSettings& settings) {
  DecryInMemory.clear();
  for (const std::string& name : ListFolder(folder)) {
    // A full cache ends the loading without a message, and files later in the listing stay out.
    if (DecryInMemory.size() == kCacheSize) break;
    if (IsCrxName(name) && !FolderExists(JoinPath(folder, name))) {
      DecryptFileInMem(folder, name, settings);
    }
  }
  // Set even when nothing could be cached, so another attempt needs an unload first.
  loaded_ = true;
  return static_cast<int32_t>(DecryInMemory.size());
}

void EncrUnit::DecryptFileInMem(std::string_view folder, std::string_view name,
                                const CipherSettings& settings) {
  const std::string path = JoinPath(folder, name);
  const std::optional<std::string> crx = ReadWholeFile(path, kStylesheetLimit);
  // The size is looked at only after the read has failed, to give a file above the limit its own
  // message.
  if (!crx && FileSize(path) > kStylesheetLimit) {
    return ShowMessage("Ошибка выделения памяти в функции DecryptFileInMem"_cp);
  }
  if (!crx) return ShowMessage(Concat("Ошибка открытия файла"_cp, name));
  if (crx->empty()) return ShowMessage(Concat("Ошибка чтения из файла"_cp, name));
  // EncryptFile also takes its key from the .crx name, so even a one-character name selects the
  // same key here.
  std::optional<std::string> text = DecryptBuffer(*crx, name, settings);
  if (!text) return ShowMessage(Concat("Ошибка расшифровки файла "_cp, name));
  // "Page.crx" is filed as "page.xslt", the name under which the plain stylesheet would be sought.
  DecryInMemory.push_back({ToLower(WithExtension(name, kStylesheetExtension)), std::move(*text)});
}

int32_t EncrUnit::HandOut(std::string_view name, char*& out) {
  const std::string* const text = Find(name);
  // An unknown name gives 0 without a message, unlike a cached text that is empty, which is
  // reported as a failure.
  if (text == nullptr) return 0;
  if (text->empty()) {
    ShowMessage(Concat("Ошибка получения из памяти файла"_cp, name));
    return VRK_FAILED;
  }
  // A host that writes into this copy leaves the cached text unchanged. The answer leaves out the
  // spare zeros: a text of 500 bytes gets a buffer of 600 and the answer 500.
  handed_out_ = *text + std::string(kSpareBytes, '\0');
  out = handed_out_.data();
  return static_cast<int32_t>(text->size());
}

}  // namespace vrk
