// The table controller: the clock, steps and score, the end of a match and
// its report, leaving, pause, the switches and the background save.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/ui_assets.h"
#include "platform/core/time.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/table_fakes.h"

namespace Tessary::Controller::Testing {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using Model::Enum::HandOrientation;
using Platform::Ref;

// Runs the game manager on a 52-card MiniTable dealt in number order, with fakes that record what
// reaches the audio, undo, auto-complete, orientation and hall. Tests move time by frames, 300 to
// a second, and then read labels and recordings.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableAudio::Install(audio);
    // MiniTable's constructor installs a hall of its own, so the recording hall goes in after it;
    // the other way round, hall.Summaries and hall.Scores would stay empty.
    table = std::make_unique<MiniTable>(MiniTableOptions{.deal = MiniTable::IdentityDeal(52)});
    TableHall::InstallAll(hall);
    // The rules and the manager hold separate links to the undo performer. Both must get the same
    // fake, or the calls from one of them would go unrecorded.
    table->logic->UndoPerformerComponent = undo;
    table->manager->SetUndoPerformer(undo);
    table->manager->SetAutoComplete(autoComplete);
    table->manager->SetOrientationManager(orientation);
  }
  // The table goes while the fakes it points to are still alive. Its destructor also shuts down
  // the events and resets the time, so neither carries over into the next test.
  void TearDown() override { table.reset(); }

  // The root stays inactive until this call, so a test that needs another deal or a tutorial hall
  // sets it up before opening.
  void Open() { table->Open(); }
  GameManager& manager() { return *table->manager; }

  FakeAudio audio;
  FakeUndo undo;
  FakeAutoComplete autoComplete;
  FakeOrientation orientation;
  RecordingHall hall;
  // Writes down raised events as text in order, such as "submit 140". It listens to GamePause
  // itself, which is the one listener left in the closing test.
  TableEvents events;
  std::unique_ptr<MiniTable> table;
};

TEST_F(GameManagerTest, TheTableAsksForThreeHundredFramesASecond) {
  Open();
  EXPECT_EQ(Platform::Time::targetFrameRate(), GameManager::TargetFrameRate);
}

TEST_F(GameManagerTest, OpeningDealsShowsTheClockAndLeavesItStopped) {
  Open();
  EXPECT_EQ(undo.Initialized, 1);
  EXPECT_EQ(MiniCardLogic::Subscriptions, 1);
  EXPECT_TRUE(table->logic->IsGameStarted);
  EXPECT_EQ(table->timeLabel->text(), "05:00");
  EXPECT_EQ(table->scoreLabel->text(), "0");
  table->Seconds(3);
  EXPECT_FALSE(manager().IsTimerRunning());
  EXPECT_EQ(manager().TimeCount(), 300);
}

TEST_F(GameManagerTest, TheFirstStepStartsTheClockOnceAndItTicksEverySecond) {
  Open();
  table->logic->OnClickPack();
  EXPECT_EQ(manager().StepCount(), 1);
  EXPECT_TRUE(manager().IsTimerRunning());
  manager().StartTimer();  // already running: still one clock
  table->logic->OnClickPack();
  // After 299 frames the first second is not yet over; frame 300 takes it off. Two clocks running
  // together would show 298 there. Ten more seconds leave 289, which is 4 * 60 + 49.
  table->Frames(299);
  EXPECT_EQ(manager().TimeCount(), 300);
  table->Frames(1);
  EXPECT_EQ(manager().TimeCount(), 299);
  table->Seconds(10);
  EXPECT_EQ(manager().TimeCount(), 289);
  EXPECT_EQ(table->timeLabel->text(), "04:49");
}

TEST_F(GameManagerTest, TheClockLabelFormatsMinutesAndSecondsOfTheHour) {
  Open();
  struct Case {
    int seconds;
    const char* shown;
  };
  // Whole hours are dropped: 3725 is 1 h 2 min 5 s and shows "02:05", while 3600 looks the same as
  // zero.
  for (const Case& c : {Case{300, "05:00"}, Case{3600, "00:00"}, Case{59, "00:59"}, Case{0, "00:00"},
                        Case{3725, "02:05"}, Case{180, "03:00"}}) {
    manager().SetTimeLabel(c.seconds);
    EXPECT_EQ(table->timeLabel->text(), c.shown) << c.seconds;
  }
}

