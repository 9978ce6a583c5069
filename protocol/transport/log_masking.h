#pragma once
// Bodies and URLs as the diagnostic logs may show them: passwords, tokens
// (the access token, the push and social tokens, the upload token) and keys
// never appear in the clear, whatever switches are on.

#include <string>
#include <string_view>

namespace Protocol::LogMasking {

// Longest logged body; the rest is cut, so a huge answer cannot flood the log.
inline constexpr std::size_t kMaxLoggedChars = 2048;
inline constexpr std::string_view kMask = "***";

// True for a key whose value is a secret: "pwd" and any password, token,
// secret or key field, whatever the letter case.
bool IsSecretKey(std::string_view key);

// A JSON text with the value of every secret key, at any depth, replaced by
// the mask. Anything that is not JSON (ciphertext, an error page) is shown
// only by its length: it could be a secret in another form.
std::string Body(std::string_view text);

// The URL with user information and the values of secret query parameters
// masked.
std::string Url(std::string_view url);

// The path of a URL, without scheme, host or query: what the request log
// line names ("/game/gamedata").
std::string Path(std::string_view url);

}  // namespace Protocol::LogMasking
