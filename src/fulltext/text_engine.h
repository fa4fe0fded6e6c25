// The start of the full-text library, and the ways to one of its indexes.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "companions/sssind40/sssind40.h"
#include "engine/configuration.h"

namespace vrk {

/// Empty when there is no index.
using TextIndex = x_IUnknownHandler<ITextIndex>;

inline constexpr int32_t kTextServerPort = 10025;

/// Gives the library its folder, alphabets and stop words. Only the process's first call counts.
void InitTextEngine(std::string_view folder);

/// The address of the full-text server. Nothing when the indexes are local, and, after a message,
/// when the address is unusable.
std::optional<std::string> GetTextServerAddress(const IndexConfig& config);

TextIndex OpenLocalTextIndex(const std::string& name, int32_t mode);
TextIndex OpenRemoteTextIndex(const std::string& address, const std::string& name);

struct ServerOpening {
  TextIndex index;
  bool answered = false;  ///< also when the server has no such index
};

/// The index `name` of the server at `host` and `port`, which waits for it as SetServerWait said.
ServerOpening OpenServerTextIndex(const std::string& host, int32_t port, const std::string& name);

/// How long the library waits for a server to connect and for each of its answers.
void SetServerWait(std::chrono::milliseconds wait);

}  // namespace vrk
