// The animated counters (count-up, pulse, dings, vibrations), the pending
// level-up and its dialog, the claim's resends and refusals, and the club
// tip at the clubs' level.

#include <gtest/gtest.h>

#include "hall/text/number_expand.h"
#include "tests/hall/rewards/reward_display_fixture.h"

namespace Hall::Testing {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Runs the counters against a view that only stores what it is told to draw. Tests change UserInfo
// first and then raise the matching UI event, since the event carries how to show the change and
// not the amount.
class CountersTest : public RewardDisplayFixture {
 protected:
  void SetUp() override {
    RewardDisplayFixture::SetUp();
    AssetCounterAnimation::View view;
    view.credits = [this](const std::string& text) { creditsText = text; };
    view.diamond = [this](const std::string& text) { diamondText = text; };
    view.exp = [this](int level, float fill, int toNext) {
      shownLevel = level;
      shownFill = fill;
      shownToNext = toNext;
      // Each drawn level is kept, not just the last, so a test can tell a bar that passed through
      // level 2 from one that jumped over it.
      levelsSeen.push_back(level);
    };
    // Made after the base SetUp has set the balances, so the counters start from 1500 credits and
    // 30 diamonds instead of counting up to them.
    counters = std::make_unique<AssetCounterAnimation>(std::move(view));
  }
  void TearDown() override {
    // The counters go before the base teardown removes the panels, dialogs and requests they lead
    // to.
    counters.reset();
    RewardDisplayFixture::TearDown();
  }

  std::unique_ptr<AssetCounterAnimation> counters;
  std::string creditsText, diamondText;
  int shownLevel = 0;
  float shownFill = 0;
  int shownToNext = 0;
  std::vector<int> levelsSeen;
};

TEST_F(CountersTest, CountsUpOverASecondWithPulseDingsAndFiveVibrations) {
  ASSERT_EQ(counters->ShownDiamond(), 30);
  // The balance is 90 from here on, but the counter still shows 30 until the event below starts
  // the count.
  UserInfo::Instance().DiamondChange(60);
  UniEvent::Run<bool>(GameEventType::UpdateUserDiamondUI, true);
  EXPECT_TRUE(counters->DiamondPulsing());
  EXPECT_EQ(SoundManager::Instance()->PlayingSoundObjects(), 1) << "audio_assetsdings";
  Seconds(0.5);
  EXPECT_GT(counters->ShownDiamond(), 30);
  EXPECT_LT(counters->ShownDiamond(), 90);
  // One vibration comes every 0.2 s, so half a second holds three. Those at 0.6 and 0.8 s bring
  // the total to the five checked below, and the end of the count at 1 s adds none.
  EXPECT_EQ(devices.haptics->calls.size(), 3u) << "at 0, 0.2 and 0.4 s";
  // Makes 1.1 s in all, just past the one-second count, so the exact total and the end of the
  // pulse can be checked.
  Seconds(0.6);
  EXPECT_EQ(counters->ShownDiamond(), 90);
  EXPECT_EQ(diamondText, "90");
  EXPECT_FALSE(counters->DiamondPulsing());
  EXPECT_EQ(devices.haptics->calls, std::vector<std::string>(5, "light"));

  // Without lerp the total shows at once; credits in their own format.
  UserInfo::Instance().CreditsTChange(1234);
  UniEvent::Run<bool>(GameEventType::UpdateUserCreditsUI, false);
  // The credits counter shows both kinds as one sum: 1000 + 1234 of the one and 500 of the other
  // give 2734.
  EXPECT_EQ(counters->ShownCredits(), 1000 + 500 + 1234);
  EXPECT_EQ(creditsText, NumberExpand::ToCredits(2734));
}

TEST_F(CountersTest, WithVibrationOffTheCountersGiveNone) {
  // The call flips the switch, so from its starting state of on this turns vibration off.
  SoundManager::Instance()->VibrationState();
  UserInfo::Instance().CreditsFChange(300);
  UniEvent::Run<bool>(GameEventType::UpdateUserCreditsUI, true);
  Seconds(1.5);
  EXPECT_EQ(counters->ShownCredits(), 1800);
  EXPECT_TRUE(devices.haptics->calls.empty());
}

TEST_F(CountersTest, TheBarFillsThroughEveryLevelThenOpensTheDialogWithTheClaim) {
  // The level-up is only noted here as a pending pair, 1 and 3; the exp event below starts the
  // bar, and the end of the bar opens the dialog.
  UserInfo::Instance().ExpChange(130);  // level 1 -> 3 in Round2: one UserLevelUp
  EXPECT_TRUE(counters->userLevelUp);
  EXPECT_EQ(counters->userLevelUpOld, 1);
  EXPECT_EQ(counters->userLevelUpNew, 3);
  EXPECT_TRUE(dialogs.log.empty()) << "the dialog waits for the bar";

  // The script gives the balance after payment, not the amount paid: 30 held plus 40 for two
  // levels at 20 each.
  claims.replies.push_back({{0, 0}, 30 + 40});
  // The first flag asks for the animated bar, the second marks a round's end that must go on once
  // the dialog is done. That continuation is the event noted as "3015 2".
  UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, true, true);
  EXPECT_TRUE(RewardDisplayLinks::Get().IsBlockerShowing());
  // The fill takes about a second, and the blocker is up for that time; at 1.1 s the bar has ended
  // and the dialog is open.
  Seconds(1.1);
  EXPECT_FALSE(RewardDisplayLinks::Get().IsBlockerShowing());
  EXPECT_EQ(levelsSeen.front(), 1);
  EXPECT_NE(std::find(levelsSeen.begin(), levelsSeen.end(), 2), levelsSeen.end()) << "level 2 drawn on the way";
  EXPECT_EQ(shownLevel, 3);
  EXPECT_EQ(shownToNext, 100);
  ASSERT_EQ(dialogs.log, std::vector<std::string>{"levelup 1->3"});
  ASSERT_TRUE(dialogs.dialog);
  EXPECT_EQ(dialogs.dialog->levelUpRewards, 40);
  EXPECT_EQ(FrameOf("3015 2"), -1) << "the round goes on after the dialog";

