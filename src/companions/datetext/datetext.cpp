// The entries of DateText2 and DateText4: XML through an XSLT 1.0 stylesheet into a file.
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>

#include "companions/datetext/confinement.h"
#include "companions/datetext/xml.h"
#include "platform/file_system.h"
#include "platform/module.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk::datetext {
namespace {

enum Answer : int32_t {
  kDone = 0,
  kFailed = 1,
};

using Stylesheet = Owned<xsltStylesheet, xsltFreeStylesheet>;

/// The encoding of a Windows code page number; nothing for one that cannot be written.
std::optional<std::string> EncodingOf(std::string_view code_page) {
  const std::string name = code_page == "65001" ? "UTF-8" : Concat("windows-", code_page);
  const Owned<xmlCharEncodingHandler, xmlCharEncCloseFunc> encoder(
      xmlFindCharEncodingHandler(name.c_str()));
  return encoder ? std::optional(name) : std::nullopt;
}

/// The stylesheet writes `encoding`, whichever one it asks for itself.
Stylesheet Compile(std::string_view text, const std::string& encoding) {
  XmlDocument source = ParseXml(text);
  Stylesheet stylesheet(source ? xsltParseStylesheetDoc(source.get()) : nullptr);
  if (!stylesheet) return nullptr;
  std::ignore = source.release();  // the stylesheet frees it from here on
  xmlFree(std::exchange(stylesheet->encoding, xmlCharStrdup(encoding.c_str())));
  return stylesheet;
}

std::optional<std::string> Apply(xsltStylesheet& stylesheet, xmlDoc& document) {
  const XmlDocument result(xsltApplyStylesheet(&stylesheet, &document, nullptr));
  xmlChar* bytes = nullptr;
  int size = 0;
  if (!result || xsltSaveResultToString(&bytes, &size, result.get(), &stylesheet) != 0) {
    return std::nullopt;
  }
  const std::unique_ptr<xmlChar, xmlFreeFunc> owner(bytes, xmlFree);
  return std::string(bytes, bytes + size);
}

std::optional<std::string> Render(std::string_view xml_path, std::string_view stylesheet_text,
                                  std::string_view code_page) {
  const Confinement confinement;
  const std::optional<std::string> encoding = EncodingOf(code_page);
  const XmlDocument document = ParseXml(ReadWholeFile(xml_path, kWholeTextLimit).value_or(""));
  if (!encoding || !document) return std::nullopt;
  const Stylesheet stylesheet = Compile(stylesheet_text, *encoding);
  return stylesheet ? Apply(*stylesheet, *document) : std::nullopt;
}

}  // namespace

/// Writes the output file, or leaves it alone and answers kFailed. Characters that the code page
/// lacks become character references.
VRK_COMPANION_API int32_t Transform(const char* xml_path, const char* stylesheet,
                                    const char* output_path, const char* code_page) try {
  const std::optional<std::string> page = Render(xml_path, stylesheet, code_page);
  return page && ReplaceWholeFile(output_path, *page) ? kDone : kFailed;
} catch (...) {
  return kFailed;
}

VRK_COMPANION_API int32_t checkWellFormedXml(const char* xml) try {
  const Confinement confinement;
  return ParseXml(xml) ? kDone : kFailed;
} catch (...) {
  return kFailed;
}

}  // namespace vrk::datetext
