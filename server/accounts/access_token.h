#pragma once
// Access tokens: 256 random bits, given to the client as 64 hex digits and
// kept by the server only as their SHA-256, so a copy of the database
// signs nobody in.

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Server::AccessToken {

Platform::Result<std::string> New();

// The 32-byte digest under which a token is stored and looked up.
std::string Digest(std::string_view token);

}  // namespace Server::AccessToken
