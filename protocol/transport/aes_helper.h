#pragma once
// The message cipher: a JSON body to Base64 ciphertext and back, AES-128 in
// CBC mode with PKCS#7 padding. The key (`PublicKey`) and the vector (`Iv`)
// are configuration shared with the server, given once at boot from the
// settings file; both are 16 bytes, the UTF-8 bytes of 16 characters. The
// same vector serves every message in both directions, as the server
// expects. Neither value is ever logged.

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Protocol {

class AESHelper {
 public:
  static constexpr std::size_t kKeyBytes = 16;
  static constexpr std::size_t kIvBytes = 16;

  // Fails, keeping the values in force, when either is not 16 bytes; the
  // failure names the field, never its value.
  static Platform::Status Configure(std::string publicKey, std::string iv);
  static bool IsConfigured();
  // Forgets both values (tests, sign-out of a deployment).
  static void Reset();

  // The empty text gives the empty text; otherwise standard Base64 without
  // line breaks. Fails only when no key is configured.
  static Platform::Result<std::string> Encrypt(std::string_view value);
  static Platform::Result<std::string> Encrypt(std::string_view value, std::string_view key);

  // The empty text gives the empty text. Bad Base64, a wrong key, a damaged
  // ciphertext, bad padding and a result that is not UTF-8 text all fail.
  static Platform::Result<std::string> Decrypt(std::string_view value);
  static Platform::Result<std::string> Decrypt(std::string_view value, std::string_view key);
};

}  // namespace Protocol
