// Reward lists converted to the four amounts the reward flight shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using GameMessage::MSGUnit;

// expected lists the amounts as credits, bonus credits, diamonds, experience. levelCost is the
// base that an experience percentage is taken from, and result covers currency alone: experience
// by itself gives false.
struct ConvertCase {
  const char* name;
  std::vector<MSGUnit> units;
  int levelCost;
  ConvertedAssets expected;
  bool result;
};

// Multiplying before dividing matters: 33 percent of 10 is 330 / 100 = 3, while dividing first
// would give 0. The last case needs a product of 100000000000, too large for 32 bits, before it
// comes down to 1000000000.
TEST(GameZoneConvertAssets, Table) {
  const std::vector<ConvertCase> cases = {
      {"experience is percent of the level cost", {{"experience", 50}}, 300, {0, 0, 0, 150}, false},
      {"half of 150", {{"experience", 50}}, 150, {0, 0, 0, 75}, false},
      {"costs below 100 still give experience", {{"experience", 50}}, 50, {0, 0, 0, 25}, false},
      {"fractions drop after the product", {{"experience", 33}}, 10, {0, 0, 0, 3}, false},
      {"each currency to its amount",
       {{"credits", 5}, {"bonus_credits", 2}, {"diamond", 3}, {"experience", 10}},
       200,
       {5, 2, 3, 20},
       true},
      {"repeated units add up", {{"credits", 5}, {"credits", 7}}, 100, {12, 0, 0, 0}, true},
      {"bonus credits alone are a reward", {{"bonus_credits", 1}}, 100, {0, 1, 0, 0}, true},
      {"other units are ignored", {{"ads", 1}, {"ball", 4}}, 100, {0, 0, 0, 0}, false},
      {"an empty list", {}, 100, {0, 0, 0, 0}, false},
      {"large rewards do not overflow", {{"experience", 1000000}}, 100000, {0, 0, 0, 1000000000}, false},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled with nines so that an amount left unwritten, or added to instead of replaced, shows
    // up.
    ConvertedAssets out{9, 9, 9, 9};
    EXPECT_EQ(GameZone::ConvertAssets(&c.units, c.levelCost, out), c.result);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(GameZoneConvertAssets, AMissingListIsNothing) {
  ConvertedAssets out{1, 1, 1, 1};
  EXPECT_FALSE(GameZone::ConvertAssets(nullptr, 100, out));
  EXPECT_EQ(out, ConvertedAssets{});
}

// The cache is static and outlives a test, so it is emptied on both sides; otherwise the counts
// would depend on test order.
class GameZoneDetailReward : public ::testing::Test {
 protected:
  void SetUp() override { GameZone::Reset(); }
  void TearDown() override { GameZone::Reset(); }
};

TEST_F(GameZoneDetailReward, ParsesAndKeepsTheText) {
  const std::string text = R"([{"unit":"credits","number":5},{"unit":"diamond","number":2}])";
  for (int pass = 0; pass < 2; ++pass) {
    ConvertedAssets out;
    EXPECT_TRUE(GameZone::GetDetailReward(text, out));
    EXPECT_EQ(out, (ConvertedAssets{5, 0, 2, 0}));
  }
  EXPECT_EQ(GameZone::DetailRewardCacheCount(), 1u);
}

TEST_F(GameZoneDetailReward, TheCacheStaysBounded) {
  for (int i = 0; i < 300; ++i) {
    ConvertedAssets out;
    const std::string text = R"([{"unit":"credits","number":)" + std::to_string(i) + "}]";
    // Zero credits parse but are no reward, hence false for i == 0 alone.
    ASSERT_EQ(GameZone::GetDetailReward(text, out), i != 0);
    ASSERT_EQ(out.creditsT, i);
    ASSERT_LE(GameZone::DetailRewardCacheCount(), GameZone::DetailRewardCacheSize);
  }
  // Equality holds only while the limit is no more than the 300 distinct texts asked for above.
  EXPECT_EQ(GameZone::DetailRewardCacheCount(), GameZone::DetailRewardCacheSize);
  // The oldest left; it still converts when asked again.
  ConvertedAssets out;
  EXPECT_TRUE(GameZone::GetDetailReward(R"([{"unit":"credits","number":1}])", out));
  EXPECT_EQ(out.creditsT, 1);
}

TEST_F(GameZoneDetailReward, UnreadableTextsGiveNothingAndAreLogged) {
  // In turn: no text, a cut-off array, an object where a list is expected, and a number given as a
  // string.
  for (const char* text : {"", "[{", R"({"unit":"credits"})", R"([{"unit":"credits","number":"five"}])"}) {
    SCOPED_TRACE(text);
    Platform::ScopedLogCapture log;
    ConvertedAssets out{1, 1, 1, 1};
    EXPECT_FALSE(GameZone::GetDetailReward(text, out));
    EXPECT_EQ(out, ConvertedAssets{});
    EXPECT_TRUE(log.Contains("reward text unreadable"));
  }
  // Failed texts must not take up cache entries.
  EXPECT_EQ(GameZone::DetailRewardCacheCount(), 0u);
}

}  // namespace
}  // namespace Hall
