// What the tests of a full-text server do as a host.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/module.h"
#include "platform/path.h"
#include "platform/text.h"
#include "support/scratch.h"

namespace vrk::test {

/// Writes configbd.ini beside the program: the server at `address`, and how long to wait for it.
inline void ChooseServer(std::string_view address,
                         std::optional<std::chrono::milliseconds> wait = std::nullopt) {
  std::string ini = Concat("[INDEX]\nTypeConnect=1\n[SERVER_QEV_IP]\nIP=", address, "\n");
  if (wait) ini += Concat("WaitMs=", std::to_string(wait->count()), "\n");
  PutFile(JoinPath(FolderOf(GetProgramPath()), "configbd.ini"), ini);
}

/// Calls StopP from another thread once a search waits, and notes when.
class Stopper {
 public:
  using Clock = std::chrono::steady_clock;

  /// Stops once `waits` holds, or after 20 seconds.
  explicit Stopper(std::function<bool()> waits)
      : thread_([waits = std::move(waits), this] {
          const Clock::time_point give_up = Clock::now() + std::chrono::seconds(20);
          while (!waits() && Clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          stopped_ = Clock::now();
          StopP();
        }) {}

  /// Stops `delay` after now.
  explicit Stopper(std::chrono::milliseconds delay)
      : Stopper([start = Clock::now(), delay] { return Clock::now() - start >= delay; }) {}

  /// How long after StopP the search returned.
  Clock::duration Delay() {
    const Clock::time_point returned = Clock::now();
    thread_.join();
    return returned - stopped_;
  }

 private:
  Clock::time_point stopped_;
  std::thread thread_;
};

}  // namespace vrk::test
