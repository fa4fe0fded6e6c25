// Back references over several databases, answered from a cache where it can.
#pragma once

#include <span>
#include <string>

#include "engine/engine.h"
#include "search/back_references/link_cache.h"

namespace vrk {

/// A call that reads a file leaves its `reg_num` normalised.
class BackReferences {
 public:
  explicit BackReferences(Engine& engine) : engine_(engine) {}

  /// The documents that link to one in the ways that `codes` name. Only the answer for a single
  /// link type is kept; a request for several is served from those when all are there.
  Result<DocumentList> Get(const NumberList& codes, std::string& reg_num,
                           const NumberList& databases);

  /// Their registration numbers, separated by ";". The base database, which keeps no cards, adds
  /// nothing. The text lasts until the next such call.
  Result<char*> GetRegNums(const NumberList& codes, std::string& reg_num,
                           const NumberList& databases);

  /// Replaces the "1"s of `flags` that ask for kinds of link by the answers.
  Code GetInfo(std::string& reg_num, std::span<char> flags, const NumberList& databases);

  void ForgetAnswers() { cache_ = {}; }
  void FreeRegNums() { reg_nums_ = std::string(); }

 private:
  std::optional<DocumentList> FromCache(const NumberList& codes) const;

  Engine& engine_;
  LinkCache cache_;
  std::string reg_nums_;
};

}  // namespace vrk