TEST_F(GameManagerTest, TheClockTurnsRedAtThirtySecondsAndStaysRed) {
  Open();
  // Starting at 32 leaves one tick, to 31, on the normal side of the limit before the tick to 30
  // that must change the colour.
  table->manager->SetClock(32);
  const Platform::Color normal = table->timeLabel->color();
  manager().StartTimer();
  table->Seconds(1);
  EXPECT_EQ(manager().TimeCount(), 31);
  EXPECT_EQ(table->timeLabel->color(), normal);
  table->Seconds(1);
  EXPECT_EQ(manager().TimeCount(), 30);
  const Platform::Color red{0.7764706f, 0.1882353f, 0.25490198f, 1.0f};
  EXPECT_EQ(table->timeLabel->color(), red);
  table->Seconds(5);
  EXPECT_EQ(table->timeLabel->color(), red);
}

TEST_F(GameManagerTest, RunningOutOfTimeEndsTheMatchWithNoTimeBonus) {
  // A summary needs a match record in the hall; without this flag the end is still submitted but
  // hall.Summaries stays empty.
  hall.HasMatch = true;
  hall.Match.gameId = 4711;
  Open();
  table->manager->SetClock(3);
  table->manager->AddScoreValue(140);
  manager().StartTimer();
  // The third tick ends the match by itself. With 0 seconds left the bonus is 0, so the 140 points
  // go out unchanged.
  table->Seconds(3);
  EXPECT_EQ(manager().TimeCount(), 0);
  EXPECT_EQ(table->timeLabel->text(), "00:00");
  EXPECT_TRUE(manager().HasMatchEnded());
  EXPECT_FALSE(manager().IsTimerRunning());
  EXPECT_EQ(events.Raised, (std::vector<std::string>{"submit 140"}));
  EXPECT_FALSE(table->cardLayer->activeSelf());
  EXPECT_TRUE(table->winLayer->activeSelf());
  EXPECT_EQ(audio.Played.back(), AudioType::Win);
  ASSERT_EQ(hall.Summaries.size(), 1u);
  EXPECT_EQ(hall.Summaries[0].eventType, "solitaire_summary");
  EXPECT_EQ(hall.Summaries[0].gameId, 4711);
  EXPECT_EQ(hall.Summaries[0].score, 140);
  EXPECT_EQ(hall.Summaries[0].timeLeft, 0);
  // The clock does not start again after the end.
  table->logic->ActionAfterEachStep();
  EXPECT_FALSE(manager().IsTimerRunning());
}

TEST_F(GameManagerTest, EndingNowAddsTheTimeBonusToTheScore) {
  hall.HasMatch = true;
  autoComplete.Completed = true;
  Open();
  table->manager->SetClock(100);
  table->manager->AddScoreValue(250);
  // The end comes in as an event, not as a manager call. A second left is worth two points: 250 +
  // 2 * 100 = 450, and the submitted result, LastTotal and the summary must agree on that sum.
  UniEvent::Run<>(GameEventType::EndGameNow);
  EXPECT_EQ(events.Raised, (std::vector<std::string>{"submit 450"}));
  EXPECT_EQ(manager().LastTotal(), 450);
  ASSERT_EQ(hall.Summaries.size(), 1u);
  EXPECT_EQ(hall.Summaries[0].score, 450);
  EXPECT_TRUE(hall.Summaries[0].solved);
  EXPECT_EQ(hall.Summaries[0].timeLeft, 100);
}

TEST_F(GameManagerTest, TheEndWindowCountsUpToTheExactValues) {
  Open();
  table->manager->SetClock(100);
  table->manager->AddScoreValue(250);
  manager().HasWinGame();
  EXPECT_EQ(table->totalScoreLabel->text(), "0");
  table->Frames(150);  // half a second: every line is on its way
  // The test asks just for values strictly between 0 and the target, so it does not depend on the
  // exact curve of the count-up.
  const int score = std::stoi(table->scoreWinLabel->text());
  const int bonus = std::stoi(table->timeWinLabel->text());
  EXPECT_GT(score, 0);
  EXPECT_LT(score, 250);
  EXPECT_GT(bonus, 0);
  EXPECT_LT(bonus, 200);
  table->Frames(75);  // 0.75 s: the score line is done, the others are not
  EXPECT_EQ(table->scoreWinLabel->text(), "250");
  EXPECT_NE(table->totalScoreLabel->text(), "450");
  table->Frames(225);
  EXPECT_EQ(table->timeWinLabel->text(), "200");
  EXPECT_EQ(table->totalScoreLabel->text(), "450");
}

