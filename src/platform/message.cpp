/*
 * Joins caption and text into one UTF-8 line and hands it to the sink that the whole process
 * shares, or to standard error while that is empty.
 */
#include "platform/message.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

MessageSink& CurrentSink() {
  static MessageSink sink;
  return sink;
}

}  // namespace

void ShowMessage(std::string_view text, std::string_view caption) {
  std::string line = ToUtf8(Concat(caption, caption.empty() ? "" : ": ", text));
  // Line breaks and other control bytes become blanks, so one message stays one line; as unsigned,
  // the bytes of multibyte characters are not below the blank.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  if (CurrentSink()) {
    CurrentSink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

MessageSink SetMessageSink(MessageSink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace vrk
