#pragma once
// The two body modes of the game endpoints. "?encrypted=true" on the URL
// means the body is the message cipher's Base64 text and the answer goes
// back the same way; anything else means plain JSON both ways.

#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

namespace Server::MessageCodec {

bool IsEncrypted(const httplib::Request& request);

// The request's JSON text; nothing when an encrypted body does not decrypt
// (bad Base64, bad padding, a wrong key, not UTF-8 text: one outcome for all).
std::optional<std::string> Open(bool encrypted, std::string_view body);

// The answer as it goes on the wire.
std::string Seal(bool encrypted, std::string_view json);

}  // namespace Server::MessageCodec
