#include "protocol/levels/user_exp_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/protocol/levels/level_golden.h"

namespace GameMessage {
namespace {

using Set = ELevelExpSet;

struct LevelCase {
  Set set;
  std::int64_t total;
  LevelProgress expected;
};

TEST(UserExpConfigTest, CalculationAtTheEdgesOfEveryLayer) {
  const std::vector<LevelCase> cases = {
      // Round2: below the table, inside level 1, and each layer's end
      // starting the next layer with nothing filled.
      {Set::Round2, -5, {1, 0.0f, 30}},
      {Set::Round2, 0, {1, 0.0f, 30}},
      {Set::Round2, 29, {1, 29.0f / 30.0f, 1}},
      {Set::Round2, 30, {2, 0.0f, 100}},
      {Set::Round2, 130, {3, 0.0f, 100}},
      {Set::Round2, 329, {4, 99.0f / 100.0f, 1}},
      {Set::Round2, 330, {5, 0.0f, 200}},
      {Set::Round2, 1330, {10, 0.0f, 300}},
      {Set::Round2, 2830, {15, 0.0f, 500}},
      {Set::Round2, 5330, {20, 0.0f, 1000}},
      {Set::Round2, 15329, {29, 999.0f / 1000.0f, 1}},
      {Set::Round2, 15330, {30, 0.0f, 5000}},
      // Level 999 is reached 5000 before the top and fills up to it.
      {Set::Round2, 4860329, {998, 4999.0f / 5000.0f, 1}},
      {Set::Round2, 4860330, {999, 0.0f, 5000}},
      {Set::Round2, 4865329, {999, 4999.0f / 5000.0f, 1}},
      {Set::Round2, 4865330, {999, 1.0f, 5000}},
      {Set::Round2, 2'000'000'000, {999, 1.0f, 5000}},
      // Round4 differs in level 1 only, so every end total is 40 higher.
      {Set::Round4, 0, {1, 0.0f, 70}},
      {Set::Round4, 29, {1, 29.0f / 70.0f, 41}},
      {Set::Round4, 30, {1, 30.0f / 70.0f, 40}},
      {Set::Round4, 70, {2, 0.0f, 100}},
      {Set::Round4, 370, {5, 0.0f, 200}},
      {Set::Round4, 15370, {30, 0.0f, 5000}},
      {Set::Round4, 4865329, {999, 4959.0f / 5000.0f, 41}},
      {Set::Round4, 4865330, {999, 4960.0f / 5000.0f, 40}},
      {Set::Round4, 4865370, {999, 1.0f, 5000}},
  };
  for (const LevelCase& c : cases) {
    const LevelProgress got = UserExpConfig::Calculation(c.set, c.total);
    EXPECT_EQ(got.level, c.expected.level) << c.total;
    EXPECT_FLOAT_EQ(got.fill, c.expected.fill) << c.total;
    EXPECT_EQ(got.expToNext, c.expected.expToNext) << c.total;
  }
}

TEST(UserExpConfigTest, LevelCostFollowsTheLayerThatHoldsTheLevel) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> round2 = {
      {1, 30}, {2, 100}, {4, 100}, {5, 200}, {9, 200}, {10, 300}, {14, 300},
      {15, 500}, {19, 500}, {20, 1000}, {29, 1000}, {30, 5000}, {999, 5000}, {1000, 5000}};
  for (const auto& [level, cost] : round2) EXPECT_EQ(UserExpConfig::GetLevelExp(Set::Round2, level), cost) << level;
  EXPECT_EQ(UserExpConfig::GetLevelExp(Set::Round4, 1), 70);
  EXPECT_EQ(UserExpConfig::GetLevelExp(Set::Round4, 2), 100);
}

TEST(UserExpConfigTest, TheServerSwitchPicksTheSetAndItsBounds) {
  EXPECT_EQ(UserExpConfig::SetOf(0), Set::Round2);
  EXPECT_EQ(UserExpConfig::SetOf(1), Set::Round4);
  EXPECT_EQ(UserExpConfig::SetOf(-3), Set::Round4);
  EXPECT_EQ(UserExpConfig::EXP_FILL_LEVEL_2(Set::Round2), 30);
  EXPECT_EQ(UserExpConfig::EXP_FILL_LEVEL_2(Set::Round4), 70);
  EXPECT_EQ(UserExpConfig::EXP_FILL_LEVEL_MAX(Set::Round2), 4865330);
  EXPECT_EQ(UserExpConfig::EXP_FILL_LEVEL_MAX(Set::Round4), 4865370);
}

TEST(UserExpConfigTest, TheSharedGoldenLevels) {
  for (const auto& [experience, level] : Golden::kRound2Levels) {
    EXPECT_EQ(UserExpConfig::Calculation(Set::Round2, experience).level, level) << experience;
  }
}

}  // namespace
}  // namespace GameMessage
