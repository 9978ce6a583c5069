/*
 * Checks the player's balances, experience, account record and balance refresh against doubles for
 * the requests, the zone and the reward flight. Unit lists set the balances outright, while the
 * change methods add to them, and only an experience change can raise a level-up. A refresh runs
 * from SyncUserBalance to a waiting request; its answer first applies the new balances, then runs
 * the waiting callbacks, and then sends the gains to the fly service. Callbacks tied to the flight
 * run when the test calls the double's end.
 */
#include "hall/userdata/user_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/userdata/reward_fly.h"
#include "tests/hall/userdata/user_data_fixture.h"

namespace Hall::Testing {
namespace {

using GameMessage::MSGUnit;
using Units = std::vector<MSGUnit>;

// A fly service that records each flight and ends it when told.
class RecordingFly final : public IUserAssetsRewardFly {
 public:
  struct Flight {
    int creditsT, creditsF, diamond, experience;
    bool roundOverContinue;
  };
  std::vector<Flight> flights;
  // Holds the callback of the latest flight only; a second SetReward would replace it.
  std::function<void()> end;
  void SetReward(int creditsT, int creditsF, int diamond, int experience, bool roundOverContinue,
                 std::function<void()> onEnd) override {
    flights.push_back({creditsT, creditsF, diamond, experience, roundOverContinue});
    end = std::move(onEnd);
  }
};

class UserInfoTest : public UserDataFixture {
 protected:
  void SetUp() override {
    UserDataFixture::SetUp();
    RewardFly::Install(&fly);
  }
  void TearDown() override {
    // The installed pointer leads to a member of this fixture, so it is taken out before the
    // fixture is gone.
    RewardFly::Install(nullptr);
    UserDataFixture::TearDown();
  }
  // Members are built before SetUp, so this object exists before the request, zone and fly doubles
  // are installed.
  UserInfo info;
  RecordingFly fly;
};

struct BalanceCase {
  const char* name;
  int startExperience;
  // Whether the list also decides the experience; when false, the experience stays whatever the
  // list says.
  bool expSet;
  Units units;
  int creditsT, creditsF, diamond, experience;
};

TEST_F(UserInfoTest, BalanceListsReplaceEveryBalance) {
  const std::vector<BalanceCase> cases = {
      {"full list with experience", 40, true,
       {{"credits", 1250}, {"bonus_credits", 300}, {"diamond", 7}, {"experience", 330}}, 1250, 300, 7, 330},
      {"no experience unit with expSet clears it", 40, true, {{"credits", 5}}, 5, 0, 0, 0},
      {"no experience unit without expSet keeps it", 40, false, {{"credits", 5}}, 5, 0, 0, 40},
      {"experience unit without expSet is ignored", 40, false, {{"experience", 999}}, 0, 0, 0, 40},
      {"missing diamond reads 0", 0, false, {{"credits", 1}, {"bonus_credits", 2}}, 1, 2, 0, 0},
      {"a later entry of a unit wins", 0, false, {{"diamond", 3}, {"diamond", 9}}, 0, 0, 9, 0},
      {"other units and unset names are ignored", 0, true,
       {{"ball", 50}, {"trophy", 2}, {std::nullopt, 4}, {"experience", 30}}, 0, 0, 0, 30},
  };
  for (const BalanceCase& c : cases) {
    // Each balance starts at 77, so a unit missing from the case's list must visibly drop to 0.
    // The false flag leaves the experience to the next line.
    info.UpdateUserAssets(false, {{"credits", 77}, {"bonus_credits", 77}, {"diamond", 77}});
    info.UserExperience.Set(c.startExperience);
    info.UpdateUserAssets(c.expSet, c.units);
    EXPECT_EQ(info.Credits_T(), c.creditsT) << c.name;
    EXPECT_EQ(info.Credits_F(), c.creditsF) << c.name;
    EXPECT_EQ(info.Diamond(), c.diamond) << c.name;
    EXPECT_EQ(info.Experience(), c.experience) << c.name;
  }
  // An empty list is still a full answer: with the flag set it clears the experience too, which
  // puts the player at the start of level 1.
  info.UpdateUserAssets(true, {});
  EXPECT_EQ(info.Level(), 1);
  EXPECT_EQ(info.LevelFill(), 0.0f);
  EXPECT_EQ(info.ExpToNext(), 30);
  EXPECT_TRUE(raised.levelUp.empty());  // setting never raises the level-up
}

// The bonus part is the smaller of the bonus balance and the price, and ordinary credits make up
// the rest: a price of 100 with 30 bonus credits gives 30 and 70. The split does not check whether
// the rest can be paid, as the ordinary balance here is only 20.
TEST_F(UserInfoTest, CreditsCostSpendsBonusCreditsFirst) {
  struct Case {
    int bonus, total, creditsT, creditsF;
  };
  for (const Case& c : std::vector<Case>{{30, 100, 70, 30}, {150, 100, 0, 100}, {100, 100, 0, 100},
                                         {0, 100, 100, 0}, {30, 0, 0, 0}}) {
    info.SetUserAssets({{"credits", 20}, {"bonus_credits", c.bonus}});
    // Starting at -1 shows that both results are written, even when a part is 0.
    int creditsT = -1;
    int creditsF = -1;
    info.CreditsCost(c.total, creditsT, creditsF);
    EXPECT_EQ(creditsT, c.creditsT) << c.bonus << " / " << c.total;
    EXPECT_EQ(creditsF, c.creditsF) << c.bonus << " / " << c.total;
    EXPECT_EQ(info.Credits_F(), c.bonus);  // computes only
  }
}

TEST_F(UserInfoTest, LocalChangesAndComparisons) {
  info.SetUserAssets({{"credits", 500}, {"bonus_credits", 200}, {"diamond", 10}});
  info.CreditsTChange(-150);
  info.CreditsFChange(25);
  info.DiamondChange(-10);
  EXPECT_EQ(info.Credits_All(), 350 + 225);
  EXPECT_TRUE(info.CreditsTEnough(350));
  // Enough means at least: 500 less 150 leaves 350, which covers 350 but not 351.
  EXPECT_FALSE(info.CreditsTEnough(351));
  EXPECT_TRUE(info.CreditsFEnough(225));
  // A price of 0 is covered even by the empty balance that 10 less 10 leaves.
  EXPECT_TRUE(info.DiamondEnough(0));
  EXPECT_FALSE(info.DiamondEnough(1));
}

TEST_F(UserInfoTest, ExperienceChangeAcrossLevelsRaisesOneLevelUp) {
  info.UserExperience.Set(20);
  // A change of 0 raises no event.
  info.ExpChange(0);
  info.ExpChange(5);  // still level 1
  // The experience goes from 25 to 340. Crossing several levels in one change raises a single
  // event with the first and last level, not one for each level passed.
  info.ExpChange(330 - 25 + 10);  // 1 -> 5 at once
  EXPECT_EQ(raised.levelUp, (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_EQ(info.Level(), 5);
  EXPECT_EQ(info.UserExperience.oldLevel, 1);
  EXPECT_EQ(info.ExpToNext(), 190);
  zone.round2 = false;  // the Round4 tables from the next calculation on
  // The same 340 that was level 5 is level 4 under the other tables, so the set is looked up at
  // each calculation and not kept from the start.
  info.UserExperience.Set(340);
  EXPECT_EQ(info.Level(), 4);
  EXPECT_TRUE(raised.levelUp.size() == 1);
}

// Until an account arrives, the queries answer with fallbacks: an empty name, id -1, frame 1 and
// not registered.
TEST_F(UserInfoTest, AccountRecordAndItsQueries) {
  EXPECT_FALSE(info.HasSelfData());
  EXPECT_EQ(info.UserName(), "");
  EXPECT_EQ(info.UserId(), -1);
  EXPECT_EQ(info.UserFrameId(), 1);
  EXPECT_FALSE(info.UserHasRegister());
  EXPECT_TRUE(log.Contains("Self data is null !!!"));

  struct AvatarCase {
    GameMessage::Text avatar;
    int id;
  };
  // A plain number is the picture's id. Text that begins with http gives -1 even if it is no real
  // address, as "https-ish" shows. Anything else gives 0, including "7a", whose leading digit is
  // not taken.
  for (const AvatarCase& c : std::vector<AvatarCase>{{"12", 12},
                                                     {"http://127.0.0.1:8081/pictures/ab.png", -1},
                                                     {"https-ish", -1},
                                                     {"7a", 0},
                                                     {"", 0},
                                                     {std::nullopt, 0}}) {
    GameMessage::MSGUserData account;
    account.avatar = c.avatar;
    info.UpdateUserData(account);
    EXPECT_EQ(info.selfAvatorId, c.id) << GameMessage::TextOf(c.avatar);
  }
  GameMessage::MSGUserData account;
  account.uid = 41;
  account.name = "Ada";
  account.email = "ada@example.org";
  // Frame 0 counts as unset and reads as frame 1.
  account.frameId = 0;
  info.UpdateUserData(account);
  // Every account update raises the event: six avatar cases and this one make seven.
  EXPECT_EQ(raised.userDataUpdate, 7);
  EXPECT_EQ(info.UserId(), 41);
  EXPECT_EQ(info.UserName(), "Ada");
  EXPECT_EQ(info.UserFrameId(), 1);
  EXPECT_TRUE(info.UserHasRegister());
}

TEST_F(UserInfoTest, OneBalanceRefreshAtATimeAndItsCallbacksRunOnce) {
  std::vector<std::string> calls;
  info.SetUserAssets({{"credits", 100}, {"diamond", 2}});
  // Stands in for the request manager, which changes the balances before the completion runs. The
  // gains can be worked out only because of that order.
  requests.applyBalance = [this](const ScriptedRequests::Balance& balance) {
    info.UpdateUserAssets(balance.setExp, {{"credits", 160}, {"diamond", 5}, {"experience", 30}});
  };
  info.SyncUserBalance(false, true, true, [&] { calls.push_back("first"); }, true, [&] { calls.push_back("fly1"); });
  info.SyncUserBalance(true, false, false, [&] { calls.push_back("second"); }, true,
                       [&] { calls.push_back("fly2"); });
  // The callers that join a running refresh send nothing. This one asks for no flight, so its last
  // callback is dropped, while its first still waits for the answer.
  info.SyncUserBalance(true, false, false, [&] { calls.push_back("third"); }, false,
                       [&] { calls.push_back("never"); });
  EXPECT_EQ(requests.balanceCalls, 1);
  ASSERT_EQ(requests.pendingBalances.size(), 1u);
  EXPECT_TRUE(requests.pendingBalances.front().setExp);  // the running refresh's flags hold
  EXPECT_TRUE(info.isUserBalanceSyncing);

  requests.AnswerBalance(true);
  Settle();
  EXPECT_FALSE(info.isUserBalanceSyncing);
  // These run in the order of the calls once the answer is in, without waiting for the flight.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  ASSERT_EQ(fly.flights.size(), 1u);
  // The flight carries gains, not totals: 160 less 100 credits, and 5 less 2 diamonds.
  EXPECT_EQ(fly.flights[0].creditsT, 60);
  EXPECT_EQ(fly.flights[0].diamond, 3);
  EXPECT_EQ(fly.flights[0].experience, 30);
  EXPECT_FALSE(fly.flights[0].roundOverContinue);
  fly.end();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "fly1", "fly2"}));
}

TEST_F(UserInfoTest, AFailedRefreshEndsTheRefreshAndKeepsTheBalances) {
  std::vector<std::string> calls;
  info.SetUserAssets({{"credits", 100}});
  // Would leave 1 credit if it ran; on a failed answer it must not.
  requests.applyBalance = [this](const ScriptedRequests::Balance&) { info.SetUserAssets({{"credits", 1}}); };
  info.SyncUserBalance(false, false, true, [&] { calls.push_back("sync"); }, true, [&] { calls.push_back("fly"); });
  info.SyncUserBalance(false, false, true, [&] { calls.push_back("queued"); }, false, {});
  requests.AnswerBalance(false);
  Settle();
  EXPECT_FALSE(info.isUserBalanceSyncing);
  EXPECT_EQ(info.Credits_T(), 100);
  EXPECT_TRUE(fly.flights.empty());
  // With no flight to wait for, the flight callback runs right after the others, so its caller is
  // not left hanging.
  EXPECT_EQ(calls, (std::vector<std::string>{"sync", "queued", "fly"}));

  // The next refresh is sent, and without flyRewards nothing flies.
  info.SyncUserBalance(false, false, true, [&] { calls.push_back("again"); }, false, [&] { calls.push_back("x"); });
  EXPECT_EQ(requests.balanceCalls, 2);
  requests.AnswerBalance(true);
  Settle();
  EXPECT_EQ(info.Credits_T(), 1);
  EXPECT_TRUE(fly.flights.empty());
  // The flight callback "x" is dropped, because this refresh asked for no flight.
  EXPECT_EQ(calls.back(), "again");
}

}  // namespace
}  // namespace Hall::Testing
