// From play to the level-up diamonds: the experience of two matches (Round2
// tables) lifts a new guest to level 2, and the level-up claim then pays
// 20 diamonds once.

#include <gtest/gtest.h>

#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

TEST(MatchLevelUpTest, TwoMatchesOfExperienceMakeLevelTwoAndTheClaimPaysTwenty) {
  RunningGameServer server(MatchSettingsForTests());
  Player guest(server.road(), "levelup-guest");
  Player other(server.road(), "levelup-other");
  const auto roundExperience = [&](const MSGSolitaireData& match) {
    auto body = GameClient::ReportBody("RoundReward_EXPERIENCE", "", 0);
    body.name = match.pkSeqId;
    return guest.client.Send("/balance/report", body).code();
  };
  const std::int32_t diamonds = guest.client.Balance("diamond");
  for (int round = 0; round < 2; ++round) {
    const MSGSolitaireData match = guest.EnterPaid();
    ASSERT_EQ(other.EnterPaid().pkSeqId, match.pkSeqId);
    ASSERT_EQ(roundExperience(match), 0);
    ASSERT_EQ(guest.Submit(match, 300).code(), 0);
    ASSERT_EQ(other.Submit(match, 200).code(), 0);
    if (round == 0) {
      // 20 experience: still level 1, nothing due.
      ASSERT_EQ(guest.client.Report("LevelUp", "", 20).code(), 0);
      EXPECT_EQ(guest.client.Balance("diamond"), diamonds);
    }
  }
  EXPECT_EQ(guest.client.Balance("experience"), 40);
  const Answer claim = guest.client.Report("LevelUp", "", 20);
  ASSERT_EQ(claim.code(), 0) << claim.message();
  EXPECT_EQ(guest.client.Balance("diamond"), diamonds + 20);
  ASSERT_EQ(guest.client.Report("LevelUp", "", 20).code(), 0);
  EXPECT_EQ(guest.client.Balance("diamond"), diamonds + 20);
}

}  // namespace
}  // namespace Server::Testing
