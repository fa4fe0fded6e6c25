/*
 * Moves the process into a folder of its own and back, diverts user messages into a list for the
 * life of an object, and reads and writes whole files, throwing on failure.
 */
#include "support/scratch.h"

#include <stdexcept>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::test {

ScratchFolder::ScratchFolder() { std::filesystem::current_path(NativePath(path())); }

// Runs before the members are destroyed, so the process has left the folder when `folder_` goes.
ScratchFolder::~ScratchFolder() { std::filesystem::current_path(previous_); }

CapturedMessages::CapturedMessages()
    : previous_(SetMessageSink([this](const std::string& line) { lines_.push_back(line); })) {}

CapturedMessages::~CapturedMessages() { SetMessageSink(previous_); }

void PutFile(std::string_view path, std::string_view bytes) {
  const std::string_view folder = FolderOf(path);
  if ((!folder.empty() && !MakeFolders(folder)) || !ReplaceWholeFile(path, bytes)) {
    throw std::runtime_error("cannot write " + ToUtf8(path));
  }
}

std::string GetFile(std::string_view path) {
  std::optional<std::string> bytes = ReadWholeFile(path, kWholeTextLimit);
  if (!bytes) throw std::runtime_error("cannot read " + ToUtf8(path));
  return std::move(*bytes);
}

}  // namespace vrk::test
