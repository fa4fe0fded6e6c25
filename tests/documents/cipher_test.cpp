/*
 * Checks a DES implementation and the ini settings that choose its key and one table entry.
 * Encrypt and Decrypt build a fresh Des for each call, so no state passes between calls. Their
 * results are compared with fixed vectors, with a chain of dependent steps and with each other.
 * Two tables are in play: the one of kStandard, which has to reproduce the vectors, and that of
 * the default settings, which has to undo its own encryption and differ from the first.
 */
#include <gmock/gmock.h>

#include <charconv>

#include "documents/stylesheets/des.h"
#include "platform/ini_file.h"

namespace vrk {
namespace {

const CipherSettings kStandard = {.table_entry = 1, .table_value = 14};

std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Takes two digits per byte, so the text must have an even length: "85E8" gives the bytes 0x85
  // and 0xE8.
  for (size_t at = 0; at < hex.size(); at += 2) {
    uint8_t value = 0;
    std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
    bytes += static_cast<char>(value);
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  // The unsigned type keeps bytes from 0x80 up from becoming negative indexes: 0xE8 is 232, so 232
  // / 16 = 14 gives 'E' and 232 % 16 = 8 gives '8'.
  for (const unsigned char c : bytes) hex += {kDigits[c / 16], kDigits[c % 16]};
  return hex;
}

std::string Encrypt(std::string_view key, std::string_view input, const CipherSettings& settings) {
  return Des(key, settings).Run(TActionType::Encryption, input);
}

std::string Decrypt(std::string_view key, std::string_view input, const CipherSettings& settings) {
  return Des(key, settings).Run(TActionType::Decryption, input);
}

TEST(Cipher, MeetsThePublishedVectorsWithTheStandardTableOnly) {
  const struct {
    std::string_view key, plain, encrypted;
  } kVectors[] = {
      {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
      {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
      {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
      {"0123456789ABCDEF", "4E6F77206973207468652074696D6520666F7220616C6C20",
       "3FA40E8A984D48156A271787AB8883F9893D51EC4B563B53"},
  };
  for (const auto& [hex_key, hex_plain, encrypted] : kVectors) {
    const std::string key = FromHex(hex_key), plain = FromHex(hex_plain);
    EXPECT_EQ(ToHex(Encrypt(key, plain, kStandard)), encrypted);
    EXPECT_EQ(Decrypt(key, FromHex(encrypted), kStandard), plain);
    EXPECT_EQ(Decrypt(key, Encrypt(key, plain, {}), {}), plain);
  }
  EXPECT_NE(Encrypt("any key", "any text", {}), Encrypt("any key", "any text", kStandard));
}

// Rivest's chain of keys and blocks, which any single wrong table entry leads astray.
TEST(Cipher, PassesTheIteratedTest) {
  std::string x = FromHex("9474B8E8C73BCA7D");
  for (int i = 0; i < 16; ++i) {
    // The result serves as both key and block of the next step, so one wrong bit spreads through
    // the rest of the chain.
    x = i % 2 == 0 ? Encrypt(x, x, kStandard) : Decrypt(x, x, kStandard);
  }
  EXPECT_EQ(ToHex(x), "1B1A2DDB4C642438");
}

TEST(Cipher, PadsWithZerosAndTakesItsSettingsFromTheIniFile) {
  const CipherSettings settings = ReadCipherSettings(TIniFile::Parse(
      "[KEYS]\nCipherDefaultKey=abcdefgh\nCipherTableEntry=48\nCipherTableValue=32"));
  // The empty key makes the settings supply theirs. Thirteen characters fill two blocks of 8, and
  // the three zeros added stay after decryption.
  const std::string encrypted = Encrypt("", "thirteen char", settings);
  EXPECT_EQ(encrypted.size(), 16u);
  EXPECT_EQ(encrypted, Encrypt("abcdefgh", "thirteen char", kStandard));
  EXPECT_EQ(Decrypt("abcdefgh", encrypted, settings), "thirteen char" + std::string(3, '\0'));

  // Each block stands alone: the second of two equal blocks encrypts as the first.
  const std::string twice = Encrypt("key", "sixteen-sixteen-", {});
  EXPECT_EQ(twice.substr(0, 8), Encrypt("key", "sixteen-", {}));
  EXPECT_EQ(Decrypt("key", twice, {}), "sixteen-sixteen-");

  // A five-character key and this table pair are not taken over: the text encrypts as it does with
  // the built-in key and default settings.
  const CipherSettings misconfigured = ReadCipherSettings(
      TIniFile::Parse("[KEYS]\nCipherDefaultKey=short\nCipherTableEntry=49\nCipherTableValue=0"));
  EXPECT_EQ(Encrypt("", "text", misconfigured), Encrypt("vrk_bd.1", "text", {}));
}

}  // namespace
}  // namespace vrk
