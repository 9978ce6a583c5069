#pragma once
// Passwords are kept only as salted PBKDF2-HMAC-SHA256 hashes, written as
// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in Base64). The count
// travels with each hash, so raising the setting strengthens new hashes and
// every older one still verifies.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Server::PasswordHash {

// OWASP's 2023 figure for PBKDF2-HMAC-SHA256.
constexpr std::int64_t kDefaultIterations = 600000;

Platform::Result<std::string> Make(std::string_view password, std::int64_t iterations);

// False for a wrong password and for a stored text that is not a hash of
// this form. The comparison takes the same time wherever the bytes differ.
bool Verify(std::string_view password, std::string_view stored);

// Costs what one Verify costs, so a login for an unknown e-mail takes as
// long as one with a wrong password.
void Waste(std::string_view password, std::int64_t iterations);

}  // namespace Server::PasswordHash
