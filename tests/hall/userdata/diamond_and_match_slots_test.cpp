/*
 * Checks the sums for tenths of a diamond and the lookups of a running match's players and
 * sequence id. Add splits a sum into whole diamonds and a rest, and stores the rest in the
 * DataManager it is given. The match lookups read GameData's static slot, which outlives a test,
 * so the test empties it before and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hall/userdata/data_manager.h"
#include "hall/userdata/diamond_decimal_data.h"
#include "hall/userdata/game_data.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

TEST(DiamondDecimalDataTest, TenthsMakeWholeDiamonds) {
  struct Case {
    int stored, value, big, small;
  };
  // The stored tenths and the new ones are added, then split by ten: 4 + 26 = 30 gives 3 whole and
  // 0 left, and 5 + 7 = 12 gives 1 and 2.
  for (const Case& c : std::vector<Case>{{5, 7, 1, 2}, {0, 9, 0, 9}, {9, 1, 1, 0}, {3, 0, 0, 3}, {4, 26, 3, 0}}) {
    DataManager data;
    data.SetDiamondDecimal(c.stored);
    int big = -1;
    int small = -1;
    DiamondDecimalData::Add(data, c.value, big, small);
    EXPECT_EQ(big, c.big) << c.stored << " + " << c.value;
    EXPECT_EQ(small, c.small) << c.stored << " + " << c.value;
    EXPECT_EQ(data.DiamondDecimal(), c.small);
    EXPECT_EQ(data.gameJsonData().at("diamondDecimal"), c.small);
  }
}

TEST(DiamondDecimalDataTest, NegativeTenthsAreRefusedAndTheTextShowsTheFraction) {
  Platform::ScopedLogCapture log;
  DataManager data;
  data.SetDiamondDecimal(4);
  int big = -1;
  int small = -1;
  // A refused amount still fills both outputs: no whole diamonds, and the 4 tenths already stored.
  DiamondDecimalData::Add(data, -6, big, small);
  EXPECT_EQ(big, 0);
  EXPECT_EQ(small, 4);
  EXPECT_EQ(data.DiamondDecimal(), 4);
  EXPECT_TRUE(log.Contains("cannot add -6"));
  EXPECT_EQ(DiamondDecimalData::DataString(data), "0.4");
  data.SetDiamondDecimal(0);
  EXPECT_EQ(DiamondDecimalData::DataString(data), "");
}

TEST(GameDataTest, TheRunningMatchsSeatsComeFromTheSolitaireSlot) {
  GameData::SolitaireData.reset();
  // The outputs start with leftovers, so the checks below show that a failed lookup clears them.
  int count = -1;
  std::vector<GameMessage::MSGGamePlayerData> players(2);
  std::string seqId = "old";
  EXPECT_FALSE(GameData::TryGetGamePlayers(count, players));
  EXPECT_FALSE(GameData::TryGetGameSeqId(seqId));
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(players.empty());
  EXPECT_EQ(seqId, "");

  auto match = Platform::Json::Read<GameMessage::MSGSolitaireData>(
      R"({"balls":[3,51,0],"id":7,"title":"Classic","pkSeqId":"pk00000000000000ff","playerCount":3,"gameId":884211,)"
      R"("pkUserList":[{"id":1,"pkId":7,"pkSeqId":"pk00000000000000ff","avatar":"4","uid":41,"userName":"Ada",)"
      R"("skinId":0,"note":null}]})");
  ASSERT_TRUE(match) << match.error();
  GameData::SolitaireData = match.value();
  EXPECT_TRUE(GameData::TryGetGamePlayers(count, players));
  EXPECT_TRUE(GameData::TryGetGameSeqId(seqId));
  // The count comes from playerCount, which is 3 here, not from the player list, which has one
  // entry.
  EXPECT_EQ(count, 3);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].userName, "Ada");
  EXPECT_EQ(seqId, "pk00000000000000ff");
  EXPECT_EQ(GameData::SolitaireData->balls, (std::vector<std::int32_t>{3, 51, 0}));
  GameData::SolitaireData.reset();

  GameData::GamingData = GameMessage::MSGGameData{};
  GameData::ClearGamingData();
  EXPECT_FALSE(GameData::GamingData);
}

}  // namespace
}  // namespace Hall
