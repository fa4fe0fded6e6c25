// Fixtures that keep a test's files and messages to itself.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"
#include "platform/temporary.h"

namespace vrk::test {

/// An empty folder that is the current one while this object lives.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  const std::string& path() const { return folder_.path(); }

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  TemporaryFolder folder_ = TemporaryFolder::Create().value();
};

/// Collects the messages for the user, as UTF-8 lines, while this object lives.
class CapturedMessages {
 public:
  CapturedMessages();
  ~CapturedMessages();

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  MessageSink previous_;
};

/// Writes a file and the folders above it; throws when it cannot.
void PutFile(std::string_view path, std::string_view bytes);

/// The content of a file; throws when it cannot be read.
std::string GetFile(std::string_view path);

}  // namespace vrk::test
