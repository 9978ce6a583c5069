/*
 * Checks that a sealed value opens only with the same key, the same bound name and unchanged
 * bytes.
 */
#include "platform/core/crypto/aes_gcm.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

const std::string kKey(32, 'k');

TEST(AesGcmTest, SealedValuesOpenOnlyUnchanged) {
  const std::string sealed = AesGcm::Seal("secret", kKey, "name").value();
  // Sealing adds only the nonce and the tag: the 6 bytes of "secret" stay 6 bytes, without
  // padding.
  EXPECT_EQ(sealed.size(), AesGcm::kNonceBytes + 6 + AesGcm::kTagBytes);
  EXPECT_EQ(AesGcm::Open(sealed, kKey, "name").value(), "secret");
  // Each seal has its own nonce.
  EXPECT_NE(AesGcm::Seal("secret", kKey, "name").value(), sealed);

  // Flipping the lowest bit of one byte at a time reaches the nonce, the cipher text and the tag.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_FALSE(AesGcm::Open(changed, kKey, "name")) << "byte " << i;
  }
  EXPECT_FALSE(AesGcm::Open(sealed, kKey, "other name"));
  EXPECT_FALSE(AesGcm::Open(sealed, std::string(32, 'K'), "name"));
  EXPECT_FALSE(AesGcm::Open(sealed.substr(0, sealed.size() - 1), kKey, "name"));
  EXPECT_FALSE(AesGcm::Open("", kKey, "name"));
  EXPECT_FALSE(AesGcm::Seal("x", "short key", ""));
}

}  // namespace
}  // namespace Platform