// The icon rests until 0.5 s, grows to 1.35 by 0.75 s and is back at 1 after about 1 s. MiniTable
// passes null for the two other icons, so the end window must also run without them.
TEST_F(GameManagerTest, TheEndWindowIconsPulseAfterTheirDelay) {
  Open();
  manager().HasWinGame();
  table->Frames(149);  // just before 0.5 s
  EXPECT_EQ(table->scoreIcon->transform().localScale(), Platform::Vector3::One());
  table->Frames(76);  // 0.75 s: a quarter of a second into the pulse, at its peak
  EXPECT_NEAR(table->scoreIcon->transform().localScale().x, 1.35f, 0.01f);
  table->Frames(76);
  EXPECT_FLOAT_EQ(table->scoreIcon->transform().localScale().x, 1.0f);
}

TEST_F(GameManagerTest, InstantTweensCompleteTheEndWindowInOneFrame) {
  Open();
  // Set before HasWinGame, so the count-up already starts in instant mode. The untouched clock
  // gives 2 * 300 = 600, and 35 + 600 = 635.
  table->engine->tweens().SetCompleteInstantly(true);
  table->manager->AddScoreValue(35);
  manager().HasWinGame();
  table->Frames(1);
  EXPECT_EQ(table->scoreWinLabel->text(), "35");
  EXPECT_EQ(table->timeWinLabel->text(), "600");
  EXPECT_EQ(table->totalScoreLabel->text(), "635");
}

TEST_F(GameManagerTest, AMatchEndsOnceWhateverEndsItTogether) {
  Open();
  table->manager->SetClock(1);
  manager().StartTimer();
  // One frame short of the tick from 1 to 0, so the clock is about to end the match as well.
  table->Frames(299);
  // A win, an end-now and the clock's last second in one frame.
  table->logic->ActionAfterEachStep();
  manager().HasWinGame();
  UniEvent::Run<>(GameEventType::EndGameNow);
  table->Frames(1);
  EXPECT_EQ(events.Count("submit"), 1);
  EXPECT_EQ(hall.Summaries.size(), 0u);  // no match record: no summary
  EXPECT_EQ(manager().TimeCount(), 1);   // ended before the last tick

  // A new deal is a new match.
  ASSERT_TRUE(table->logic->Shuffle(true).ok());
  // The new deal has to clear the ended state, or the next EndGameNow would be taken for a repeat
  // and the submit count would stay at 1.
  EXPECT_FALSE(manager().HasMatchEnded());
  UniEvent::Run<>(GameEventType::EndGameNow);
  EXPECT_EQ(events.Count("submit"), 2);
}

TEST_F(GameManagerTest, ATableWithARefusedDealHasNoMatchToEnd) {
  // Three numbers cannot fill 52 cards, so the deal is refused. The list is set before Open
  // because opening deals.
  table->logic->OutsideDeal = {1, 2, 3};
  Platform::ScopedLogCapture log;
  Open();
  UniEvent::Run<>(GameEventType::EndGameNow);
  EXPECT_EQ(events.Count("submit"), 0);
  EXPECT_TRUE(log.Contains("no deal is in play"));
}

TEST_F(GameManagerTest, TheTutorialEndsWithTheWindowAndNoMatchResult) {
  hall.Novice = true;
  Open();
  manager().StartTimer();
  table->Seconds(5);
  EXPECT_EQ(manager().TimeCount(), 300);  // the tutorial's clock never counts down
  table->manager->AddScoreValue(20);
  UniEvent::Run<>(GameEventType::EndGameNow);
  EXPECT_TRUE(table->winLayer->activeSelf());
  EXPECT_TRUE(manager().HasMatchEnded());
  EXPECT_EQ(events.Count("submit"), 0);
  EXPECT_TRUE(hall.Summaries.empty());

  // Leaving the tutorial hands over its score and then goes back; the full list also shows that
  // the "details" request made on leaving a match is absent.
  manager().BackToHall();
  EXPECT_EQ(events.Raised, (std::vector<std::string>{"novice 20", "back"}));
}

