#pragma once
// SHA-256 digests as lower-case hex, for names that must be the same in every
// run and can never hold a path separator (the picture cache's file names).

#include <string>
#include <string_view>

namespace Platform::Crypto {

// 64 lower-case hex digits.
std::string Sha256Hex(std::string_view data);

}  // namespace Platform::Crypto
