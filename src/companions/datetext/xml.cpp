/*
 * Parses XML text in memory into a libxml2 tree, with one SAX callback replaced to filter entity
 * declarations. The callback must be set after the context is created and before reading starts.
 */
#include "companions/datetext/xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <utility>

namespace vrk::datetext {
namespace {

/// Leaves external entities undeclared, so that no reference can lead to them.
void DeclareInternalEntity(void* parser, const xmlChar* name, int type, const xmlChar* public_id,
                           const xmlChar* system_id, xmlChar* content) {
  // Declarations of any other type are dropped here; these two go on to libxml2's usual handler.
  if (type == XML_INTERNAL_GENERAL_ENTITY || type == XML_INTERNAL_PARAMETER_ENTITY) {
    xmlSAX2EntityDecl(parser, name, type, public_id, system_id, content);
  }
}

}  // namespace

XmlDocument ParseXml(std::string_view text) {
  constexpr int kOptions = XML_PARSE_NOENT | XML_PARSE_NOCDATA | XML_PARSE_NONET;
  xmlInitParser();
  const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
  // The parser takes its length as an int, so a text above 2147483647 bytes gives null instead of
  // a truncated length.
  if (!parser || !std::in_range<int>(text.size())) return nullptr;
  parser->sax->entityDecl = DeclareInternalEntity;
  return XmlDocument(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()),
                                       nullptr, nullptr, kOptions));
}

}  // namespace vrk::datetext
