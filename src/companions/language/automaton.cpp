/*
 * Loads the sections of a compiled dictionary into one array of nodes and follows all paths that
 * fit an input at once. A walk only appends to its list of steps, each linked to the one before
 * it, and `open_` marks where the current path ends begin. Texts are built only when outputs are
 * asked for, by following those links back.
 */
#include "companions/language/automaton.h"

#include <lttoolbox/file_utils.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <utility>

namespace vrk::language {
namespace {

constexpr Symbol kNothing = 0;

}  // namespace

Automaton::Automaton(FILE* file) {
  std::set<UChar32> letters;
  std::map<UString, ::Transducer> sections;
  readTransducerSet(file, letters, alphabet_, sections);
  for (auto& [name, section] : sections) {
    // `base` is fixed when a section begins, so its states never share numbers with an earlier
    // section's. The root is node 0, so state 0 of the first section becomes node 1.
    const auto node_of = [this, base = nodes_.size()](uint32_t state) -> uint32_t {
      nodes_.resize(std::max(nodes_.size(), base + state + 1));
      return base + state;
    };
    const uint32_t initial = node_of(section.getInitial());
    nodes_[kRoot].arcs.push_back({kNothing, kNothing, initial});
    for (const auto& [state, weight] : section.getFinals()) nodes_[node_of(state)].is_final = true;
    for (const auto& [state, transitions] : section.getTransitions()) {
      // Collected apart from `nodes_`, since `node_of` may resize that vector and move its nodes.
      std::vector<Arc> arcs;
      for (const auto& [label, target] : transitions) {
        const auto [input, output] = alphabet_.decode(label);
        arcs.push_back({input, output, node_of(target.first)});
      }
      // The binary search in Arcs needs this order.
      std::ranges::stable_sort(arcs, {}, &Arc::input);
      nodes_[node_of(state)].arcs = std::move(arcs);
    }
  }
}

std::span<const Automaton::Arc> Automaton::Arcs(uint32_t node, Symbol first, Symbol last) const {
  const std::vector<Arc>& arcs = nodes_[node].arcs;
  // Most nodes that a walk reaches read only letters, or only tags; the ends tell which.
  if (arcs.empty() || arcs.back().input < first || arcs.front().input > last) return {};
  const auto begin = std::ranges::lower_bound(arcs, first, {}, &Arc::input);
  return {begin, std::find_if(begin, arcs.end(), [&](Arc arc) { return arc.input > last; })};
}

Walk::Walk(const Automaton& automaton)
    : automaton_(automaton), steps_{{Automaton::kRoot, kNothing, 0}} {
  FollowSilentArcs();
}

void Walk::Step(std::initializer_list<Range> ranges) {
  const size_t end = steps_.size();
  // Only the old ends are extended; the steps added from `end` on become the new ones. If no arc
  // fits, none are added and the walk stays stuck.
  for (size_t step = std::exchange(open_, end); step < end; ++step) {
    for (const Range inputs : ranges) Follow(step, inputs);
  }
  FollowSilentArcs();
}

std::vector<std::string> Walk::Outputs() const {
  std::vector<std::string> outputs;
  for (size_t step = open_; step < steps_.size(); ++step) {
    if (!automaton_.IsFinal(steps_[step].node)) continue;
    std::string output = OutputUpTo(step);
    if (std::ranges::count(outputs, output) == 0) outputs.push_back(std::move(output));
  }
  return outputs;
}

void Walk::Follow(size_t step, Range inputs) {
  for (const Automaton::Arc& arc : automaton_.Arcs(steps_[step].node, inputs.first, inputs.last)) {
    steps_.push_back({arc.target, arc.output, step});
  }
}

void Walk::FollowSilentArcs() {
  // The size is read anew each time, so steps added here are followed too, through whole chains of
  // silent arcs.
  for (size_t step = open_; step < steps_.size(); ++step) Follow(step, {kNothing});
}

std::string Walk::OutputUpTo(size_t step) const {
  std::vector<Symbol> symbols;
  // Step 0 is the root, which no arc led to, so it adds no symbol.
  for (; step > 0; step = steps_[step].previous) symbols.push_back(steps_[step].output);
  std::ranges::reverse(symbols);
  UString text;
  for (const Symbol symbol : symbols) automaton_.alphabet().getSymbol(text, symbol);
  std::string utf8;
  return icu::UnicodeString(text.c_str()).toUTF8String(utf8);
}

}  // namespace vrk::language
