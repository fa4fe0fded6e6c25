// Random queries and sorts, against a plain look at every card.
#include <fnmatch.h>
#include <gmock/gmock.h>

#include <array>
#include <random>

#include "support/installation.h"

namespace vrk {
namespace {

using namespace test;

// The kind decides which values are made, how they are compared and what type of block they are
// written to.
enum class Kind { kCode, kDate, kWord, kRubric };

// One row ties a condition's number in the query's order to its field name on a card and to the
// place of its block in the record.
struct Subject {
  uint16_t condition;
  const char* name;
  // Counted in bytes from the start of ZAPROS1; Write adds it to the record's address, so it must
  // agree with the structure.
  size_t block_offset;
  Kind kind;
  // Zero for Reg_num, because Generate gives each card exactly one number itself.
  uint32_t most_values;
};

/// Every condition but the text, in the default order.
constexpr Subject kSubjects[] = {
    {25, "Razdel", 20914, Kind::kCode, 1},    {3, "Vid_akt", 3466, Kind::kCode, 1},
    {4, "Org_pr", 3868, Kind::kCode, 3},      {5, "D_pr", 4270, Kind::kDate, 3},
    {19, "Pr_norm", 17802, Kind::kCode, 1},   {21, "D_Podpis", 18606, Kind::kDate, 2},
    {1, "Code_akt", 50, Kind::kWord, 1},      {13, "D_vvod", 11590, Kind::kDate, 1},
    {9, "Num_pr", 7778, Kind::kWord, 2},      {10, "Idx_ryb", 9486, Kind::kRubric, 3},
    {18, "D_gos_reg", 17050, Kind::kDate, 1}, {17, "Num_gos_reg", 15448, Kind::kWord, 1},
    {14, "D_end", 12342, Kind::kDate, 1},     {15, "D_reg", 13094, Kind::kDate, 1},
    {16, "Reg_num", 13846, Kind::kWord, 0},   {20, "Country", 18204, Kind::kCode, 2},
    {11, "Term", 11188, Kind::kCode, 5},      {6, "Ist_publ", 5022, Kind::kCode, 2},
    {7, "D_publ_full", 5424, Kind::kDate, 2}, {8, "Num_publ", 6176, Kind::kWord, 2},
    {22, "D_Ratif", 19358, Kind::kDate, 2},   {23, "Mesto_podpis", 20110, Kind::kCode, 1},
    {24, "Status", 20512, Kind::kCode, 1},
};

// The name must be in the table, as the loop ends only at a match.
constexpr size_t RowOf(std::string_view name) {
  size_t row = 0;
  while (kSubjects[row].name != name) ++row;
  return row;
}

// Words and rubrics are compared by their text and leave the number at 0.
struct Value {
  std::string text;
  uint32_t number = 0;  ///< orders codes and dates
};

// What the D_end index holds for an act without an end date. The number is year * 10000 + month *
// 100 + day.
const Value kEndless = {"01/01/1800", 18000101};

// The values are indexed by row of kSubjects and keep the order in which the act received them.
struct Card {
  ENRec document;
  bool deleted;
  std::array<std::vector<Value>, std::size(kSubjects)> values;
};

// An operator below 512 is an "or" and one from 512 an "and"; an odd one negates its term.
struct Entry {
  uint16_t op, comparison;
  Value value;
};

struct Block {
  size_t row;
  uint16_t op;
  std::vector<Entry> entries;
};

// An unknown comparison, such as the 2 that MakeBlock sometimes picks, holds for no value.
bool Compares(const Value& value, uint16_t comparison, const Value& bound) {
  const uint32_t a = value.number, b = bound.number;
  return (comparison == 1 && a == b) || (comparison == 256 && a > b) ||
         (comparison == 257 && a >= b) || (comparison == 512 && a < b) ||
         (comparison == 513 && a <= b);
}

/// Evaluates terms with operators as a disjunction of conjunctions; the first is always an "and".
template <typename Term, typename Holds>
bool Combine(const std::vector<Term>& terms, Holds holds) {
  // The group starts as true, so the first term needs no special start. For operators 512, 256,
  // 513 over A, B, C the result is A or (B and not C).
  bool earlier_group = false, group = true;
  for (const Term& term : terms) {
    // The first term is recognised by its address, so callers must pass the vector itself. An "or"
    // closes the group so far and opens a new one.
    if (term.op < 512 && &term != &terms.front()) earlier_group |= std::exchange(group, true);
    group = group && holds(term) != (term.op % 2 == 1);
  }
  return earlier_group || group;
}

bool RubricMeets(const std::string& rubric, const Entry& entry) {
  const std::string& sought = entry.value.text;
  if (entry.comparison == 1) return rubric == sought;
  // Plain text prefixes are enough because every part made by MakeValue is a single digit.
  if (entry.comparison == 256 || entry.comparison == 257) return rubric.starts_with(sought);
  // The "less" comparisons stay within the same first part and go upwards: 1.2 finds 1.2 and
  // 1.2.1, but neither 1.1 nor 2.
  return entry.comparison >= 512 && rubric[0] == sought[0] && rubric >= sought;
}

bool Meets(const Card& card, const Block& block, bool first_date_only, bool codes_compare) {
  const Kind kind = kSubjects[block.row].kind;
  // All the "and" entries, and a first entry with a plain "or", must be met by one and the same
  // date. A card with dates in 1999 and 2001 does not meet "after 2000 and before 2000", though
  // each half is true of one of them.
  const auto passes_date_test = [&](const Value& date) {
    return std::ranges::all_of(block.entries, [&](const Entry& entry) {
      const bool binds = entry.op == 512 || (entry.op == 256 && &entry == &block.entries[0]);
      return !binds || Compares(date, entry.comparison, entry.value);
    });
  };
  const std::vector<Value>& values = card.values[block.row];
  return Combine(block.entries, [&](const Entry& entry) {
    // A lone star holds even for a card without a value in this field.
    return entry.value.text == "*" || std::ranges::any_of(values, [&](const Value& value) {
             // fnmatch returns 0 for a match.
             if (kind == Kind::kWord)
               return !fnmatch(entry.value.text.c_str(), value.text.c_str(), 0);
             if (kind == Kind::kRubric) return RubricMeets(value.text, entry);
             if (kind == Kind::kCode) {
               // In a query codes are tested for equality only; a term search keeps the comparison
               // it was given.
               return Compares(value, codes_compare ? entry.comparison : 1, entry.value);
             }
             // With first_date_only, comparisons other than equality look at just the first date
             // of the card.
             const bool counts = !first_date_only || entry.comparison == 1 || &value == &values[0];
             return counts && Compares(value, entry.comparison, entry.value) &&
                    passes_date_test(value);
           });
  });
}

void Write(const Block& block, ZAPROS1& query) {
  const Subject& subject = kSubjects[block.row];
  // The pointer serves only to deduce the type of the block. The address comes from the offset in
  // the table.
  const auto fill = [&]<typename Target>(Target*, auto make) {
    std::vector<EntryOf<Target>> entries;
    for (const Entry& entry : block.entries) entries.push_back(make(entry));
    Fill(*reinterpret_cast<Target*>(reinterpret_cast<char*>(&query) + subject.block_offset),
         entries, block.op);
  };
  const auto spelt = [](auto stored, auto field) {
    return [=](const Entry& entry) mutable {
      // Assigning afresh clears the text left by the entry before, which may have been longer.
      stored = {entry.op, entry.comparison};
      FillField(stored.*field, entry.value.text);
      return stored;
    };
  };
  // Words are sent in capitals while the cards hold small letters, so the search has to fold the
  // case.
  const auto word = [](const Entry& entry) { return Word(ToUpper(entry.value.text), entry.op); };
  const auto code = [](const Entry& entry) {
    return MASKA_Code{entry.op, entry.comparison, entry.value.number};
  };
  // The members only name the block's type.
  if (subject.kind == Kind::kCode) return fill(&query.Term, code);
  if (subject.kind == Kind::kDate) return fill(&query.D_pr, spelt(MASKA_Date(), &MASKA_Date::date));
  if (subject.kind == Kind::kRubric) {
    return fill(&query.Idx_ryb, spelt(MASKA_IdxRub(), &MASKA_IdxRub::rubric));
  }
  // These two conditions have a block type of their own, different from that of the other words.
  if (subject.condition == 1 || subject.condition == 9) return fill(&query.Num_pr, word);
  fill(&query.Reg_num, word);
}

class RandomCards : public testing::Test {
 protected:
  /// The indexes of the first database are three levels deep.
  RandomCards() : site_({Generate(5, 5000), Generate(0, 127)}) { EXPECT_EQ(site_.Open(), VRK_OK); }

