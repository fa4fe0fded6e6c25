// Messages for the user.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vrk {

/// The caption of the engine's own messages.
inline constexpr std::string_view kEngineCaption = "VRK_BD";

/// Shows "caption: text", or the text alone, as one UTF-8 line. Both are in code page 1251.
void ShowMessage(std::string_view text, std::string_view caption = {});

/// Receives each line, without a line end.
using MessageSink = std::function<void(const std::string& line)>;

/// Sends the messages to `sink` and answers the one before. An empty sink is standard error.
MessageSink SetMessageSink(MessageSink sink);

}  // namespace vrk
