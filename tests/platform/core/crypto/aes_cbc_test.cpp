/*
 * Checks AES-CBC encryption with padding against published vectors, by round trips and with
 * damaged input. The raw calls work on byte strings; the Base64 calls wrap the same cipher, so a
 * message goes from plain text to cipher blocks to Base64 and back. Failures come back as a Result
 * holding an error text, and the tests require that damaged input gives such an error instead of
 * wrong text.
 */
#include "platform/core/crypto/aes_cbc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/crypto/base64.h"

namespace Platform {
namespace {

// Reads two digits per byte; an odd digit at the end is dropped, and std::stoi throws on a pair in
// which it finds no hex number.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return out;
}

const std::string kDevKey = "0123456789abcdef";
const std::string kDevIv = "fedcba9876543210";

// NIST SP 800-38A, F.2: the four CBC blocks under each key size. The cipher
// pads, so its output is these blocks followed by one block of padding.
struct KnownAnswer {
  const char* name;
  // Key and cipher are hex text; the key's length, 32, 48 or 64 digits, selects the key size.
  const char* key;
  const char* cipher;
};
constexpr const char* kNistIv = "000102030405060708090a0b0c0d0e0f";
constexpr const char* kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const KnownAnswer kNistVectors[] = {
    {"CBC-AES128", "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"CBC-AES192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"CBC-AES256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(AesCbcTest, NistKnownAnswers) {
  for (const KnownAnswer& vector : kNistVectors) {
    SCOPED_TRACE(vector.name);
    const std::string key = FromHex(vector.key);
    const std::string iv = FromHex(kNistIv);
    const std::string plain = FromHex(kNistPlain);
    Result<std::string> cipher = AesCbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher) << cipher.error();
    // The 64 plain bytes already fill four blocks, so padding adds a whole fifth one: 80 bytes.
    // The published answer covers the first 64 only.
    ASSERT_EQ(cipher->size(), plain.size() + AesCbc::kBlockBytes);
    EXPECT_EQ(cipher->substr(0, plain.size()), FromHex(vector.cipher));
    Result<std::string> back = AesCbc::Decrypt(*cipher, key, iv);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, plain);
  }
}

TEST(AesCbcTest, MessageRoundTrips) {
  // Lengths 0, 1, 15, 16 and 17 sit around the 16-byte block edge, where the padding changes from
  // one byte to a full block.
  const std::string texts[] = {
      "",
      "x",
      "fifteen bytes!!",
      "sixteen bytes!!!",
      "seventeen bytes!!",
      R"({"uid":42,"name":"Zoë","note":"牌 🂡"})",
      std::string(1000, 'k'),
  };
  for (const std::string& text : texts) {
    Result<std::string> base64 = AesCbc::EncryptToBase64(text, kDevKey, kDevIv);
    ASSERT_TRUE(base64) << base64.error();
    EXPECT_EQ(base64->find_first_of("\r\n"), std::string::npos);
    Result<std::string> back = AesCbc::DecryptFromBase64(*base64, kDevKey, kDevIv);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, text);
  }
  // Into reused buffers, growing and shrinking: the same texts.
  std::string reused = "left over";
  // The 1000-byte text goes first, so the short results after it would show any tail left in the
  // buffer.
  for (const std::string& text : {texts[6], texts[1], texts[5], texts[0]}) {
    ASSERT_TRUE(AesCbc::EncryptToBase64Into(text, kDevKey, kDevIv, reused));
    EXPECT_EQ(reused, AesCbc::EncryptToBase64(text, kDevKey, kDevIv).value());
  }
  EXPECT_FALSE(AesCbc::EncryptToBase64Into("x", "short", kDevIv, reused));
}

TEST(AesCbcTest, DamagedInputIsAnErrorNeverText) {
  const std::string text = R"({"code":0,"message":"ok","data":{"coins":1200}})";
  const std::string good = AesCbc::EncryptToBase64(text, kDevKey, kDevIv).value();
  const std::string cipher = Base64::Decode(good).value();

  // Sixteen bytes of plain text give two blocks; dropping the padding block
  // leaves a block whose last byte ('!') is no valid padding.
  const std::string unpadded =
      Base64::Encode(AesCbc::Encrypt("sixteen bytes!!!", kDevKey, kDevIv).value().substr(0, AesCbc::kBlockBytes));

  struct Case {
    const char* name;
    std::string input;
    std::string key;
  };
  // The text has 47 bytes, so its cipher has 48. Without the last block the remaining 32 bytes
  // decrypt to text ending in ':', which is 58 and no padding length; without 3 bytes, 45 are
  // left, no multiple of 16. Base64 of 48 bytes is 64 characters, and 63 is no whole number of
  // groups.
  const Case cases[] = {
      {"wrong key", good, "0123456789abcdeF"},
      {"truncated by a block", Base64::Encode(cipher.substr(0, cipher.size() - AesCbc::kBlockBytes)), kDevKey},
      {"truncated inside a block", Base64::Encode(cipher.substr(0, cipher.size() - 3)), kDevKey},
      {"truncated Base64", good.substr(0, good.size() - 1), kDevKey},
      {"wrong padding", unpadded, kDevKey},
      {"not Base64", "{\"code\":0}", kDevKey},
      {"plain text answer", "<html>502 Bad Gateway</html>", kDevKey},
      {"empty", "", kDevKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<std::string> out = AesCbc::DecryptFromBase64(c.input, c.key, kDevIv);
    EXPECT_FALSE(out);
    EXPECT_FALSE(out.error().empty());
    // The error text must not quote the key.
    EXPECT_EQ(out.error().find(c.key), std::string::npos);
  }
}

TEST(AesCbcTest, KeyAndVectorLengthsAreChecked) {
  EXPECT_FALSE(AesCbc::Encrypt("x", "short", kDevIv));
  EXPECT_FALSE(AesCbc::Encrypt("x", kDevKey, "short"));
  // Sixteen cipher bytes are a valid length, so the 17-byte key is the only fault.
  EXPECT_FALSE(AesCbc::Decrypt(std::string(16, 'a'), std::string(17, 'k'), kDevIv));
}

}  // namespace
}  // namespace Platform
