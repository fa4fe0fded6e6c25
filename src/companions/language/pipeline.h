// Stages of a translator that stay running from one text to the next.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program.h"

namespace vrk::language {

/// Starting the programs of a translator costs far more than a sentence takes them, so they are
/// started once and fed text after text. Every stage answers a segment that ends with a zero byte
/// with one that ends with a zero byte and writes it out at once, as Apertium's programs do with
/// "-z". A filter among them is handed one segment at a time, whole, however the pipes cut the
/// stream, so that it answers a segment as it would alone. Stages that die, fail to answer in time
/// or answer out of step are ended, and started anew.
class StandingPipeline {
 public:
  using Maker = std::function<std::vector<Stage>()>;

  explicit StandingPipeline(Maker stages);
  ~StandingPipeline();

  /// What the last stage answers to `input`, whose segments each end with a zero byte: as many
  /// answers, each ended by a zero byte. Stages that were running and fail are started again for
  /// the same input once. Nothing when they cannot start or fail on it.
  std::optional<std::string> Run(std::string_view input,
                                 std::chrono::seconds time_limit = std::chrono::seconds(120));

  /// Ends the stages; the next call starts them again.
  void End();

 private:
  class Running;

  Maker stages_;
  std::mutex mutex_;
  std::unique_ptr<Running> running_;
};

}  // namespace vrk::language
