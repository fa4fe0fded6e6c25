// Writing a document's text to the host's file. The public header has the exports' contracts.
#pragma once

#include <cstdint>
#include <string_view>

#include "documents/texts/formats.h"
#include "engine/engine.h"
#include "engine/result.h"

namespace vrk {

/// One call of the host. The two words are its own, to be read and answered.
struct TextRequest {
  ENRec document;
  std::string_view target;
  uint16_t& format;
  uint16_t& flag;
};

/// The stored text, without its hidden spans when the request says so.
Code GetStoredText(Engine& engine, const TextRequest& request);

/// The version that is valid today where the request allows one and there is one; else as above.
Code GetCurrentText(Engine& engine, const TextRequest& request);

/// The binary or the calculation form, as the flag word says.
Code GetForm(Engine& engine, const TextRequest& request);

/// Answers the format word from the card alone.
Code GetFormat(Engine& engine, ENRec document, TextKind kind, uint16_t& format_word);

/// The worker that fetches a text or a form, whichever the format word asks for.
class TMyThread {
 public:
  TMyThread(Engine& engine, const TextRequest& request) : engine_(engine), request_(request) {}

  /// Starts the thread and waits for it. What it throws is thrown here.
  Code Run();

 private:
  Code Execute();

  Engine& engine_;
  TextRequest request_;
};

}  // namespace vrk
