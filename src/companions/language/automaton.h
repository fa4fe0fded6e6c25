// The graph of a compiled lttoolbox dictionary, and a walk through it.
//
// lttoolbox reads the file. Its own walker keeps a tree for each node and copies the output of
// every path at every step, which costs a query more than the search of its index does.
#pragma once

#include <lttoolbox/alphabet.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace vrk::language {

/// A letter's code point, a tag's negative number, or 0 for nothing.
using Symbol = int32_t;

class Automaton {
 public:
  struct Arc {
    Symbol input;
    Symbol output;
    uint32_t target;
  };

  static constexpr uint32_t kRoot = 0;

  /// Accepts nothing.
  Automaton() = default;

  /// Throws std::runtime_error for a file that lttoolbox rejects.
  explicit Automaton(FILE* file);

  /// The arcs that leave a node with an input from `first` to `last`.
  std::span<const Arc> Arcs(uint32_t node, Symbol first, Symbol last) const;

  bool IsFinal(uint32_t node) const { return nodes_[node].is_final; }
  const Alphabet& alphabet() const { return alphabet_; }

 private:
  struct Node {
    std::vector<Arc> arcs;  ///< ordered by input
    bool is_final = false;
  };

  Alphabet alphabet_;
  std::vector<Node> nodes_ = {Node()};
};

/// All the paths from the root that fit the input so far.
class Walk {
 public:
  /// The symbols from `first` to `last`.
  struct Range {
    Symbol first;
    Symbol last = first;
  };

  explicit Walk(const Automaton& automaton);

  /// Takes one symbol of input, which may be any in the ranges.
  void Step(std::initializer_list<Range> ranges);

  bool IsStuck() const { return open_ == steps_.size(); }

  /// What the paths that may end here have written, in UTF-8, each text once.
  std::vector<std::string> Outputs() const;

 private:
  struct Taken {
    uint32_t node;
    Symbol output;
    size_t previous;
  };

  void Follow(size_t step, Range inputs);
  void FollowSilentArcs();
  std::string OutputUpTo(size_t step) const;

  const Automaton& automaton_;
  std::vector<Taken> steps_;  ///< of all paths, which share their beginnings
  size_t open_ = 0;           ///< the steps from here on are the ends of the paths that still fit
};

}  // namespace vrk::language
