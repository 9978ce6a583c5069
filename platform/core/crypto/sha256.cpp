/*
 * Hashes the data in one OpenSSL call and spells each digest byte as two hex digits, high half
 * first, so 0x0A becomes "0a".
 */
#include "platform/core/crypto/sha256.h"

#include <openssl/sha.h>

#include <array>

namespace Platform::Crypto {

std::string Sha256Hex(std::string_view data) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (unsigned char byte : digest) {
    hex.push_back(kHex[byte >> 4]);
    hex.push_back(kHex[byte & 0x0f]);
  }
  return hex;
}

}  // namespace Platform::Crypto
