#pragma once
// The message cipher: a JSON body to Base64 ciphertext and back, AES-128 in
// CBC mode with PKCS#7 padding. The key (`PublicKey`) and the vector (`Iv`)
// are configuration shared with the server: they come from the settings
// file's secrets (AppConfigs), 16 bytes each, the UTF-8 bytes of 16
// characters. The same vector serves every message in both directions, as
// the server expects. Neither value is ever logged.

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Protocol {

class AESHelper {
 public:
  // True once the settings hold a message key.
  static bool IsConfigured();

  // The empty text gives the empty text; otherwise standard Base64 without
  // line breaks. Fails only when no key is configured.
  static Platform::Result<std::string> Encrypt(std::string_view value);
  static Platform::Result<std::string> Encrypt(std::string_view value, std::string_view key);
  // Encrypt(value) into `out`, reusing its storage.
  static Platform::Status EncryptInto(std::string_view value, std::string& out);

  // The empty text gives the empty text. Bad Base64, a wrong key, a damaged
  // ciphertext, bad padding and a result that is not UTF-8 text all fail.
  static Platform::Result<std::string> Decrypt(std::string_view value);
  static Platform::Result<std::string> Decrypt(std::string_view value, std::string_view key);
};

}  // namespace Protocol
