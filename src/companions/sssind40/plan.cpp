#include "companions/sssind40/plan.h"

#include <algorithm>

#include "platform/cp1251.h"

namespace vrk::sssind {
namespace {

bool IsHeadingEdge(std::string_view term) {
  return KindOf(term) == TermKind::kHeadingStart || KindOf(term) == TermKind::kHeadingEnd;
}

/// What one term of a query asks of a document.
struct Demand {
  enum class Role {
    kWord,
    kEdge,    ///< of a heading; nothing to look for by itself
    kPhrase,  ///< its slots must be filled side by side
    kStopWord,  ///< its slot holds the words, such as "своих", that have it for a dictionary form
  };

  Role role = Role::kWord;
  std::vector<Slot> slots;
  uint32_t slack = 0;  ///< how many more places it may take than it has slots
};

/// An index holds a compound whole at the place of each of its parts that is no stop word.
Demand CompoundDemand(const QueryWord& word, const Vocabulary& vocabulary) {
  const Alphabet& alphabet = vocabulary.alphabet();
  const std::vector<std::string_view> parts = alphabet.Parts(word.text);
  size_t fewest_places = 0;
  size_t most_places = 0;
  for (const std::string_view part : parts) {
    fewest_places += !alphabet.FitsStopWord(part);
    most_places += !alphabet.IsStopWord(part);
  }
  Demand demand;
  demand.slots.assign(std::max<size_t>(fewest_places, 1), vocabulary.TermsOf(word));
  demand.slack = std::max(most_places, demand.slots.size()) - demand.slots.size();

  // "купли-продажи" inflects in every part and "ст.12" is also written apart, but the number
  // "1-2" is not "1/2".
  const bool only_whole = word.as_written || word.HasWildcard() || IsDigit(word.text.front()) ||
                          fewest_places < parts.size();
  if (only_whole) return demand;
  demand.role = Demand::Role::kPhrase;
  QueryWord part = word;
  for (size_t i = 0; i < parts.size(); ++i) {
    part.text = parts[i];
    demand.slots[i] = Union(demand.slots[i], vocabulary.TermsOf(part));
  }
  return demand;
}

Demand DemandOf(const QueryTerm& term, const Vocabulary& vocabulary) {
  using enum Demand::Role;
  if (term.words.empty()) return {IsHeadingEdge(term.mark) ? kEdge : kWord, {Slot{term.mark}}};

  const Alphabet& alphabet = vocabulary.alphabet();
  if (const QueryWord& word = term.words.front(); term.words.size() == 1) {
    if (alphabet.IsStopWord(word.text)) return {kStopWord, {vocabulary.TermsOf(word)}};
    if (alphabet.Parts(word.text).size() > 1) return CompoundDemand(word, vocabulary);
  }
  Demand demand{kWord, {Slot()}};
  for (const QueryWord& word : term.words) {
    demand.slots[0] = Union(demand.slots[0], vocabulary.TermsOf(word));
    demand.slack = std::max<uint32_t>(demand.slack, alphabet.Parts(word.text).size() - 1);
  }
  return demand;
}

/// Adds nothing when the demands leave no word to look for.
void AddReading(const Query& query, const std::vector<Demand>& demands, Plan& plan) {
  const auto is_edge = [](const Demand& demand) { return demand.role == Demand::Role::kEdge; };
  if (std::ranges::all_of(demands, is_edge)) return;

  Reading& reading = plan.emplace_back();
  Stretch whole{.ordered = query.ordered};
  uint32_t slack = 0;
  for (const Demand& demand : demands) {
    whole.slots.insert(whole.slots.end(), demand.slots.begin(), demand.slots.end());
    slack += demand.slack;
    if (demand.role == Demand::Role::kPhrase) {
      reading.push_back({demand.slots, demand.slots.size(), /*ordered=*/true});
    }
  }
  if (query.window && whole.slots.size() > 1) {
    whole.width = whole.slots.size() + slack + *query.window;
  }
  reading.push_back(std::move(whole));
}

}  // namespace

Plan MakePlan(const Query& query, const Vocabulary& vocabulary) {
  const auto is_stop_word = [](const Demand& demand) {
    return demand.role == Demand::Role::kStopWord;
  };
  // The matcher reads the spellings of the slots of an unordered window.
  const Vocabulary reading =
      query.window && !query.ordered ? vocabulary.ReadingSpellings() : vocabulary;
  std::vector<Demand> demands;
  for (const QueryTerm& term : query.terms) {
    Demand demand = DemandOf(term, reading);
    if (std::ranges::none_of(demand.slots, &Slot::empty)) {
      demands.push_back(std::move(demand));
    } else if (!is_stop_word(demand)) {
      return {};
    }
  }

  // "защита своих прав" arrives as "защита свой право", and "свой" is a stop word. The text that
  // the user quoted has a word in its place, and another text may have none.
  Plan plan;
  AddReading(query, demands, plan);
  if (std::erase_if(demands, is_stop_word) > 0) AddReading(query, demands, plan);
  return plan;
}

Slot TextTerms(const Plan& plan) {
  Slot terms;
  for (const Reading& reading : plan) {
    for (const Stretch& stretch : reading) {
      for (const Slot& slot : stretch.slots) terms = Union(terms, slot);
    }
  }
  std::erase_if(terms, IsHeadingEdge);
  return terms;
}

}  // namespace vrk::sssind