  // The limit must not be 0. The slight bias of the remainder does no harm here.
  uint32_t Below(uint32_t limit) { return random_() % limit; }

  template <typename T>
  T OneOf(std::initializer_list<T> choices) {
    // A value listed twice is picked twice as often.
    return choices.begin()[Below(choices.size())];
  }

  std::string Letters(std::string_view alphabet) {
    std::string text(1 + Below(4), ' ');
    for (char& c : text) c = alphabet[Below(alphabet.size())];
    return text;
  }

  // Being sought makes a difference only to words, which may then contain stars.
  Value MakeValue(Kind kind, bool sought = false) {
    if (kind == Kind::kWord) return {Letters(sought ? "ab1**" : "ab1")};
    if (kind == Kind::kCode) {
      // The codes straddle one and two bytes, up to the largest 32-bit number, so a shortened or
      // wrongly ordered key would show.
      const uint32_t code = OneOf({1u, 2u, 3u, 255u, 256u, 512u, 70000u, 0xFFFFFFFFu});
      return {std::to_string(code), code};
    }
    if (kind == Kind::kDate) {
      // January and December both have 31 days, so every combination is a real date, and the ends
      // of neighbouring years meet.
      const uint32_t day = OneOf({1, 2, 31}), month = OneOf({1, 12}), year = 1999 + Below(3);
      return {Concat(ZeroPadded(day, 2), ".", ZeroPadded(month, 2), ".", std::to_string(year)),
              year * 10000 + month * 100 + day};
    }
    std::string rubric = std::to_string(1 + Below(3));
    for (uint32_t parts = Below(5); parts > 0; --parts) rubric += OneOf({".1", ".2"});
    return {rubric};
  }

