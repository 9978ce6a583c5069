// The texts a lobby tile shows: fee, top reward and lock.

#include <gtest/gtest.h>

#include <vector>

#include "hall/lobby/hall_lobby_game_item_texts.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using GameMessage::MSGGameData;
using GameMessage::MSGReward;
using GameMessage::MSGUnit;

// Checks how fee units, reward lists and an unlock level turn into the strings and flags of a
// lobby tile. Each FeeCase row goes through Fee, and the text, the two flags and the two amounts
// are compared separately. The reward test changes one entry between its TopReward calls, so its
// later expectations depend on what the earlier steps left in that entry.
struct FeeCase {
  const char* name;
  std::vector<MSGUnit> fee;
  const char* text;
  bool ad;
  bool green;
  int credits;
  int diamonds;
};

// The text shows credits divided by 100 while FeeCredits keeps the raw amount: 250 bonus credits
// read "C2.5" but are stored as 250. The green button is expected only when credits are above zero
// and no advert is in the fee.
TEST(HallLobbyGameItemTexts, FeeTable) {
  const std::vector<FeeCase> cases = {
      {"credits and diamonds", {{"credits", 500}, {"diamond", 2}}, "C5+D2", false, true, 500, 2},
      {"bonus credits alone", {{"bonus_credits", 250}}, "C2.5", false, true, 250, 0},
      {"both credit kinds add up", {{"credits", 100}, {"bonus_credits", 100}}, "C2", false, true, 200, 0},
      {"diamonds only", {{"diamond", 3}}, "D3", false, false, 0, 3},
      {"an advert shows no text", {{"ads", 1}}, "", true, false, 0, 0},
      {"an advert wins over credits", {{"credits", 100}, {"ads", 1}}, "", true, false, 100, 0},
      {"a zero fee shows nothing", {{"credits", 0}}, "", false, false, 0, 0},
  };
  for (const FeeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LobbyTileFee fee = HallLobbyGameItemTexts::Fee(c.fee);
    EXPECT_EQ(fee.text, c.text);
    EXPECT_EQ(fee.FeeAd, c.ad);
    EXPECT_EQ(fee.greenButton, c.green);
    EXPECT_EQ(fee.FeeCredits, c.credits);
    EXPECT_EQ(fee.FeeDiamond, c.diamonds);
  }
}

TEST(HallLobbyGameItemTexts, AnEmptyFeeIsLogged) {
  Platform::ScopedLogCapture log;
  const LobbyTileFee fee = HallLobbyGameItemTexts::Fee({});
  EXPECT_TRUE(fee.text.empty());
  EXPECT_TRUE(log.Contains("EntryFee.Count error !!!!!!"));
}

TEST(HallLobbyGameItemTexts, TopRewardComesFromThePoolElseRankOne) {
  MSGGameData entry;
  // Rank 2 is listed first, so taking the first element would show "C3"; the entry has to be found
  // by its rank. Rank 1 holds two currencies, yet only the diamonds are shown.
  entry.rewardDatas = {MSGReward{2, {{"credits", 300}}}, MSGReward{1, {{"diamond", 7}, {"credits", 900}}}};
  LobbyTileReward shown = HallLobbyGameItemTexts::TopReward(entry);
  EXPECT_EQ(shown.diamond, "D7");
  EXPECT_TRUE(shown.credits.empty());

  // Rank 1 is still in the entry, so "C15" (1500 / 100) with no diamonds proves that a filled pool
  // replaces it and is not merged with it.
  entry.rewardPool = MSGReward{0, {{"bonus_credits", 1500}}};
  shown = HallLobbyGameItemTexts::TopReward(entry);
  EXPECT_EQ(shown.credits, "C15");
  EXPECT_TRUE(shown.diamond.empty());

  // An empty pool falls back to rank 1; no rank 1 shows nothing.
  entry.rewardPool = MSGReward{};
  entry.rewardDatas = {MSGReward{2, {{"credits", 300}}}};
  shown = HallLobbyGameItemTexts::TopReward(entry);
  EXPECT_TRUE(shown.credits.empty() && shown.diamond.empty());
}

TEST(HallLobbyGameItemTexts, LockText) { EXPECT_EQ(HallLobbyGameItemTexts::LockText(7), "Unlock at level 7"); }

}  // namespace
}  // namespace Hall