TEST_F(GameManagerTest, LeavingAMatchAsksForTheResultsThenTheHall) {
  Open();
  manager().BackToHall();
  EXPECT_EQ(events.Raised, (std::vector<std::string>{"details", "back"}));
}

TEST_F(GameManagerTest, PauseFreezesTheClockUntilResumed) {
  Open();
  manager().StartTimer();
  table->Seconds(2);
  // Of the nine seconds in this test the five in the pause must not count: 300 - 2 = 298, then 298
  // - 2 = 296.
  UniEvent::Run<bool>(GameEventType::GamePause, true);
  table->Seconds(5);
  EXPECT_EQ(manager().TimeCount(), 298);
  UniEvent::Run<bool>(GameEventType::GamePause, false);
  table->Seconds(2);
  EXPECT_EQ(manager().TimeCount(), 296);
}

TEST_F(GameManagerTest, TheExitButtonPausesAndOpensTheEndNowPanel) {
  Open();
  manager().ClickExit();
  EXPECT_TRUE(manager().IsGamePaused());
  EXPECT_EQ(events.Raised, (std::vector<std::string>{"pause true"}));
  EXPECT_EQ(hall.Panels, (std::vector<int>{UIGameEndNow}));
  manager().ClickSettings();
  EXPECT_EQ(hall.SettingsShown, (std::vector<bool>{false}));
}

TEST_F(GameManagerTest, TheScoreNeverGoesBelowZeroAndTheHallKeepsEachValue) {
  Open();
  manager().AddScoreValue(10);
  // 10 - 100 is cut to 0 in the stored value, not just on the label: the next 20 points give 20,
  // where a kept -90 would give -70.
  manager().AddScoreValue(-100);
  EXPECT_EQ(manager().ScoreCount(), 0);
  EXPECT_EQ(table->scoreLabel->text(), "0");
  manager().AddScoreValue(20);
  EXPECT_EQ(hall.Scores, (std::vector<int>{10, 0, 20}));
}