  // Each card is recorded twice, in cards_ for the plain look and as an act for the builder, and
  // both must get the same values in the same order.
  builder::Database Generate(uint16_t number, uint32_t count) {
    builder::Database database = {number, {}, {.index_type = 2, .packed = false, .field_count = 1}};
    for (uint32_t record = 1; record <= count; ++record) {
      Card& card = cards_.emplace_back(Card{{number, record}, Below(10) == 0});
      // The record number at the end makes each number unique within its database.
      card.values[RowOf("Reg_num")] = {{Letters("ab") + std::to_string(record)}};
      builder::Act& act = database.acts.emplace_back().Add("Deleted", card.deleted);
      for (size_t row = 0; row < std::size(kSubjects); ++row) {
        for (uint32_t n = Below(kSubjects[row].most_values + 1); n > 0; --n) {
          card.values[row].push_back(MakeValue(kSubjects[row].kind));
        }
        if (row == RowOf("D_end") && card.values[row].empty()) card.values[row] = {kEndless};
        for (const Value& value : card.values[row]) act.Add(kSubjects[row].name, value.text);
      }
    }
    return database;
  }

  uint16_t MakeOperator() { return OneOf({256, 256, 257, 512, 512, 513}); }

  Block MakeBlock(size_t row) {
    Block block = {row, MakeOperator()};
    for (uint32_t n = 1 + Below(3); n > 0; --n) {
      const uint16_t op = MakeOperator(), comparison = OneOf({1, 256, 257, 512, 513, 513, 2});
      block.entries.push_back({op, comparison, MakeValue(kSubjects[row].kind, true)});
    }
    return block;
  }

  // The order is that of cards_, all of database 5 and then database 0, so searches must ask for
  // the databases in that order.
  template <typename Keep>
  DocumentList Select(Keep keep) {
    DocumentList documents;
    for (const Card& card : cards_) {
      if (keep(card)) documents.push_back(card.document);
    }
    return documents;
  }

