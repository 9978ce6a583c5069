/*
 * Draws random tokens as hex text and turns token text into a raw SHA-256 digest, taken over the
 * hex characters themselves, so a token in upper case would not match.
 */
#include "server/accounts/access_token.h"

#include <openssl/evp.h>

#include "platform/core/crypto/random.h"

namespace Server::AccessToken {

namespace {
constexpr std::size_t kTokenBytes = 32;
}

Platform::Result<std::string> New() {
  auto bytes = Platform::Crypto::RandomBytes(kTokenBytes);
  if (!bytes) return bytes.status();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  token.reserve(kTokenBytes * 2);
  // High half first: byte 0xa7 becomes "a7", and 0x05 keeps its zero as "05".
  for (unsigned char byte : *bytes) {
    token.push_back(kHex[byte >> 4]);
    token.push_back(kHex[byte & 0x0f]);
  }
  return token;
}

std::string Digest(std::string_view token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest), size);
}

}  // namespace Server::AccessToken
