/*
 * Holds the fixed table that ranks partial matches, and the two lookups into it.
 * RankPartialMatches walks the rows, asks each for its Position and searches only those that have
 * one. StartFromAllKinds goes the other way: FindEtapRow turns the query's card kinds into a row
 * index, which is marked fruitless when nothing matches them together. Both sides share that
 * index, so it must mean the same row throughout.
 */
#include "query/etap_table.h"

#include <algorithm>

namespace vrk {
namespace {

// Places count from 1, so -1 cannot be mistaken for one.
constexpr int8_t no = -1;
constexpr int kMostCardKinds = 4;

}  // namespace

// clang-format off
constexpr std::array<EtapRow, kEtapRows> EtapTable = {{
    //                       card kinds:  4   4   3   3   2   2   1   1
    //                             text:  -   +   -   +   -   +   -   +
    {kActType | kDate | kNumber,        { 1,  4, no, no, no, no, no, no}},
    {kActType | kIssuer | kDate,        { 4,  5, no, no, no, no, no, no}},
    {kActType | kIssuer | kNumber,      { 8, 14, no, 13, no, no, no, no}},
    {kIssuer | kDate | kNumber,         { 2,  3, no, no, no, no, no, no}},
    {kActType | kIssuer,                {no, no, no, no, no, no, no, no}},
    {kDate | kNumber,                   { 3,  6,  1,  3, no,  3, no, no}},
    {kActType | kDate,                  { 5,  8,  2,  5, no, 11, no, no}},
    {kActType | kNumber,                {10, 15,  6, 15, no, 14, no, no}},
    {kIssuer | kDate,                   { 6,  7,  3,  4, no,  6, no, no}},
    {kIssuer | kNumber,                 { 9, 16,  5, 14, no,  9, no, no}},
    {kDate,                             { 7,  9,  4,  6,  1, 10,  1,  1}},
    {kActType,                          {no, no, no, no,  4, no,  4, no}},
    {kDate | kTextWords,                {no,  2, no,  2, no,  2, no, no}},
    {kDate | kTitleWords,               {no,  1, no,  1, no,  1, no, no}},
    {kIssuer | kNumber | kTextWords,    {no, 11, no,  8, no, no, no, no}},
    {kIssuer | kNumber | kTitleWords,   {no, 10, no,  7, no, no, no, no}},
    {kTitleWords,                       {no, 18, no, 21, no, 16, no,  3}},
    {kNumber,                           {11, 17,  7, 18,  2, 15,  2,  2}},
    {kIssuer,                           {no, no, no, no,  3, no,  3, no}},
    {kActType | kIssuer | kTextWords,   {no, no, no, 10, no, no, no, no}},
    {kActType | kIssuer | kTitleWords,  {no, no, no,  9, no, no, no, no}},
    {kNumber | kTextWords,              {no, no, no, 17, no,  5, no, no}},
    {kNumber | kTitleWords,             {no, no, no, 16, no,  4, no, no}},
    {kIssuer | kTextWords,              {no, 13, no, 12, no,  8, no, no}},
    {kIssuer | kTitleWords,             {no, 12, no, 11, no,  7, no, no}},
    {kActType | kTextWords,             {no, no, no, 20, no, 13, no, no}},
    {kActType | kTitleWords,            {no, no, no, 19, no, 12, no, no}},
    {kCardKinds,                        {no, no, no, no, no, no, no, no}},
    {kTextWords,                        {no, no, no, no, no, no, no,  4}},
    {kCardKinds | kTextWords,           {no, no, no, no, no, no, no, no}},
}};
// clang-format on

std::optional<size_t> EtapRow::Position(int card_count, bool text_present) const {
  // The bounds keep the index below inside the eight cells: a count of 0 would give 8 or 9, and 5
  // a negative number.
  if (card_count < 1 || card_count > kMostCardKinds) return std::nullopt;
  // Columns run from four card kinds down to one, in pairs without and with text. Two kinds with
  // text give 2 * (4 - 2) + 1 = 5, which for the kDate row holds 10.
  const int8_t position = positions[2 * (kMostCardKinds - card_count) + text_present];
  if (position == no) return std::nullopt;
  return position;
}

// The key must equal the whole mask; a row for some of its kinds does not count. A row is found
// even if all its positions are -1, as with kActType | kIssuer.
std::optional<size_t> FindEtapRow(KindMask key) {
  const auto row = std::ranges::find(EtapTable, key, &EtapRow::key);
  if (row == EtapTable.end()) return std::nullopt;
  return row - EtapTable.begin();
}

}  // namespace vrk
