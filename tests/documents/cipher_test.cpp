#include <gmock/gmock.h>

#include "documents/stylesheets/encryption.h"
#include "support/scratch.h"

namespace vrk {
namespace {

const CipherSettings kStandard = {.table_entry = 1, .table_value = 14};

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
  const TEncryption standard(kStandard), ours({});
  for (const auto& [hex_key, hex_plain, encrypted] : kVectors) {
    const std::string key = HexStrToBinaryDes(hex_key), plain = HexStrToBinaryDes(hex_plain);
    EXPECT_EQ(BinaryToHexStrDes(standard.Encrypt(key, plain)), encrypted);
    EXPECT_EQ(standard.Decrypt(key, HexStrToBinaryDes(encrypted)), plain);
    EXPECT_EQ(ours.Decrypt(key, ours.Encrypt(key, plain)), plain);
  }
  EXPECT_NE(ours.Encrypt("any key", "any text"), standard.Encrypt("any key", "any text"));
}

// Rivest's chain of keys and blocks, which any single wrong table entry leads astray.
TEST(Cipher, PassesTheIteratedTest) {
  const TEncryption cipher(kStandard);
  std::string x = HexStrToBinaryDes("9474B8E8C73BCA7D");
  for (int i = 0; i < 16; ++i) x = i % 2 == 0 ? cipher.Encrypt(x, x) : cipher.Decrypt(x, x);
  EXPECT_EQ(BinaryToHexStrDes(x), "1B1A2DDB4C642438");
}

TEST(Cipher, PadsWithZerosAndTakesItsSettingsFromTheIniFile) {
  const TEncryption cipher(ReadCipherSettings(TIniFile::Parse(
      "[KEYS]\nCipherDefaultKey=abcdefgh\nCipherTableEntry=48\nCipherTableValue=32")));
  const std::string encrypted = cipher.Encrypt("", "thirteen char");
  EXPECT_EQ(encrypted, TEncryption(kStandard).Encrypt("abcdefgh", "thirteen char"));
  EXPECT_EQ(cipher.Decrypt("abcdefgh", encrypted), "thirteen char" + std::string(3, '\0'));

  const TEncryption misconfigured(ReadCipherSettings(
      TIniFile::Parse("[KEYS]\nCipherDefaultKey=short\nCipherTableEntry=49\nCipherTableValue=0")));
  EXPECT_EQ(misconfigured.Encrypt("", "text"), TEncryption({}).Encrypt("vrk_bd.1", "text"));
}

TEST(Cipher, ExecutesOnItsPropertiesAndCutsEachBlockAtAZero) {
  TEncryption cipher(kStandard);
  cipher.SetKey(HexStrToBinaryDes("0101010101010101"));
  cipher.SetHexInput("800000000000000080");
  cipher.Execute();
  EXPECT_EQ(cipher.HexOutput(), "95F8A5E5DD31D995F8A5E5DD31D9");

  cipher.SetKey("");
  cipher.SetInput("nine char");
  cipher.Execute();
  EXPECT_EQ(cipher.Key(), kStandard.default_key);
  cipher.SetInput(cipher.Output());
  cipher.SetAction(TActionType::Decryption);
  cipher.Execute();
  EXPECT_EQ(cipher.Output(), "nine char");

  cipher.SetHexOutput("4a4B9");
  EXPECT_EQ(cipher.Output(), "JK\t");
}

TEST(Cipher, RefusesPropertiesThatAreTooLong) {
  const test::CapturedMessages messages;
  TEncryption cipher({});
  cipher.SetKey("12345678");
  cipher.SetInput(std::string(127, 'D'));
  cipher.SetKey("123456789");
  cipher.SetInput(std::string(128, 'x'));
  cipher.SetHexInput(std::string(255, '1'));
  EXPECT_EQ(cipher.Key(), "12345678");
  EXPECT_EQ(cipher.HexInput(), std::string(254, '4'));
  EXPECT_THAT(messages.lines(),
              testing::ElementsAre("Key String Length Must Less 9 Character.",
                                   "Input String Length Must Less 127 Character.",
                                   "HexInput String Length Must Less 255 Character."));
}

}  // namespace
}  // namespace vrk
