/*
 * Builds and reads the .crx format, a run of blocks that each hold a length and then that many
 * encrypted bytes. EncryptBuffer cuts the text into pieces and encrypts each as one block;
 * DecryptBuffer takes the blocks off in turn and joins their texts. Both get their key from
 * MakeCrxKey, so they must be given the same settings and names that start alike.
 */
#include "documents/stylesheets/crx_format.h"

#include "documents/stylesheets/des.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

using BlockLength = uint32_t;

// A multiple of the cipher's eight bytes, so a full piece needs no padding.
constexpr size_t kPieceSize = 64000;

/// Takes the next block off `rest` and answers its encrypted bytes.
std::optional<std::string_view> TakeBlock(std::string_view& rest) {
  if (rest.size() < sizeof(BlockLength)) return std::nullopt;
  const auto length = Load<BlockLength>(rest.data());
  rest.remove_prefix(sizeof length);
  if (length == 0 || length > rest.size() || length % Des::kBlockSize != 0) return std::nullopt;
  const std::string_view block = rest.substr(0, length);
  rest.remove_prefix(length);
  return block;
}

}  // namespace

bool IsCrxName(std::string_view path) {
  return EqualsIgnoringCase(SplitPath(path).extension, kCrxExtension);
}

std::string MakeCrxKey(std::string_view path, const CipherSettings& settings) {
  const std::string_view name = FileNameOf(path);
  if (name.empty()) return {};
  std::string key;
  for (size_t i = 0; i < settings.letters.size(); ++i) {
    // With the default letters "page.xslt" gives "pvargkp", the first character coming again at
    // the end. A name shorter than three characters puts its first one in the missing places.
    key += name[i < name.size() ? i : 0];
    key += settings.letters[i];
  }
  return key + name.front();
}

std::string EncryptBuffer(std::string_view text, std::string_view path,
                          const CipherSettings& settings) {
  const Des cipher(MakeCrxKey(path, settings), settings);
  std::string crx;
  for (size_t at = 0; at < text.size(); at += kPieceSize) {
    const std::string block =
        cipher.Run(TActionType::Encryption, FieldText(text.substr(at, kPieceSize)));
    crx += BytesOf(static_cast<BlockLength>(block.size()));
    crx += block;
  }
  return crx;
}

std::optional<std::string> DecryptBuffer(std::string_view crx, std::string_view path,
                                         const CipherSettings& settings) {
  const Des cipher(MakeCrxKey(path, settings), settings);
  std::string text;
  // The body runs before the test, so an empty input fails in TakeBlock instead of passing as an
  // empty text.
  do {
    const std::optional<std::string_view> block = TakeBlock(crx);
    if (!block) return std::nullopt;
    const std::string piece = cipher.Run(TActionType::Decryption, *block);
    // Cuts off the cipher's zero padding: "abc" comes out of Run as eight bytes and is added as
    // three.
    text += FieldText(piece);
  } while (!crx.empty());
  return text;
}

}  // namespace vrk
