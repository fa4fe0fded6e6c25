/*
 * Prints each document as a citation with its classification, and below it the acts that amend or
 * repeal it. ListDocuments uses up a card before it calls ListChanges, because that reads further
 * cards through the same engine and a card is valid only until the next read. Texts come from the
 * engine's fields and from the reference book, and are joined as UTF-8.
 */
#include "listing.h"

#include <algorithm>
#include <type_traits>

#include "encoding.h"
#include "links.h"

namespace host {
namespace {

constexpr size_t kDateWidth = 10;
constexpr size_t kNumberWidth = 7;

/// Letters are counted where each is one byte.
std::string Padded(const std::string& utf8, size_t width) {
  // The `min` keeps the subtraction from wrapping: a text of 12 letters in a width of 10 gets no
  // spaces instead of a huge number of them.
  return utf8 + std::string(width - std::min(width, ToEngine(utf8).size()), ' ');
}

std::string RubricNumber(const VrkCard& card, size_t index) {
  std::string number;
  // A zero ends the levels, so 3, 12, 0 becomes "3.12"; a row without a zero ends at its extent.
  for (size_t i = 0; i < std::extent_v<decltype(card.Idx_ryb), 1> && card.Idx_ryb[index][i] != 0;
       ++i) {
    number += (i == 0 ? "" : ".") + std::to_string(card.Idx_ryb[index][i]);
  }
  return number;
}

std::string Classification(const ReferenceBook& book, const VrkCard& card) {
  std::string text = book.NameOf("Vid_akt", card.Vid_akt);
  for (size_t i = 0; i < std::extent_v<decltype(card.Org_pr)> && card.Org_pr[i] != 0; ++i) {
    // A semicolon opens each group and commas part its members: "type; body, body; rubric,
    // rubric".
    text += (i == 0 ? "; " : ", ") + book.NameOf("Org_pr", card.Org_pr[i]);
  }
  for (size_t i = 0; i < std::extent_v<decltype(card.Idx_ryb)> && card.Idx_ryb[i][0] != 0; ++i) {
    text += (i == 0 ? "; " : ", ") + book.NameOfRubric(RubricNumber(card, i));
  }
  return text;
}

std::string Citation(const VrkCard& card) {
  std::string date = FromField(card.D_pr[0]);
  std::ranges::replace(date, '/', '.');
  return Padded(date, kDateWidth) + "  № " + Padded(FromField(card.Num_pr[0]), kNumberWidth) + ' ' +
         FromField(card.Code_akt);
}

void ListChanges(Engine& engine, ENRec document, std::ostream& out) {
  // Both labels are 11 characters long, so the citations after them line up.
  for (const auto& [type, label] :
       {std::pair(VRK_LINK_AMENDS, "amended by "), std::pair(VRK_LINK_REPEALS, "repealed by")}) {
    // LinkingDocuments answers a vector of its own, so the cards read inside the loop do not
    // disturb the list being walked.
    for (const ENRec later : LinkingDocuments(engine, document, type)) {
      out << "    " << label << ' ' << Citation(engine.ReadCard(later)) << '\n';
    }
  }
}

}  // namespace

void ListDocuments(Engine& engine, const ReferenceBook& book, std::span<const ENRec> documents,
                   std::ostream& out) {
  for (const ENRec document : documents) {
    const VrkCard& card = engine.ReadCard(document);
    out << Citation(card) << "  [" << Classification(book, card) << "]\n";
    ListChanges(engine, document, out);
  }
}

}  // namespace host
