#pragma once
// The links the client answers to: fennic://game/<gameId> (a lobby game's
// details) and fennic://club/<clubId> (a club's page), each id a positive
// decimal int without sign or leading zeros. Scheme and host are
// case-insensitive, as in every URL; nothing else is accepted — no other
// scheme, path, query, fragment, user, port or percent escape.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace ClientFramework {

enum class EDeepLinkTarget { Game, Club };

struct DeepLink {
  EDeepLinkTarget target = EDeepLinkTarget::Game;
  std::int32_t id = 0;
};

// The error says why a link was refused, showing it only through LinkForLog.
Platform::Result<DeepLink> ParseDeepLink(std::string_view url);

// The link as it may appear in a log line: at most 128 characters, control
// and non-ASCII bytes as \xNN.
std::string LinkForLog(std::string_view url);

}  // namespace ClientFramework
