// The server switches: what a start-up payload (or its absence) leaves in
// the zone, and which switches only the first payload of a process sets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hall/userdata/game_zone_queries.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using GameMessage::MSGConfigData;

class GameZoneConfigTest : public ::testing::Test {
 protected:
  // The switches are static and outlive a test, so they are reset on both sides of each one.
  void SetUp() override { GameZone::Reset(); }
  void TearDown() override {
    GameZone::Reset();
    // One test installs the zone's queries for the whole process, so they are taken out here for
    // all.
    GameZoneQueries::Install(nullptr);
  }

  // A payload as the server sends it; nullopt stands for a missing `conf`.
  static void Apply(const std::optional<std::string>& confJson) {
    if (!confJson) {
      GameZone::SetFennicConfig(nullptr);
      return;
    }
    auto conf = Platform::Json::Read<MSGConfigData>(*confJson);
    // On unreadable JSON this leaves Apply only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(conf) << conf.error();
    // The parsed record dies when this function returns, yet tests read the switches afterwards,
    // so the zone has to keep its own copy.
    GameZone::SetFennicConfig(&conf.value());
  }
};

struct ConfigCase {
  const char* name;
  std::vector<std::optional<std::string>> payloads;  // in arrival order
  int fiveStarRank;
  // 1 for standalone and 0 for not, in the zone's own form, while the payload carries a boolean.
  int dropGameStandalone;
  int hallColorType;
  bool forBuyer;
  int level2Exp;
};

// A fiveStarRank below 1 reads 2. The standalone and colour switches are fixed by the first
// payload, and the others follow the latest one. With a first payload of false and colour 1, a
// second one of true and colour 0 still leaves 0 and 1, but its fiveStarRank 5 is taken.
TEST_F(GameZoneConfigTest, PayloadsLeaveTheseSwitches) {
  const std::vector<ConfigCase> cases = {
      {"missing conf: the default record", {std::nullopt}, 2, 1, 0, false, 0},
      {"fiveStarRank 0 reads 2", {R"({"fiveStarRank":0,"dropGameStandalone":false})"}, 2, 0, 0, false, 0},
      {"negative fiveStarRank reads 2", {R"({"fiveStarRank":-4})"}, 2, 1, 0, false, 0},
      {"fiveStarRank 3 kept", {R"({"fiveStarRank":3,"hallColorType":1})"}, 3, 1, 1, false, 0},
      {"no dropGameStandalone: standalone", {R"({"fiveStarRank":1,"level2Exp":1})"}, 1, 1, 0, false, 1},
      {"buyer switch carried", {R"({"showInterstitialAdsForBuyer":true})"}, 2, 1, 0, true, 0},
      {"later payload keeps drop game and colour",
       {R"({"dropGameStandalone":false,"hallColorType":1})", R"({"dropGameStandalone":true,"hallColorType":0,
          "fiveStarRank":5,"level2Exp":2})"},
       5, 0, 1, false, 2},
      {"a missing conf after a payload keeps the first choices",
       {R"({"dropGameStandalone":false,"hallColorType":1,"showInterstitialAdsForBuyer":true})", std::nullopt},
       2, 0, 1, false, 0},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so without this reset the first case would fix the
    // standalone and colour switches for all later ones.
    GameZone::Reset();
    for (const auto& payload : c.payloads) Apply(payload);
    EXPECT_EQ(GameZone::fennicGameConfig.fiveStarRank, c.fiveStarRank);
    EXPECT_EQ(GameZone::DropGameStandalone, c.dropGameStandalone);
    EXPECT_EQ(GameZone::IsDropGameStandalone(), c.dropGameStandalone == 1);
    EXPECT_EQ(GameZone::HallColorType, c.hallColorType);
    EXPECT_EQ(GameZone::IsHallColorType1(), c.hallColorType == 1);
    EXPECT_EQ(GameZone::fennicGameConfig.showInterstitialAdsForBuyer, c.forBuyer);
    // Only 0 selects the Round2 tables; the cases with 1 and 2 both expect false.
    EXPECT_EQ(GameZone::Level2ExpRound2(), c.level2Exp == 0);
  }
}

TEST_F(GameZoneConfigTest, MissingConfIsLoggedAsAnError) {
  Platform::ScopedLogCapture log;
  GameZone::SetFennicConfig(nullptr);
  EXPECT_TRUE(log.Contains("server config data is null"));
  // The expected audit version is read from a fresh record, so the test holds if the default
  // changes.
  const MSGConfigData fresh;
  EXPECT_EQ(GameZone::fennicGameConfig.auditVersion, fresh.auditVersion);
  EXPECT_TRUE(GameZone::fennicGameConfig.dropGameStandalone);
  EXPECT_FALSE(GameZone::fennicGameConfig.showInterstitialAds);
}

TEST_F(GameZoneConfigTest, DerivedSwitchesFollowTheRecord) {
  Apply(R"({"auditVersion":"2.1.0","triggerCheckIn":3,"dropGameOn":5,"adCountDownConf":1,
            "globalAdSwitch":true,"showLobbyFreshTab":true})");
  EXPECT_TRUE(GameZone::IsAuditVersion("2.1.0"));
  EXPECT_FALSE(GameZone::IsAuditVersion("2.0.9"));
  // Both thresholds are exclusive: with 3 configured, round 3 is not enough and round 4 is. The
  // drop game works the same way with 5 and 6.
  EXPECT_FALSE(GameZone::RoundsCanDailyRewards(3));
  EXPECT_TRUE(GameZone::RoundsCanDailyRewards(4));
  EXPECT_FALSE(GameZone::RoundsCanDropGame(5));
  EXPECT_TRUE(GameZone::RoundsCanDropGame(6));
  EXPECT_FALSE(GameZone::AdGameCountDownConfIsGameRoundOver());
  EXPECT_TRUE(GameZone::GameSharedAdInterval());
  EXPECT_TRUE(GameZone::IsShowLobbyFreshTab());
  // An empty audit version never matches, not even an empty app version.
  Apply(R"({})");
  EXPECT_FALSE(GameZone::IsAuditVersion(""));
}

TEST_F(GameZoneConfigTest, TheUserDataStoreSeesTheZone) {
  // Installed once, the queries read the zone at each call, so the changes below show without
  // installing again.
  GameZone::InstallQueries();
  EXPECT_FALSE(GameZoneQueries::Get().InHall());
  GameZone::GameState = GameScene::Hall;
  EXPECT_TRUE(GameZoneQueries::Get().InHall());
  Apply(R"({"level2Exp":1})");
  // 1 gives the Round4 tables and 0 gives Round2. The second payload shows that this switch can
  // change after the first one.
  EXPECT_EQ(GameZoneQueries::Get().LevelExpSet(), GameMessage::ELevelExpSet::Round4);
  Apply(R"({"level2Exp":0})");
  EXPECT_EQ(GameZoneQueries::Get().LevelExpSet(), GameMessage::ELevelExpSet::Round2);
  GameZone::DEBUG_HTTP = true;
  EXPECT_TRUE(GameZoneQueries::Get().IsDebugHttp());
  // The switch is static, so the test puts it back itself.
  GameZone::DEBUG_HTTP = false;
}

}  // namespace
}  // namespace Hall