  // The seed is fixed, so every run sees the same cards and queries. This member and cards_ must
  // stay above site_, whose initialiser already uses both through Generate.
  std::mt19937 random_{7};
  std::vector<Card> cards_;
  Installation site_;
  SchalaE out_{};
};

TEST_F(RandomCards, QueriesFindWhatALookAtEveryCardFinds) {
  for (size_t round = 0; round < 400; ++round) {
    // The first row goes round the table, so in 400 rounds each of the 23 conditions leads at
    // least 17 times. Further rows are random, without repeats, since a condition has one block.
    std::vector<size_t> rows = {round % std::size(kSubjects)};
    for (uint32_t n = Below(4); n > 0; --n) {
      const size_t row = Below(std::size(kSubjects));
      if (std::ranges::count(rows, row) == 0) rows.push_back(row);
    }
    const bool own_order = Below(2);
    // Without an order of its own a query is evaluated in the default order, which is that of the
    // table. The order matters because the blocks are joined by "and" and "or".
    if (!own_order) std::ranges::sort(rows);

    ZAPROS1 query = {.flags = static_cast<uint8_t>(Below(2))};
    std::vector<Block> blocks;
    for (const size_t row : rows) {
      if (own_order) query.order[blocks.size()] = kSubjects[row].condition;
      Block& block = blocks.emplace_back(MakeBlock(row));
      Write(block, query);
      if (row == RowOf("D_end") && block.entries.size() == 1 &&
          block.entries[0].comparison >= 512) {
        // A search adds this exclusion to a lone "less than" on D_end by itself. It goes into the
        // model only, after Write, so the query does not contain it.
        block.entries.push_back({513, 1, kEndless});
      }
    }

    const uint32_t step = 1 + Below(3);
    const auto allowed = [&](const Card& card) { return card.document.record % step == 0; };
    auto restriction = Documents(Select(allowed));
    const DocumentList expected = Select([&](const Card& card) {
      return allowed(card) && !card.deleted && Combine(blocks, [&](const Block& block) {
               return Meets(card, block, query.flags && block.row == RowOf("D_pr"), false);
             });
    });
    // A step of 1 allows every card, and passing null then also covers the search without a
    // restriction.
    const SchalaE* const within = step == 1 ? nullptr : static_cast<SchalaE*>(restriction);
    // Database 9 is not installed and must be passed over without an error.
    ASSERT_EQ(VrkSearchBd(&query, Numbers({5, 9, 0}), within, &out_), VRK_OK);
    ASSERT_EQ(ToVector(out_), expected) << "round " << round;
  }
}

// Called directly, a term search honours "greater" and "less", which a query turns into equality.
TEST_F(RandomCards, TermSearchesKeepTheirComparisons) {
  for (int round = 0; round < 100; ++round) {
    const Block block = MakeBlock(RowOf("Term"));
    ZAPROS1 query{};
    Write(block, query);
    ASSERT_EQ(VrkSearchTerm(query.Term.entries, Numbers({5, 0}), nullptr, &out_), VRK_OK);
    ASSERT_EQ(ToVector(out_), Select([&](const Card& card) {
                return !card.deleted && Meets(card, block, false, true);
              }))
        << "round " << round;
  }
}

TEST_F(RandomCards, SortsAgreeWithAStableSortOfTheCards) {
  using Key = std::pair<uint32_t, std::string>;
  // Only the first value counts, and a card without one gets the lowest key of all.
  const auto key_of = [](const Card& card, size_t row) {
    if (card.values[row].empty()) return Key();
    const Value& value = card.values[row][0];
    return Key(value.number, value.text);
  };
  for (int round = 0; round < 40; ++round) {
    std::vector<const Card*> listed;
    for (const Card& card : cards_) {
      if (Below(4) != 0) listed.push_back(&card);
    }
    const auto list_of = [&] {
      DocumentList list;
      for (const Card* card : listed) list.push_back(card->document);
      return list;
    };
    DocumentList input = list_of();
    // One document is given twice and the list is shuffled. The result must hold it once and
    // settle ties in database order, whatever order came in.
    input.push_back(input[0]);
    std::ranges::shuffle(input, random_);

    std::vector<MASKA> keys(1 + round % 6);
    // Sorting stably from the last key to the first leaves the first key the strongest. There are
    // at most six keys, all of which count in full.
    for (size_t i = keys.size(); i-- > 0;) {
      const size_t row = Below(std::size(kSubjects));
      keys[i] = Word(kSubjects[row].name);
      // Among several keys, no value ranks with the smallest one.
      std::optional<Key> floor;
      for (const Card* card : listed) {
        if (keys.size() == 1 || card->values[row].empty()) continue;
        // With values 3, none and 1, the card without a value ranks as 1 and is told apart only by
        // the other keys. With a single key it would come before the 1.
        floor = std::min(floor.value_or(key_of(*card, row)), key_of(*card, row));
      }
      std::ranges::stable_sort(listed, {}, [&](const Card* card) {
        return Key(std::max(key_of(*card, row), floor.value_or(Key())));
      });
    }
    // The empty word ends the list of keys.
    keys.push_back({});
    const uint16_t order = Below(3);
    // Reversing the finished list turns the ties round as well, as the engine does. The orders 0
    // and 1 or 2, whichever is not descending, leave it alone.
    if (order == VRK_DESCENDING) std::ranges::reverse(listed);
    ASSERT_EQ(VrkSortBd(Documents(input), &out_, keys.data(), order), VRK_OK);
    ASSERT_EQ(ToVector(out_), list_of()) << "round " << round;
  }
}

}  // namespace
}  // namespace vrk
