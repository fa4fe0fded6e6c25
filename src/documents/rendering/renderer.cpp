/*
 * Renders a document's XML to an HTML page through a stylesheet and the transform library, and
 * passes HTML pages to the translator in the language library. TranslateXml chains the two: it
 * renders to a page in the document's folder, hands that to TranslateHtml and removes it. The
 * stylesheet comes from its plain file or, failing that, from the cache, which must have been
 * loaded before.
 */
#include "documents/rendering/renderer.h"

#include <algorithm>

#include "documents/stylesheets/crx_format.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr char kCodePage[] = "1251";

/// The HTML translator may rely on this much room in the buffer that names its page.
constexpr size_t kPathBufferSize = 512;

using HtmlTrans = int32_t(void* window, const char* folder, char* path, int32_t direction);

}  // namespace

std::string ReadTextFile(std::string_view path) {
  const std::string bytes = ReadWholeFile(path, kStylesheetLimit).value_or("");
  return std::string(FieldText(bytes));
}

Code Renderer::TranslateHtml(std::string_view path, int32_t direction) {
  const Module* const library = languages_.LoadHtmlTransDll();
  auto* const translate = library ? library->Find<HtmlTrans>("_HTMLTrans") : nullptr;
  const std::string folder = LinguisticFolder(engine_.root_folder);
  std::string buffer(path);
  // The translator gets a writable copy of the path, filled up with zeros to at least 512 bytes. A
  // longer path keeps its full length.
  buffer.resize(std::max(buffer.size(), kPathBufferSize));
  if (translate && translate(nullptr, folder.c_str(), buffer.data(), direction) == 0) return VRK_OK;
  ShowMessage("Ошибка работы с htmltrans.dll"_cp);
  return VRK_TRANSLATION_FAILED;
}

Code Renderer::TranslateXml(std::string_view path, int32_t direction) {
  const std::string xml_path = FullPath(path);
  const std::string page_path = WithExtension(xml_path, "_xsl.htm");
  // A page left by an earlier run would pass the check for the file in Render even if nothing had
  // been written.
  RemoveFile(page_path);
  Code code = Render(xml_path, page_path);
  if (code == VRK_OK) {
    // TranslateHtml shows its own message, so only a failed rendering is reported here.
    code = TranslateHtml(page_path, direction);
  } else {
    ShowMessage("Текст в формате xml не может быть переведен"_cp);
  }
  RemoveFile(page_path);
  return code;
}

Code Renderer::Render(const std::string& xml_path, const std::string& page_path) {
  if (const Code code = transforms.Choose(TRegistry::Open()); code != VRK_OK) return code;
  const std::string stylesheet = ReadStylesheet();
  if (stylesheet.empty()) return VRK_TRANSLATION_FAILED;
  const Code code = transforms.CallXSLTTransform(xml_path.c_str(), stylesheet.c_str(),
                                                 page_path.c_str(), kCodePage);
  // Without a page, even a success code from the library becomes a failure; with one, the
  // library's code passes through as it is.
  return FileExists(page_path) ? code : VRK_TRANSLATION_FAILED;
}

std::string Renderer::ReadStylesheet() const {
  const std::string path = Concat(engine_.root_folder, kStylesheetPath);
  if (FileExists(path)) return ReadTextFile(path);
  const std::string* const cached = stylesheets.Find(FileNameOf(path));
  // Cached texts are filed under their .xslt names, so the plain file's name finds them. The text
  // counts only while the .crx file still stands in the stylesheet's folder.
  return cached && FileExists(WithExtension(path, kCrxExtension)) ? *cached : "";
}

}  // namespace vrk