TEST_F(GameManagerTest, TheBackgroundPushesTemporaryStatesAndTheReturnDropsThem) {
  Open();
  table->logic->OnClickPack();
  ASSERT_EQ(undo.States.size(), 1u);
  // Lost focus and pause are separate signals, and each pushes a temporary state (true) above the
  // player's own step (false) and saves. The return must drop as many: 1 + 2 - 2 leaves the one
  // real step.
  table->engine->SetApplicationFocus(false);
  table->engine->SetApplicationPause(true);
  EXPECT_EQ(undo.States, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(undo.Saves.size(), 2u);
  table->engine->SetApplicationPause(false);
  table->engine->SetApplicationFocus(true);
  EXPECT_EQ(undo.States, (std::vector<bool>{false}));
  EXPECT_EQ(undo.Undos, (std::vector<bool>{true, true}));
}

TEST_F(GameManagerTest, TheBackgroundIsIgnoredWithNoGameInPlay) {
  // The empty list does not bring back a random deal: the constructor has already set
  // UseOutsideDeal, so no game starts.
  table->logic->OutsideDeal = {};
  Open();
  Platform::ScopedLogCapture log;
  table->engine->SetApplicationFocus(false);
  table->engine->SetApplicationFocus(true);
  EXPECT_TRUE(log.Contains("Game does not started."));
  EXPECT_TRUE(undo.States.empty());
  EXPECT_TRUE(undo.Undos.empty());
}

TEST_F(GameManagerTest, SwitchesReachTheirServices) {
  Open();
  manager().OnClickSoundSwitch();
  manager().OnClickSoundSwitch();
  EXPECT_EQ(audio.Mutes, (std::vector<bool>{true, false}));
  manager().OnClickAutoCompleteEnablingSwitch();
  EXPECT_EQ(autoComplete.Switches, (std::vector<bool>{false}));
  manager().OnClickOrientationSwitch();
  EXPECT_EQ(orientation.Hand, HandOrientation::LEFT);
  EXPECT_EQ(orientation.Applies, 1);
  manager().OnClickOrientationSwitch();
  EXPECT_EQ(orientation.Hand, HandOrientation::RIGHT);
  manager().OnClickOrientationStateSwitch();
  EXPECT_EQ(orientation.Type, OrientationType::Landscape);
  manager().OnClickOrientationStateSwitch();
  EXPECT_EQ(orientation.Type, OrientationType::Portrait);

  table->logic->NondraggableColor = Platform::Color::Black();
  manager().OnClickHighlightDraggableSwitch();
  // The highlight starts switched on: the first click turns it off, the second turns it on and
  // repaints. Column 2 holds three cards, and just the top one can be dragged.
  EXPECT_FALSE(table->logic->HighlightDraggable);
  manager().OnClickHighlightDraggableSwitch();
  Card& buried = *table->columns[2]->CardsArray[0];
  EXPECT_EQ(buried.BackgroundImage->color(), Platform::Color::Black());
  EXPECT_EQ(table->columns[2]->GetTopCard()->BackgroundImage->color(), Platform::Color::White());
}

// The engine stays alive here and the table's objects go. After Destroy the test no longer goes
// through manager or logic, since those pointers may lead to destroyed components.
TEST_F(GameManagerTest, ClosingTheTableUnhooksItsListeners) {
  Open();
  Platform::Destroy(table->root);
  table->Frames(1);
  EXPECT_EQ(UniEvent::ListenerCount(GameEventType::EndGameNow), 0u);
  EXPECT_EQ(UniEvent::ListenerCount(GameEventType::GamePause), 1u);  // the test's own
  EXPECT_EQ(MiniCardLogic::Subscriptions, 0);
}

// A window whose clip set answers both triggers.
Platform::Animator& AnimatedWindow(Platform::SceneObject& window) {
  static const Platform::UiAssets assets;
  auto clips = Platform::AnimationClipSet::Parse("window", "window.clips.json", R"({
    "clips": [ { "name": "Open", "duration": 0.42, "tracks": [] }, { "name": "Close", "duration": 0.42, "tracks": [] } ],
    "triggers": { "Appear": "Open", "Disappear": "Close" } })", assets);
  EXPECT_TRUE(clips) << clips.error();
  Platform::Animator& animator = window.AddComponent<Platform::Animator>();
  animator.SetClips(*clips);
  return animator;
}

TEST_F(GameManagerTest, WindowsWithAnAnimatorOpenAndCloseWithTheirSounds) {
  Open();
  Platform::SceneObject& window = Platform::SceneObject::Create("Window", table->root);
  Platform::Animator& animator = AnimatedWindow(window);
  manager().AppearWindow(&window);
  EXPECT_EQ(animator.currentClip(), "Open");
  EXPECT_EQ(audio.Played.back(), AudioType::WindowOpen);
  table->Frames(200);

  int closed = 0;
  manager().DisappearWindow(&window, [&] { ++closed; });
  EXPECT_EQ(animator.currentClip(), "Close");
  EXPECT_EQ(audio.Played.back(), AudioType::WindowClose);
  // The callback waits for the closing clip: 0.42 s at 300 frames a second is 126 frames, so it is
  // still due after 125 and has run once after 127.
  table->Frames(125);  // 0.4168 s
  EXPECT_EQ(closed, 0);
  table->Frames(2);
  EXPECT_EQ(closed, 1);

  // Without an animator nothing plays and the callback never runs.
  const std::size_t sounds = audio.Played.size();
  Platform::SceneObject& plain = Platform::SceneObject::Create("Plain", table->root);
  manager().AppearWindow(&plain);
  manager().DisappearWindow(&plain, [&] { ++closed; });
  manager().AppearWindow(nullptr);
  table->Frames(300);
  EXPECT_EQ(audio.Played.size(), sounds);
  EXPECT_EQ(closed, 1);
}

TEST_F(GameManagerTest, TheEndWindowAppearsThroughItsAnimator) {
  Platform::Animator& animator = AnimatedWindow(*table->winLayer);
  Open();
  manager().HasWinGame();
  EXPECT_EQ(animator.currentClip(), "Open");
  // The whole sound list is compared, so opening the table must be silent and the win sound must
  // come before the window's own.
  EXPECT_EQ(audio.Played, (std::vector<AudioType>{AudioType::Win, AudioType::WindowOpen}));
}

}  // namespace
}  // namespace Tessary::Controller::Testing
