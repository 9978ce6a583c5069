/*
 * Checks the encryption of message text against a known ciphertext, by round trips and with input
 * that must be refused. The fixture puts settings in force before each of its tests and clears
 * them afterwards, so calls without a key argument have a configured key. The last test stands
 * outside the fixture because it needs the state without settings.
 */
#include "protocol/transport/aes_helper.h"

#include <gtest/gtest.h>

#include "tests/protocol/test_settings.h"

namespace Protocol {
namespace {

class AESHelperTest : public ::testing::Test {
 protected:
  AESHelperTest() { ProtocolTesting::UseSettings(ClientFramework::EUrlMode::Local, {}); }
  ~AESHelperTest() override { ProtocolTesting::ClearSettings(); }
};

// Made with: printf '%s' '{"code":0,"data":"åß"}' | openssl enc -aes-128-cbc
//   -K <hex of the key> -iv <hex of the vector> -base64 -A
TEST_F(AESHelperTest, MatchesAKnownCiphertext) {
  // The text is 24 bytes in UTF-8, padded to two blocks of 16; base64 writes those 32 bytes as 44
  // characters.
  constexpr const char* kPlain = "{\"code\":0,\"data\":\"\xC3\xA5\xC3\x9F\"}";
  constexpr const char* kCipher = "PXhIfvzr/OAaC7zjd3xbLVEhiB1KrU6d0Svx36vhpf8=";
  Platform::Result<std::string> cipher = AESHelper::Encrypt(kPlain);
  ASSERT_TRUE(cipher) << cipher.error();
  EXPECT_EQ(*cipher, kCipher);
  Platform::Result<std::string> plain = AESHelper::Decrypt(kCipher);
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(*plain, kPlain);
}

TEST_F(AESHelperTest, RoundTripsAnyText) {
  // Sixteen bytes fill a block exactly, so the padding adds a whole second one. The long text
  // would show an encoder that wraps its lines.
  for (std::string text : {std::string("x"), std::string(16, 'a'), std::string("Grüße, 你好, \xF0\x9F\x83\x8F"),
                           std::string(5000, '{')}) {
    Platform::Result<std::string> cipher = AESHelper::Encrypt(text);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->find('\n'), std::string::npos);
    Platform::Result<std::string> back = AESHelper::Decrypt(*cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
  }
}

TEST_F(AESHelperTest, EmptyTextStaysEmpty) {
  EXPECT_EQ(AESHelper::Encrypt("").value(), "");
  EXPECT_EQ(AESHelper::Decrypt("").value(), "");
}

TEST_F(AESHelperTest, AnExplicitKeyReplacesTheConfiguredOne) {
  // An explicit key has 16 characters, the key size of AES-128.
  Platform::Result<std::string> cipher = AESHelper::Encrypt("hello", "another-key-0016");
  ASSERT_TRUE(cipher);
  EXPECT_NE(*cipher, AESHelper::Encrypt("hello").value());
  EXPECT_EQ(AESHelper::Decrypt(*cipher, "another-key-0016").value(), "hello");
  EXPECT_FALSE(AESHelper::Decrypt(*cipher)) << "a wrong key is an error, not garbage";
}

TEST_F(AESHelperTest, HostileCiphertextIsAnError) {
  const char* cases[] = {
      "not base64 at all!",
      "PXhIfvzr/OAaC7zjd3xbLVEhiB1KrU6d0Svx36vhpf8",    // cut padding
      "PXhIfvzr/OAaC7zjd3xbLQ==",                        // one block of the message: bad padding
      "PXhIfvzr/OAaC7zjd3xbLVEhiB1KrU6d0Svx36vhpQ==",    // one byte short of two blocks
  };
  for (const char* text : cases) EXPECT_FALSE(AESHelper::Decrypt(text)) << text;
}

TEST(AESHelperConfig, WithoutAKeyThereIsNoCiphertext) {
  // Clearing first makes the result independent of whichever test ran before.
  ProtocolTesting::ClearSettings();
  EXPECT_FALSE(AESHelper::IsConfigured());
  EXPECT_FALSE(AESHelper::Encrypt("x"));
  EXPECT_FALSE(AESHelper::Decrypt("PXhIfvzr/OAaC7zjd3xbLQ=="));
  EXPECT_EQ(AESHelper::Encrypt("").value(), "") << "the empty text needs no key";
}

}  // namespace
}  // namespace Protocol
