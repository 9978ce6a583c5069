#pragma once
// Which view of a leaderboard a request asks for: the whole ranking goes to
// the detail endpoint, the entrance and top-three views to the short one.

#include <cstdint>

namespace GameMessage {

enum class ELeaderboardDataType : std::int32_t {
  Entrance = 0,
  FullDetai = 1,  // the whole ranking
  TopThree = 2,
};

}  // namespace GameMessage
