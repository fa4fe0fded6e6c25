#include "listing.h"

#include <algorithm>

#include "encoding.h"

namespace host {
namespace {

constexpr size_t kDateWidth = 10;
constexpr size_t kNumberWidth = 7;

/// Letters are counted where each is one byte.
std::string Padded(const std::string& utf8, size_t width) {
  return utf8 + std::string(width - std::min(width, ToEngine(utf8).size()), ' ');
}

}  // namespace

void ListDocuments(Engine& engine, std::span<const ENRec> documents, std::ostream& out) {
  for (const ENRec document : documents) {
    const VrkCard& card = engine.ReadCard(document);
    std::string date = FromField(card.D_pr[0]);
    std::ranges::replace(date, '/', '.');
    out << Padded(date, kDateWidth) << "  № " << Padded(FromField(card.Num_pr[0]), kNumberWidth)
        << ' ' << FromField(card.Code_akt) << '\n';
  }
}

}  // namespace host