  dialogs.dialog->ClickClaim();
  ASSERT_EQ(claims.sent.size(), 1u);
  EXPECT_EQ(claims.sent[0].diamonds, 40);
  Seconds(3);
  EXPECT_EQ(panels.log.back(), "toplast close");
  EXPECT_NE(std::find(panels.log.begin(), panels.log.end(), "diamond 40"), panels.log.end());
  EXPECT_NE(FrameOf("3015 2"), -1);
  // "3041 lerp" is noted when the first diamond lands, so a later frame shows that the round
  // waited for the flight and not just for the click.
  EXPECT_GT(FrameOf("3015 2"), FrameOf("3041 lerp")) << "after the diamonds flew";
  EXPECT_EQ(dialogs.log.size(), 1u) << "no club tip at level 3";
}

TEST_F(CountersTest, TheDiamondsThatFlyAreWhatTheServerCredited) {
  UserInfo::Instance().ExpChange(30);
  // The amount flown is the rise in the balance, 37 - 30 = 7, although the dialog asked for 20.
  // This keeps the animation equal to what the counter then shows.
  claims.replies.push_back({{0, 0}, 30 + 7});  // the server paid 7, not 20
  UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, false, false);
  ASSERT_TRUE(dialogs.dialog);
  dialogs.dialog->ClickClaim();
  Seconds(3);
  EXPECT_NE(std::find(panels.log.begin(), panels.log.end(), "diamond 7"), panels.log.end());
  // A claim that credits nothing flies nothing and still closes.
  UserInfo::Instance().ExpChange(100);
  // The balance is already 37, so this paid answer raises it by 0 and there is nothing to fly.
  claims.replies.push_back({{0, 0}, 37});
  UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, false, true);
  dialogs.dialog->ClickClaim();
  // No frames run between the click and this check, so with nothing to fly the close action runs
  // within the click.
  EXPECT_NE(FrameOf("3015 2"), -1);
}

TEST_F(CountersTest, TransportFailuresResendTheSameOrderOnTheBackOffAndARefusalEndsTheClaim) {
  UserInfo::Instance().ExpChange(30);
  // State 2 with the no-answer code stands for a lost answer, and -1 leaves the balance alone.
  // After four of these the fifth answer pays 50 - 30 = 20.
  for (int i = 0; i < 4; ++i) claims.replies.push_back({{2, Protocol::kNoAnswerCode}, -1});
  claims.replies.push_back({{0, 0}, 50});
  UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, false, true);
  ASSERT_TRUE(dialogs.dialog);
  dialogs.dialog->ClickClaim();
  Seconds(20);  // at most 0.5 + 1 + 2 + 4 s of waits
  ASSERT_EQ(claims.sent.size(), 5u);
  // The order id must stay the same over all resends, so that they count as one claim and not as
  // five.
  for (const auto& sent : claims.sent) EXPECT_EQ(sent.orderId, claims.sent[0].orderId);
  for (std::size_t i = 1; i < claims.sent.size(); ++i) {
    const double waited = static_cast<double>(claims.sent[i].frame - claims.sent[i - 1].frame) / 60.0;
    // Only an upper bound is checked, as the wait is drawn at random below a limit that doubles:
    // 0.5 s before attempt 1, then 1, 2 and 4 s. Frames are turned into seconds at 60 per second,
    // and 0.05 s leaves room for three frames.
    EXPECT_LE(waited, 0.5 * (1 << (i - 1)) + 0.05) << "attempt " << i;
  }
  EXPECT_NE(std::find(panels.log.begin(), panels.log.end(), "diamond 20"), panels.log.end());
  EXPECT_EQ(balances.balanceRefreshes, 0);
  EXPECT_NE(FrameOf("3015 2"), -1);

  // A refusal: no resend, the balances fetched again, nothing flown, and
  // the dialog's close action still runs.
  raised.clear();
  panels.log.clear();
  UserInfo::Instance().ExpChange(100);
  // An answer with a result code, unlike a missing one, is final. The claim log is not cleared, so
  // one more send makes 5 + 1 = 6.
  claims.replies.push_back({{1, 4003}, -1});
  UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, false, true);
  dialogs.dialog->ClickClaim();
  Seconds(5);
  EXPECT_EQ(claims.sent.size(), 6u);
  EXPECT_EQ(balances.balanceRefreshes, 1);
  EXPECT_TRUE(panels.log.empty());
  EXPECT_NE(FrameOf("3015 2"), -1);
}

TEST_F(CountersTest, TheClubTipFollowsTheDialogAtLevelSixOnly) {
  struct Case {
    int experience;
    bool tip;
  };
  // Round2: 330 is level 5, 530 level 6, 730 level 7.
  for (const Case& c : {Case{530, true}, Case{730, false}}) {
    // Without this a tip left from the first case would still be the last entry in the second.
    dialogs.log.clear();
    UserInfo::Instance().UserExperience.Set(c.experience);
    LevelUpFlow::HandleUILevelUpClose(false);
    EXPECT_EQ(!dialogs.log.empty() && dialogs.log.back() == "clubtip", c.tip) << c.experience;
  }
}

}  // namespace
}  // namespace Hall::Testing
