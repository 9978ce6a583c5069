/*
 * Turns an experience total into a level, the share of that level already earned and the
 * experience still missing. The tables work in layers, each a run of levels with one cost, and
 * Calculation relies on the end totals that the compile-time checks hold in step with those costs.
 */
#include "protocol/levels/user_exp_config.h"

namespace GameMessage {

// Every layer's end total is its start plus (its level count x its cost);
// checked here so an edit of one table cannot leave the others behind.
namespace {
constexpr bool TablesAgree(const std::array<std::int32_t, UserExpConfig::LevelLayers>& exps,
                           const std::array<std::int32_t, UserExpConfig::LevelLayers>& full) {
  std::int64_t total = 0;
  std::int32_t firstLevel = 1;
  for (int layer = 0; layer < UserExpConfig::LevelLayers; ++layer) {
    // Widened before multiplying, so a large layer cannot overflow 32 bits.
    total += static_cast<std::int64_t>(UserExpConfig::LimitLevels[layer] - firstLevel + 1) * exps[layer];
    if (total != full[layer]) return false;
    firstLevel = UserExpConfig::LimitLevels[layer] + 1;
  }
  return UserExpConfig::LimitLevels[UserExpConfig::LevelLayers - 1] == UserExpConfig::LEVEL_MAX;
}
static_assert(TablesAgree(UserExpConfig::LevelExps_Round2, UserExpConfig::LevelFullExps_Round2));
static_assert(TablesAgree(UserExpConfig::LevelExps_Round4, UserExpConfig::LevelFullExps_Round4));
}  // namespace

LevelProgress UserExpConfig::Calculation(ELevelExpSet set, std::int64_t total) {
  const auto& full = FullExps(set);
  if (total >= full[LevelLayers - 1]) return {LEVEL_MAX, 1.0f, EXP_LEVEL_LESS_MAX};
  if (total < 1) return {1, 0.0f, full[0]};
  const auto& exps = Exps(set);
  std::int64_t previousEnd = 0;
  std::int32_t firstLevel = 1;
  for (int layer = 0; layer < LevelLayers; ++layer) {
    // Strictly greater, so a total equal to a layer's end starts the next layer's first level.
    if (full[layer] > total) {
      const std::int32_t cost = exps[layer];
      // With a cost of 50 and 120 into the layer, two levels are done, progress is 20 / 50 = 0.4,
      // and 30 remain.
      const auto into = static_cast<std::int32_t>(total - previousEnd);
      const std::int32_t part = into % cost;
      return {firstLevel + into / cost, static_cast<float>(part) / static_cast<float>(cost), cost - part};
    }
    previousEnd = full[layer];
    firstLevel = LimitLevels[layer] + 1;
  }
  return {LEVEL_MAX, 1.0f, EXP_LEVEL_LESS_MAX};  // not reached: the top layer ends the table
}

std::int32_t UserExpConfig::GetLevelExp(ELevelExpSet set, std::int32_t level) {
  const auto& exps = Exps(set);
  for (int layer = 0; layer < LevelLayers; ++layer) {
    // LimitLevels holds each layer's last level, so the first limit not below the level names its
    // layer.
    if (level <= LimitLevels[layer]) return exps[layer];
  }
  return EXP_LEVEL_LESS_MAX;
}

}  // namespace GameMessage
