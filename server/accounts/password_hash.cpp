/*
 * Turns a password into a self-describing text and later checks a password against such a text.
 * Make draws a fresh salt, runs the key derivation in Derive and joins scheme, count, salt and
 * hash; Verify splits that text, derives again with the stored salt and count, and compares. Waste
 * runs the same derivation and drops the result. No state is kept between calls, so whatever
 * Verify needs has to be in the stored text.
 */
#include "server/accounts/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <vector>

#include "platform/core/crypto/base64.h"
#include "platform/core/crypto/random.h"

namespace Server::PasswordHash {

namespace {

// Verify compares this text exactly, so changing it makes the hashes already stored fail.
constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// A stored count above this is not ours; refusing it keeps a damaged row
// from tying up a request thread for minutes.
constexpr std::int64_t kMostIterations = 50'000'000;

// `out` must have room for kHashBytes. Callers check the count against kMostIterations first,
// which keeps the cast to int in range.
bool Derive(std::string_view password, std::string_view salt, std::int64_t iterations, unsigned char* out) {
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           static_cast<int>(iterations), EVP_sha256(), static_cast<int>(kHashBytes), out) == 1;
}

// The views point into `text`, which must outlive them. Empty fields are kept: "a$$b" gives "a",
// "" and "b", so a missing part still counts towards the four Verify expects.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', start)) {
    fields.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

}  // namespace

Platform::Result<std::string> Make(std::string_view password, std::int64_t iterations) {
  if (iterations < 1 || iterations > kMostIterations) return Platform::Status::Fail("bad password hash cost");
  auto salt = Platform::Crypto::RandomBytes(kSaltBytes);
  if (!salt) return salt.status();
  unsigned char hash[kHashBytes];
  if (!Derive(password, *salt, iterations, hash)) return Platform::Status::Fail("password hashing failed");
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + Platform::Base64::Encode(*salt) + "$" +
         Platform::Base64::Encode(std::string_view(reinterpret_cast<const char*>(hash), kHashBytes));
}

bool Verify(std::string_view password, std::string_view stored) {
  const auto fields = SplitFields(stored);
  if (fields.size() != 4 || fields[0] != kScheme) return false;
  std::int64_t iterations = 0;
  const auto [end, error] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), iterations);
  // from_chars stops at the first non-digit without an error, so only the end check refuses a
  // count such as "600000x".
  if (error != std::errc() || end != fields[1].data() + fields[1].size()) return false;
  if (iterations < 1 || iterations > kMostIterations) return false;
  auto salt = Platform::Base64::Decode(fields[2]);
  auto expected = Platform::Base64::Decode(fields[3]);
  // The comparison below reads kHashBytes from `expected`, so a shorter value must be refused
  // here.
  if (!salt || !expected || expected->size() != kHashBytes) return false;
  unsigned char hash[kHashBytes];
  if (!Derive(password, *salt, iterations, hash)) return false;
  return CRYPTO_memcmp(hash, expected->data(), kHashBytes) == 0;
}

void Waste(std::string_view password, std::int64_t iterations) {
  const std::string salt(kSaltBytes, '\0');
  unsigned char hash[kHashBytes];
  if (iterations >= 1 && iterations <= kMostIterations) (void)Derive(password, salt, iterations, hash);
}

}  // namespace Server::PasswordHash
