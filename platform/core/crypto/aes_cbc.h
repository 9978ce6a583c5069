#pragma once
// AES in CBC mode with PKCS#7 padding: the message cipher shared with the game
// server. Key and vector are always parameters (they come from the settings
// file); nothing here stores or logs them.

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform::AesCbc {

constexpr std::size_t kBlockBytes = 16;

// `key` is 16, 24 or 32 bytes (AES-128/192/256); `iv` is 16 bytes. The only
// failures are a key or vector of the wrong length.
Result<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv);

// Fails with one and the same text for a wrong key, a damaged or truncated
// ciphertext and bad padding, so a caller that passes the text on gives away
// nothing about why.
Result<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The message forms: UTF-8 text -> Base64 ciphertext, and back. Decrypting
// also refuses a result that is not valid UTF-8, which catches most wrong keys
// whose padding happens to look right.
Result<std::string> EncryptToBase64(std::string_view text, std::string_view key, std::string_view iv);
Result<std::string> DecryptFromBase64(std::string_view base64, std::string_view key, std::string_view iv);
// EncryptToBase64 into `out`, reusing its storage and a per-thread buffer
// for the ciphertext, so a steady sender allocates nothing.
Status EncryptToBase64Into(std::string_view text, std::string_view key, std::string_view iv, std::string& out);

// The failure text of Decrypt and DecryptFromBase64 (after a Base64 check).
inline constexpr std::string_view kDecryptFailed = "the message does not decrypt";

}  // namespace Platform::AesCbc
