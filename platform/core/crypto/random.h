#pragma once
// Bytes from the operating system's cryptographic random source, for keys,
// nonces and ids that must not be guessed.

#include <string>

#include "platform/core/result.h"

namespace Platform::Crypto {

Result<std::string> RandomBytes(std::size_t count);

// `count` random bytes as 2 x `count` lower-case hex digits.
Result<std::string> RandomHex(std::size_t count);

}  // namespace Platform::Crypto
