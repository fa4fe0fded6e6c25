/*
 * Has the engine write a document's text to a file in a temporary folder, reads the file back and
 * converts it to UTF-8 where needed. The folder lasts as long as the call to ReadText, and its
 * destructor removes it with its contents on each way out, exceptions included.
 */
#include "text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "encoding.h"
#include "engine.h"

namespace host {
namespace {

/// The engine writes a text to a file, and beside it the list of its versions.
class PrivateFolder {
 public:
  PrivateFolder() {
    // mkdtemp replaces the X's within `path_` itself, which holds the real name from then on.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  ~PrivateFolder() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor, which would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "example-host.XXXXXX";
};

}  // namespace

std::optional<std::string> ReadText(ENRec document) {
  const PrivateFolder folder;
  const std::string path = folder.path() + "/text";
  uint16_t format = VRK_FORMAT_ANY | VRK_FORMAT_FOR_READING, flag = 0;
  const int32_t code = VrkGetText(document, ToEngine(path).c_str(), &format, &flag);
  if (code == VRK_NO_TEXT) return std::nullopt;
  Check(code, "VrkGetText");

  std::ifstream file(path, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  // The encoding must be named before the first ">", that is, in the XML declaration. When it is
  // not named at all, `find` answers npos, the largest value, and the comparison is false.
  const bool utf8 = format == VRK_FORMAT_XML && text.find("encoding=\"UTF-8\"") < text.find('>');
  return utf8 ? text : FromEngine(text);
}

}  // namespace host
