#pragma once
// AES-256-GCM sealing for data at rest: each sealed text carries its own
// random nonce and an authentication tag, so any change to it, or use with
// other associated data, makes it fail to open instead of giving wrong bytes.

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform::AesGcm {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

// nonce | ciphertext | tag. `associated` is authenticated but not stored
// (bind a sealed value to its name with it).
Result<std::string> Seal(std::string_view plain, std::string_view key, std::string_view associated);
Result<std::string> Open(std::string_view sealed, std::string_view key, std::string_view associated);

}  // namespace Platform::AesGcm
