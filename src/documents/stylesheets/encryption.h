// The cipher as a component: two operations on buffers, and one on its own text properties.
#pragma once

#include <string>
#include <string_view>

#include "documents/stylesheets/des.h"

namespace vrk {

/// Two capital hexadecimal digits for each character.
std::string BinaryToHexStrDes(std::string_view text);

/// One character for each pair of digits, and one for a single digit at the end.
std::string HexStrToBinaryDes(std::string_view hex);

class TEncryption {
 public:
  explicit TEncryption(CipherSettings settings) : settings_(std::move(settings)) {}

  /// The result is as long as the input, rounded up to whole blocks. They use no property.
  std::string Encrypt(std::string_view key, std::string_view input) const;
  std::string Decrypt(std::string_view key, std::string_view input) const;

  /// Runs Action on Input with Key, into Output. The properties are texts, so each block of the
  /// result is cut at its first zero byte. An empty Key becomes the default key.
  void Execute();

  const std::string& Input() const { return input_.text; }
  const std::string& HexInput() const { return input_.hex; }
  const std::string& Output() const { return output_.text; }
  const std::string& HexOutput() const { return output_.hex; }
  const std::string& Key() const { return key_; }
  TActionType Action() const { return action_; }

  /// Setting one spelling of the input or output sets the other. An input or key that is too long
  /// is refused with a message.
  void SetInput(std::string_view text);
  void SetHexInput(std::string_view hex);
  void SetOutput(std::string_view text);
  void SetHexOutput(std::string_view hex);
  void SetKey(std::string_view key);
  void SetAction(TActionType action) { action_ = action; }

 private:
  struct Spellings {
    std::string text;
    std::string hex;
  };

  CipherSettings settings_;
  Spellings input_;
  Spellings output_;
  std::string key_;
  TActionType action_ = TActionType::Encryption;
};

}  // namespace vrk
