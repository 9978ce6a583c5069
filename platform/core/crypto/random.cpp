/*
 * Fills a string with random bytes from OpenSSL; a count of zero gives an empty string without
 * calling the generator.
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

}  // namespace Platform::Crypto
