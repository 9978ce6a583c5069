#pragma once
// A board's phase as the client tracks it. Phases arrive as text and are
// read by name; a text naming no phase counts as OFF. Client_EMPTY is the
// client's own: the settlement moment passed, the new phase not known yet.

#include <cstdint>
#include <string_view>

namespace Hall {

enum class ELeaderboardState : std::int32_t { OFF = 0, PROCESSING = 1, BILLING = 2, COMPLETED = 3, Client_EMPTY = 4 };

ELeaderboardState ParseLeaderboardState(std::string_view text);

}  // namespace Hall
