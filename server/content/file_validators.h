#pragma once
// The validators of a served file, so clients and caches can ask "only if it
// changed": a strong ETag from the file's identity, length and change time,
// Last-Modified from its change time, and the conditional-request rules
// (If-None-Match first; If-Modified-Since only without it).

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "server/content/safe_file.h"

namespace Server {

std::string EntityTagOf(const OpenedFile& file);

// "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDateOf(std::time_t seconds);
std::optional<std::time_t> ParseHttpDate(std::string_view text);

// Whether the client's copy is current: the answer is 304 Not Modified.
// Empty header values mean the header was not sent.
bool ClientCopyIsCurrent(const OpenedFile& file, std::string_view ifNoneMatch, std::string_view ifModifiedSince);

}  // namespace Server
