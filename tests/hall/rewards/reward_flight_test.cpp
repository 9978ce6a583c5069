// The reward flight: credits, then diamonds, then experience; the first
// item starting the counter and the last closing the panel; one flight at a
// time; nothing flown for amounts of 0.

#include <gtest/gtest.h>

#include "hall/text/number_expand.h"
#include "tests/hall/rewards/reward_display_fixture.h"

namespace Hall::Testing {
namespace {

using RewardFlightTest = RewardDisplayFixture;

TEST_F(RewardFlightTest, CreditsThenDiamondsThenExperienceAndTheItemsOnTheirFrames) {
  int ended = 0;
  const std::int64_t start = Platform::Time::frameCount();
  // The two credit amounts fly as one item of 250 + 100 = 350. The last flag says whether the
  // reward ends a round; here it does not, so the experience event carries no "run".
  UserAssetsRewardFlySystem::Instance().SetReward(250, 100, 5, 40, [&] { ++ended; }, false);
  EXPECT_TRUE(UserAssetsRewardFlySystem::Instance().isFlying);
  // The bar and the first panel open within the call, before a frame has passed.
  EXPECT_EQ(panels.log, (std::vector<std::string>{"toplast open", "credits 350"}));
  EXPECT_EQ(panels.credits.ValuesText(), NumberExpand::ToCredits(350));
  Seconds(4);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(UserAssetsRewardFlySystem::Instance().isFlying);
  EXPECT_EQ(panels.log, (std::vector<std::string>{"toplast open", "credits 350", "diamond 5", "toplast close"}));
  // There are six items to a panel but one event to a currency, since only the first landing
  // starts the counter.
  EXPECT_EQ(RaisedNames(), (std::vector<std::string>{"3042 lerp", "3041 lerp", "3043 lerp"}));

  // Item 0 arrives 0.25 s + 0.45 s after the flight starts; item 5 starts
  // five waves of 3 frames later and arrives as long after.
  const std::int64_t itemFlight = 42;  // 0.7 s at 60 fps
  EXPECT_NEAR(static_cast<double>(FrameOf("3042 lerp") - start), static_cast<double>(itemFlight), 1.0);
  // The last credits item lands 5 * 3 = 15 frames after the first, and the diamonds start then and
  // need 42 frames of their own: 57 frames between the two events. Two frames of slack allow for
  // rounding at each hand-over.
  EXPECT_NEAR(static_cast<double>(FrameOf("3041 lerp") - FrameOf("3042 lerp")), 15.0 + itemFlight, 2.0);
  EXPECT_EQ(panels.credits.ArrivedItems(), 6);
  EXPECT_EQ(panels.diamond.ArrivedItems(), 6);
  // The diamonds come in two waves of three, 6 frames apart.
  EXPECT_NEAR(static_cast<double>(FrameOf("3043 lerp") - FrameOf("3041 lerp")), 6.0, 2.0);
}

TEST_F(RewardFlightTest, NothingFliesForZerosAndOnlyWhatIsGivenFlies) {
  int ended = 0;
  UserAssetsRewardFlySystem::Instance().SetReward(0, 0, 0, 0, [&] { ++ended; }, false);
  EXPECT_EQ(ended, 1) << "all zeros run the call at once";
  // Negative amounts count as zero. Even with the round-end flag set, a reward with nothing in it
  // raises no event.
  UserAssetsRewardFlySystem::Instance().SetReward(0, -5, 0, -1, [&] { ++ended; }, true);
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(panels.log.empty());
  EXPECT_TRUE(raised.empty());

  UserAssetsRewardFlySystem::Instance().SetReward(0, 0, 5, 0, [&] { ++ended; }, false);
  Seconds(3);
  EXPECT_EQ(ended, 3);
  // With no credits the flight starts with the diamonds, and no empty credits panel is opened on
  // the way.
  EXPECT_EQ(panels.log, (std::vector<std::string>{"toplast open", "diamond 5", "toplast close"}));
  EXPECT_EQ(RaisedNames(), (std::vector<std::string>{"3041 lerp"}));
}

TEST_F(RewardFlightTest, ASecondRewardDuringAFlightOnlyQueuesItsCall) {
  std::vector<int> order;
  UserAssetsRewardFlySystem::Instance().SetReward(100, 0, 0, 0, [&] { order.push_back(1); }, false);
  // Ten frames are well short of the 42 that the first item needs, so the flight is still under
  // way when the second reward comes.
  Frames(10);
  UserAssetsRewardFlySystem::Instance().SetReward(0, 0, 50, 0, [&] { order.push_back(2); }, false);
  EXPECT_TRUE(order.empty());
  Seconds(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // The second reward's 50 diamonds are not shown at all; just its call is kept, and it runs after
  // the first one's.
  EXPECT_EQ(panels.log, (std::vector<std::string>{"toplast open", "credits 100", "toplast close"}));
}

TEST_F(RewardFlightTest, ExperienceOutsideTheHallDoesNotAnimateAndRoundEndsStillContinue) {
  // The zone is changed after SetUp has put the user in the hall, and it is read when the reward
  // is set, so both places can be tested in one body.
  GameZone::GameState = GameScene::Ostrel;
  int ended = 0;
  UserAssetsRewardFlySystem::Instance().SetReward(0, 0, 0, 20, [&] { ++ended; }, true);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(panels.log.empty()) << "no top-most bar outside the hall";

  // In the hall a round's end without experience still tells the bar.
  GameZone::GameState = GameScene::Hall;
  UserAssetsRewardFlySystem::Instance().SetReward(0, 0, 0, 0, [&] { ++ended; }, true);
  EXPECT_EQ(ended, 2);
  UserAssetsRewardFlySystem::Instance().SetReward(1, 0, 0, 0, [&] { ++ended; }, true);
  Seconds(2);
  EXPECT_EQ(ended, 3);
  // Both events come from the reward of 1 credit. The all-zero reward before it ended at once and
  // raised nothing; with something to fly, the end of the round is told to the bar without
  // animation, as there is no experience to add.
  EXPECT_EQ(RaisedNames(), (std::vector<std::string>{"3042 lerp", "3043 at once run"}));
}

TEST_F(RewardFlightTest, TheListAndJsonFormsConvertFirst) {
  int ended = 0;
  // The list names the diamonds first, yet the credits still fly first: the entries are sorted
  // into amounts by name, and the order of the list is lost.
  UserAssetsRewardFlySystem::Instance().SetReward(
      std::vector<GameMessage::MSGUnit>{{std::string("diamond"), 3}, {std::string("credits"), 200}},
      [&] { ++ended; }, false);
  Seconds(4);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(panels.log, (std::vector<std::string>{"toplast open", "credits 200", "diamond 3", "toplast close"}));
  UserAssetsRewardFlySystem::Instance().SetReward(std::string("not json"), [&] { ++ended; }, false);
  // The call must run even when nothing could be read, or a caller waiting on it would not go on.
  EXPECT_EQ(ended, 2) << "an unreadable reward flies nothing";
}

TEST_F(RewardFlightTest, TheInPlaceDiamondsPopFiveAndCloseOnTheLast) {
  int closed = 0;
  // Called on the panel itself and not through the fly system, so no top bar opens. Seven diamonds
  // are still drawn as five items; the amount does not set their number.
  panels.diamond.AssetsShowInSitu(7, [&] { ++closed; });
  // The first item is done at 0.25 + 0.3 = 0.55 s, so at 0.6 s the counter has been started while
  // later items still hold the panel open.
  Seconds(0.6);  // item 0 has grown (0.25 s) and held (0.3 s)
  EXPECT_EQ(RaisedNames(), (std::vector<std::string>{"3041 lerp"}));
  EXPECT_EQ(closed, 0);
  Seconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(panels.diamond.ArrivedItems(), 5);
}

}  // namespace
}  // namespace Hall::Testing
