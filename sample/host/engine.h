// The engine, started and with the databases of one installation open.
#pragma once

#include <vrk_bd.h>

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Throws std::runtime_error, naming `call`, unless `code` is VRK_OK.
void Check(int32_t code, std::string_view call);

/// The engine's state is process-wide, so only one of these may live at a time.
class Engine {
 public:
  /// Warns of every database that does not open cleanly, and throws when none is usable.
  explicit Engine(const std::string& main_ini);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The numbers of the open databases, as the searches take them.
  Schala databases() { return {static_cast<uint32_t>(databases_.size()), databases_.data()}; }

  /// Valid until the next card is read.
  const VrkCard& ReadCard(ENRec document);

 private:
  /// Ends the engine also when the constructor throws.
  struct ShutDown {
    ~ShutDown();
  } shut_down_;

  std::vector<uint32_t> databases_;
};

}  // namespace host
