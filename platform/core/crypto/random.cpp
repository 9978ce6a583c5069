/*
 * Draws bytes from OpenSSL's RAND_bytes and reports a refusal as a failed Result, so no caller
 * mistakes the zero-filled buffer for random data.
 */
#include "platform/core/crypto/random.h"

#include <openssl/rand.h>

namespace Platform::Crypto {

Result<std::string> RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    return Result<std::string>::Fail("no random bytes available");
  }
  return bytes;
}

Result<std::string> RandomHex(std::size_t count) {
  static constexpr char kHex[] = "0123456789abcdef";
  Result<std::string> bytes = RandomBytes(count);
  if (!bytes) return bytes;
  std::string hex;
  hex.reserve(2 * count);
  for (const char byte : *bytes) {
    // Where char is signed, a byte from 0x80 up would otherwise shift to a negative index.
    const auto bits = static_cast<unsigned char>(byte);
    hex.push_back(kHex[bits >> 4]);
    hex.push_back(kHex[bits & 0x0f]);
  }
  return hex;
}

}  // namespace Platform::Crypto
