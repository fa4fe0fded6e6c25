#include "documents/stylesheets/encryption.h"

#include <charconv>

#include "platform/message.h"
#include "platform/text.h"

namespace vrk {
namespace {

struct Limit {
  size_t longest;
  std::string_view refusal;

  bool Admits(std::string_view text) const {
    if (text.size() > longest) ShowMessage(refusal);
    return text.size() <= longest;
  }
};

constexpr Limit kInputLimit{127, "Input String Length Must Less 127 Character."};
constexpr Limit kHexInputLimit{254, "HexInput String Length Must Less 255 Character."};
constexpr Limit kKeyLimit{Des::kBlockSize, "Key String Length Must Less 9 Character."};

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

std::string BinaryToHexStrDes(std::string_view text) {
  std::string hex;
  for (const unsigned char c : text) {
    hex += kHexDigits[c / kHexDigits.size()];
    hex += kHexDigits[c % kHexDigits.size()];
  }
  return hex;
}

std::string HexStrToBinaryDes(std::string_view hex) {
  std::string text;
  for (size_t at = 0; at < hex.size(); at += 2) {
    const std::string_view pair = hex.substr(at, 2);
    uint8_t value = 0;
    std::from_chars(pair.data(), pair.data() + pair.size(), value, kHexDigits.size());
    text += static_cast<char>(value);
  }
  return text;
}

std::string TEncryption::Encrypt(std::string_view key, std::string_view input) const {
  return Des(key, settings_).Run(TActionType::Encryption, input);
}

std::string TEncryption::Decrypt(std::string_view key, std::string_view input) const {
  return Des(key, settings_).Run(TActionType::Decryption, input);
}

void TEncryption::Execute() {
  if (key_.empty()) key_ = settings_.default_key;
  const std::string blocks = Des(key_, settings_).Run(action_, input_.text);
  std::string text;
  for (size_t at = 0; at < blocks.size(); at += Des::kBlockSize) {
    text += FieldText({&blocks[at], Des::kBlockSize});
  }
  SetOutput(text);
}

void TEncryption::SetInput(std::string_view text) {
  if (kInputLimit.Admits(text)) input_ = {std::string(text), BinaryToHexStrDes(text)};
}

void TEncryption::SetHexInput(std::string_view hex) {
  if (kHexInputLimit.Admits(hex)) input_ = {HexStrToBinaryDes(hex), std::string(hex)};
}

void TEncryption::SetOutput(std::string_view text) {
  output_ = {std::string(text), BinaryToHexStrDes(text)};
}

void TEncryption::SetHexOutput(std::string_view hex) {
  output_ = {HexStrToBinaryDes(hex), std::string(hex)};
}

void TEncryption::SetKey(std::string_view key) {
  if (kKeyLimit.Admits(key)) key_ = key;
}

}  // namespace vrk
