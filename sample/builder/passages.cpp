/*
 * Cuts an act into the passages to be indexed. Visible text is sorted into headings and runs of
 * other lines, hidden text follows behind a break, and the character data of an XML attachment
 * comes last, behind a break of its own if the act has text. The order matters, because a break
 * works only between what was added before it and what comes after.
 */
#include "builder/passages.h"

#include <libxml/parser.h>

#include <memory>

#include "documents/texts/hidden_text.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::builder {
namespace {

using enum Passage::Kind;

/// Lines that are no headings stay together: "форма" may end one and its number begin the next.
void AddLines(std::string_view text, std::vector<Passage>& passages) {
  for (const TextLine& line : LinesOf(text)) {
    // A plain line joins the last passage only if that is text; after a heading or a break it
    // opens a new one.
    if (line.heading || passages.empty() || passages.back().kind != kText) {
      passages.push_back({line.heading ? kHeading : kText});
    }
    passages.back().text.append(line.text) += '\n';
  }
}

/// No window reaches into what is added next.
void AddBreak(std::vector<Passage>& passages) { passages.push_back({kValue}); }

bool IsText(const xmlNode& node) {
  return node.type == XML_TEXT_NODE || node.type == XML_CDATA_SECTION_NODE;
}

/// Markup inside running text, as in <p>м<sup>2</sup></p>, does not end a word. All other does.
void AddCharacterData(const xmlNode& element, std::string& utf8) {
  bool running_text = false;
  for (const xmlNode* child = element.children; child; child = child->next) {
    // Blank nodes do not count, so mere indentation between child elements does not make running
    // text.
    running_text |= IsText(*child) && !xmlIsBlankNode(child);
  }
  for (const xmlNode* child = element.children; child; child = child->next) {
    if (IsText(*child) && child->content) utf8 += reinterpret_cast<const char*>(child->content);
    if (child->type != XML_ELEMENT_NODE) continue;
    // An element without children ends the word even in running text. The example above has text
    // beside its child, so it comes out as one word, м2.
    const std::string_view border = running_text && child->children ? "" : "\n";
    utf8 += border;
    AddCharacterData(*child, utf8);
    utf8 += border;
  }
}

/// As much as can be read of it.
std::string CharacterData(std::string_view xml) {
  constexpr int kOptions =
      XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
      xmlReadMemory(xml.data(), xml.size(), nullptr, nullptr, kOptions), xmlFreeDoc);
  std::string utf8;
  // Input that yields no document leaves the pointer null, and the result is then empty.
  if (const xmlNode* root = xmlDocGetRootElement(document.get())) AddCharacterData(*root, utf8);
  return FromUtf8(utf8);
}

}  // namespace

std::vector<Passage> PassagesOfText(std::string_view text) {
  std::string visible;
  std::string hidden;
  bool is_hidden = false;
  for (const char c : WithHiddenTextMarks(text)) {
    if (c == kHiddenTextMark) {
      is_hidden = !is_hidden;
      // Line feeds part the spans, or the words at their edges would join. With * for the mark,
      // "a*b*c" leaves "ac" visible and "b" between two line feeds hidden.
      hidden += '\n';
    } else {
      (is_hidden ? hidden : visible) += c;
    }
  }
  std::vector<Passage> passages;
  AddLines(visible, passages);
  if (!hidden.empty()) AddBreak(passages);
  AddLines(hidden, passages);
  return passages;
}

std::vector<Passage> PassagesOfAct(const Act& act) {
  std::vector<Passage> passages = PassagesOfText(act.text);
  if (const auto xml = act.attachments.find(kXmlExtension); xml != act.attachments.end()) {
    if (!act.text.empty()) AddBreak(passages);
    // One text passage: headings are not looked for in the XML form.
    passages.push_back({kText, CharacterData(xml->second)});
  }
  return passages;
}

std::vector<Passage> PassagesOfField(const Act& act, std::string_view field) {
  std::vector<Passage> passages;
  for (const std::string_view value : act.Values(field)) {
    passages.push_back({kValue, std::string(value)});
  }
  return passages;
}

}  // namespace vrk::builder
