#pragma once
// Experience totals and the level they give in the "Round2" tables (the
// set `level2Exp` 0 picks). The client's bar and the server's level-up rule
// are both checked against these, so the two cannot drift apart.

#include <array>
#include <cstdint>

namespace GameMessage::Golden {

struct LevelAt {
  std::int64_t experience;
  std::int32_t level;
};

inline constexpr std::array<LevelAt, 9> kRound2Levels = {{
    {0, 1}, {29, 1}, {30, 2}, {129, 2}, {130, 3}, {330, 5}, {1330, 10}, {5330, 20}, {15330, 30},
}};

}  // namespace GameMessage::Golden
