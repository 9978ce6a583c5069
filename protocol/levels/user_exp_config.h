#pragma once
// The level tables and the level function, linked by the client (the
// player's level bar) and the game server (level-up rewards, experience paid
// as a share of the current level's cost) so the two always agree.
//
// Levels come in 7 layers; inside a layer every level costs the same
// experience. The server switch `conf.level2Exp` picks the set: 0 the
// "Round2" set, anything else the "Round4" set (the two differ only in the
// cost of level 1).

#include <array>
#include <cstdint>

namespace GameMessage {

enum class ELevelExpSet { Round2, Round4 };

// Where a total amount of experience stands.
struct LevelProgress {
  std::int32_t level = 1;
  float fill = 0.0f;            // progress inside the level, 0 up to (not including) 1; 1 at the top level
  std::int32_t expToNext = 0;   // experience still missing to the next level
  bool operator==(const LevelProgress&) const = default;
};

class UserExpConfig {
 public:
  static constexpr int LevelLayers = 7;
  static constexpr std::int32_t LEVEL_MAX = 999;
  static constexpr std::int32_t EXP_LEVEL_LESS_MAX = 5000;

  // The last level of each layer.
  static constexpr std::array<std::int32_t, LevelLayers> LimitLevels = {1, 4, 9, 14, 19, 29, 999};
  // Cost of one level inside each layer, and the total at each layer's end.
  static constexpr std::array<std::int32_t, LevelLayers> LevelExps_Round2 = {30, 100, 200, 300, 500, 1000, 5000};
  static constexpr std::array<std::int32_t, LevelLayers> LevelFullExps_Round2 = {30,   330,   1330,   2830,
                                                                                5330, 15330, 4865330};
  static constexpr std::array<std::int32_t, LevelLayers> LevelExps_Round4 = {70, 100, 200, 300, 500, 1000, 5000};
  static constexpr std::array<std::int32_t, LevelLayers> LevelFullExps_Round4 = {70,   370,   1370,   2870,
                                                                                5370, 15370, 4865370};

  // 0 selects Round2, as the start-up switch `level2Exp` does.
  static constexpr ELevelExpSet SetOf(std::int32_t level2Exp) {
    return level2Exp == 0 ? ELevelExpSet::Round2 : ELevelExpSet::Round4;
  }

  // Experience that reaches level 2, and the experience of the top level.
  static constexpr std::int32_t EXP_FILL_LEVEL_2(ELevelExpSet set) { return FullExps(set)[0]; }
  static constexpr std::int32_t EXP_FILL_LEVEL_MAX(ELevelExpSet set) { return FullExps(set)[LevelLayers - 1]; }

  // The level of `total` experience. An amount equal to a layer's end total
  // starts the next layer (30 in Round2 is level 2 with nothing filled).
  static LevelProgress Calculation(ELevelExpSet set, std::int64_t total);
  // What one step up from `level` costs: the cost of the layer holding it,
  // EXP_LEVEL_LESS_MAX beyond the table.
  static std::int32_t GetLevelExp(ELevelExpSet set, std::int32_t level);

  static constexpr const std::array<std::int32_t, LevelLayers>& Exps(ELevelExpSet set) {
    return set == ELevelExpSet::Round2 ? LevelExps_Round2 : LevelExps_Round4;
  }
  static constexpr const std::array<std::int32_t, LevelLayers>& FullExps(ELevelExpSet set) {
    return set == ELevelExpSet::Round2 ? LevelFullExps_Round2 : LevelFullExps_Round4;
  }
};

}  // namespace GameMessage
