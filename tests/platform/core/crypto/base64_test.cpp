/*
 * Checks encoding against known vectors, then what decoding skips and what it refuses.
 */
#include "platform/core/crypto/base64.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Base64Test, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    Result<std::string> decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
}

TEST(Base64Test, BinaryUsesTheStandardAlphabet) {
  // The length is passed because the bytes include a zero. fb ff bf splits into 62, 63, 62, 63,
  // which the standard alphabet writes as +/+/.
  const std::string bytes("\xfb\xff\xbf\x00\x10", 5);
  EXPECT_EQ(Base64::Encode(bytes), "+/+/ABA=");
  EXPECT_EQ(Base64::Decode("+/+/ABA=").value(), bytes);
}

TEST(Base64Test, WhiteSpaceIsIgnoredEverythingElseIsRefused) {
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n").value(), "foobar");
  EXPECT_EQ(Base64::Decode(" Zg = = ").value(), "f");
  EXPECT_EQ(Base64::Decode("Zm8=\r\n").value(), "fo");  // a line break after the padding
  // Among these, Zg==Zg== has data after padding, Zm9vY leaves a lone character of 6 bits, too few
  // for a byte, and Zm-_ uses the URL-safe alphabet.
  for (const char* bad : {"Zm9v!", "Zg=", "Z===", "Zg==Zg==", "=Zg=", "Zm9vY", "Zm-_", "Zm9v\x01"}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

}  // namespace
}  // namespace Platform
