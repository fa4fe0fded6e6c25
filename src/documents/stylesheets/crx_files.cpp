/*
 * Carries whole files through the .crx buffer functions: reads the input up to the stylesheet
 * limit, converts it in memory and replaces the output. The key depends on the start of a file
 * name, so the name passed for decryption must begin like the one used for encryption.
 */
#include "documents/stylesheets/crx_files.h"

#include "documents/stylesheets/crx_format.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk {
namespace {

std::optional<std::string> ReadDecrypted(std::string_view path, std::string_view key_path,
                                         const CipherSettings& settings) {
  const std::optional<std::string> crx = ReadWholeFile(path, kStylesheetLimit);
  return crx ? DecryptBuffer(*crx, key_path, settings) : std::nullopt;
}

/// Decrypts as if into a file of another extension, which is never written. So a name that is too
/// short to select the same key under every extension does not pass.
bool DecryptsTo(std::string_view crx_path, std::string_view path, const CipherSettings& settings) {
  // "a.xslt" is encrypted under "a.c" but read back here under "a.o", so the keys differ;
  // "ab.xslt" gives "ab." both times.
  const auto text = ReadDecrypted(crx_path, WithExtension(path, ".out"), settings);
  // An empty text does not pass, since its .crx file has no block, nor does one with a zero byte,
  // which is cut there.
  return text && text == ReadWholeFile(path, kStylesheetLimit);
}

}  // namespace

bool EncryptFile(std::string_view path, const CipherSettings& settings) {
  // The output path would be the input's own, and the encrypted text would replace its source.
  if (IsCrxName(path)) return false;
  const std::optional<std::string> text = ReadWholeFile(path, kStylesheetLimit);
  const std::string crx_path = WithExtension(path, kCrxExtension);
  return text && ReplaceWholeFile(crx_path, EncryptBuffer(*text, crx_path, settings)) &&
         CopyFileTime(path, crx_path);
}

bool EncryptAndVerify(std::string_view path, const CipherSettings& settings) {
  if (!EncryptFile(path, settings)) return false;
  const std::string crx_path = WithExtension(path, kCrxExtension);
  if (DecryptsTo(crx_path, path, settings)) return true;
  RemoveFile(crx_path);
  return false;
}

bool DecryptToFile(std::string_view path, const CipherSettings& settings) {
  std::string output = WithExtension(path, kStylesheetExtension);
  const std::optional<std::string> text = ReadDecrypted(path, output, settings);
  // This comes after the decryption, so the key is still that of the .xslt name.
  if (EqualsIgnoringCase(output, path)) output = WithExtension(path, ".decry");
  return text && ReplaceWholeFile(output, *text);
}

}  // namespace vrk
