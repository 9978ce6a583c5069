// The hall scene state on the virtual clock: which step of the start runs
// on which frame for each start type, what a return from a match does, and
// which app resumes reach the event framework.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids_game.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/hallscene/fsm_scene_hall.h"
#include "hall/hallscene/hall_panel_opener.h"
#include "hall/hallscene/hall_services.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/userdata/server_time_system.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "hall/zone/tutorial_game.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Every call of the hall's services, with the frame it came on.
struct Calls {
  // Equal keys in a multimap keep the order they were inserted in, so Of returns the frames of one
  // name in call order, and a repeated call shows up as a second entry.
  std::multimap<std::string, std::int64_t> frames;
  void Note(const std::string& what) { frames.emplace(what, Platform::Time::frameCount()); }
  std::vector<std::int64_t> Of(const std::string& what) const {
    std::vector<std::int64_t> found;
    for (auto [it, end] = frames.equal_range(what); it != end; ++it) found.push_back(it->second);
    return found;
  }
};

// Puts the number of the start type into the noted name, so a test checks type and frame together:
// a start of type 1 is found under "panel.GameStart.1".
class RecordingPanel final : public IHallPanel {
 public:
  explicit RecordingPanel(Calls& calls) : _calls(calls) {}
  void GameStart(EGameStartType startType) override {
    _calls.Note("panel.GameStart." + std::to_string(static_cast<int>(startType)));
  }
  void BackFromGame() override { _calls.Note("panel.BackFromGame"); }

 private:
  Calls& _calls;
};

// Hands out a pointer to its own panel member, so the hall may use the panel only as long as this
// opener lives. Opener and panel write into the same Calls.
class RecordingOpener final : public IHallPanelOpener {
 public:
  explicit RecordingOpener(Calls& calls) : _calls(calls), _panel(calls) {}
  IHallPanel* ShowHallPanel() override {
    _calls.Note("opener.ShowHallPanel");
    return &_panel;
  }
  void ShowHallSmallGameUI() override { _calls.Note("opener.ShowHallSmallGameUI"); }
  void CloseHallSmallGameUI() override { _calls.Note("opener.CloseHallSmallGameUI"); }

 private:
  Calls& _calls;
  RecordingPanel _panel;
};

// One object stands in for four interfaces, and SetUp installs it once for each. Its GameStart is
// noted with the prefix "activities." to keep it apart from the panel's call of the same name.
class RecordingServices final : public IHallStartServices, public IGameActivities, public IHallMusic,
                                public ITutorialGame {
 public:
  explicit RecordingServices(Calls& calls) : _calls(calls) {}
  void InitDailyAdDiamond() override { _calls.Note("InitDailyAdDiamond"); }
  void InitResultSubmission() override { _calls.Note("InitResultSubmission"); }
  void InitUserClubData() override { _calls.Note("InitUserClubData"); }
  void InitSolitaireThemes() override { _calls.Note("InitSolitaireThemes"); }
  void InitRoundAdInterstitial2Video(const std::optional<GameMessage::MSGAdInterstitial2VideoData>&) override {
    _calls.Note("InitRoundAdInterstitial2Video");
  }
  void InitGameCountLimits() override { _calls.Note("InitGameCountLimits"); }
  void GameStart(EGameStartType) override { _calls.Note("activities.GameStart"); }
  void FetchEntranceList() override { _calls.Note("FetchEntranceList"); }
  void PostAppResumeEventByApplocationFource() override { _calls.Note("AppResume"); }
  void PlayHallMusic() override { _calls.Note("PlayHallMusic"); }
  void GoGame() override { _calls.Note("tutorial.GoGame"); }

 private:
  Calls& _calls;
};

class FsmSceneHallTest : public ::testing::Test {
 protected:
  // Everything the hall state may reach is in place before OnCreate: the installed services, the
  // payload, the server time and the listeners. Tests that need another condition change it after
  // this and before Enter.
  void SetUp() override {
    GameZone::Reset();
    HallPanelOpener::Install(&opener);
    HallStartServices::Install(&services);
    GameActivities::Install(&services);
    HallMusic::Install(&services);
    TutorialGame::Install(&services);
    GameMessage::MSGGameBaseData payload;
    payload.advancedGameData.emplace();
    payload.advancedGameData->msg_game_datas.resize(2);
    // Two entries with known ids. The login test looks for 12 in the game list to see that the
    // payload was taken over.
    payload.advancedGameData->msg_game_datas[0].id = 11;
    payload.advancedGameData->msg_game_datas[1].id = 12;
    GameData::BaseData = payload;
    GameMessage::MSGTimeData today;
    // This is in milliseconds: 1,700,000,000 seconds after the Unix epoch is 2023-11-14 22:13:20
    // UTC, the moment that formatDate and today also give.
    today.timestamp = 1'700'000'000'000;
    today.todayLeftTime = 36'000;
    today.formatDate = "2023-11-14 22:13:20";
    today.today = "20231114";
    ServerTimeSystem::GetInstance().Init(today);
    DataManager::Instance().SetNoviceGuide(false);
    // The count comes back as the value of UpdateUserRounds, so the login test looks for
    // "UpdateUserRounds.7".
    DataManager::Instance().SetTotalGamesCount(7);
    Listen(GameEventType::GameRoundOverContinue, "GameRoundOverContinue");
    Listen(GameEventType::UpdateUserRounds, "UpdateUserRounds");
    hall.OnCreate(nullptr);
    engine.RunFrames(3);
  }
  // The installed pointers lead to members of this fixture, so they are taken out before those
  // members are destroyed. The game data is held outside the fixture and would otherwise carry
  // over into the next test.
  void TearDown() override {
    HallPanelOpener::Install(nullptr);
    HallStartServices::Install(nullptr);
    GameActivities::Install(nullptr);
    HallMusic::Install(nullptr);
    TutorialGame::Install(nullptr);
    GameData::BaseData.reset();
    DataManager::Instance().SetTotalGamesCount(0);
    GameZone::Reset();
  }
  void Listen(ClientFramework::EventId id, const std::string& name) {
    // The list entry is made first, with an empty callback, so that its address can serve as the
    // listener's own key. A std::list doesn't move its elements when it grows, so the address
    // stays valid and differs for each listener. The value is added to the noted name: a round
    // over with 0 becomes "GameRoundOverContinue.0".
    Callback<int> listener(&listened.emplace_back(id, nullptr),
                           [this, name](const int& value) { calls.Note(name + "." + std::to_string(value)); });
    (void)UniEvent::AddListener<int>(id, listener);
    // Kept so that the destructor can remove the listener with the same callback it was added
    // with.
    listened.back().second = std::make_unique<Callback<int>>(std::move(listener));
  }
  // The frames of `what`, counted from the frame the start began.
  std::vector<std::int64_t> After(const std::string& what) const {
    // Works on a copy, so the recorded frames stay absolute. With a start on frame 3, a call on
    // frame 11 comes out as 8.
    std::vector<std::int64_t> frames = calls.Of(what);
    for (std::int64_t& frame : frames) frame -= start;
    return frames;
  }
  void Enter() {
    // Taken before OnEnter, so calls made directly inside it count as frame 0.
    start = Platform::Time::frameCount();
    hall.OnEnter();
  }

  Platform::Engine engine;
  // Declared before the opener and the services, which hold references to it. Members are
  // destroyed in reverse order, so it outlives them.
  Calls calls;
  RecordingOpener opener{calls};
  RecordingServices services{calls};
  FsmSceneHall hall;
  std::list<std::pair<ClientFramework::EventId, std::unique_ptr<Callback<int>>>> listened;
  std::int64_t start = 0;

  ~FsmSceneHallTest() override {
    // The listeners capture this fixture and write to its calls. The destructor body runs before
    // any member is destroyed, so they are removed while both still exist.
    for (const auto& [id, listener] : listened) (void)UniEvent::RemoveListener<int>(id, *listener);
  }
};

using Frames = std::vector<std::int64_t>;

TEST_F(FsmSceneHallTest, ALoginStartRunsEachStepOnItsFrameAndEndsInRoundOverContinueWithZero) {
  Enter();
  // The last expected step falls on frame 8, so twelve frames leave room for a late or repeated
  // call to show.
  engine.RunFrames(12);
  // Each comparison is with the whole list: Frames{0} means exactly one call, on the frame of the
  // start, and a second call on any frame would fail it.
  EXPECT_EQ(After("UpdateUserRounds.7"), Frames{0});
  EXPECT_EQ(After("opener.ShowHallPanel"), Frames{0});
  EXPECT_TRUE(GameZone::InHall());
  for (const char* service : {"InitDailyAdDiamond", "InitResultSubmission", "InitUserClubData", "InitSolitaireThemes",
                              "InitRoundAdInterstitial2Video", "InitGameCountLimits"}) {
    // All six share the first frame after the start, the four that only a login start calls and
    // the two that later starts call as well.
    EXPECT_EQ(After(service), Frames{1}) << service;
  }
  EXPECT_EQ(After("activities.GameStart"), Frames{2});
  EXPECT_EQ(After("panel.GameStart.1"), Frames{3});
  EXPECT_EQ(After("PlayHallMusic"), Frames{6});
  EXPECT_EQ(After("FetchEntranceList"), Frames{8});
  // Falls on the same frame as the entrance list fetch, so no frame separates these two last
  // steps.
  EXPECT_EQ(After("GameRoundOverContinue.0"), Frames{8});
  EXPECT_TRUE(After("tutorial.GoGame").empty());
  EXPECT_TRUE(After("panel.BackFromGame").empty());
  // The game list service has the payload's entries from step 2 on.
  EXPECT_TRUE(GameDataListSystem::Instance().Contains(12));
}

TEST_F(FsmSceneHallTest, APendingTutorialEndsTheLoginStartInItsMatchWithoutMusicOrRoundOver) {
  // Set after SetUp cleared it and before Enter. The next test's SetUp clears it again.
  DataManager::Instance().SetNoviceGuide(true);
  Enter();
  engine.RunFrames(12);
  EXPECT_EQ(After("panel.GameStart.1"), Frames{3});
  // The tutorial takes the place of the music on frame 6. Up to the panel's start on frame 3 the
  // sequence is that of a normal login, and what would follow frame 6 is dropped.
  EXPECT_EQ(After("tutorial.GoGame"), Frames{6});
  EXPECT_TRUE(After("PlayHallMusic").empty());
  EXPECT_TRUE(After("FetchEntranceList").empty());
  EXPECT_TRUE(After("GameRoundOverContinue.0").empty());
}

TEST_F(FsmSceneHallTest, ALaterPayloadRunsTheStartWithItsTypeAndWithoutTheLoginServices) {
  GameZone::ToHallFromLogin = false;
  Enter();
  // Drops whatever Enter noted and counts from here, so the checks below see only what the payload
  // event sets off.
  calls.frames.clear();
  start = Platform::Time::frameCount();
  // The event carries the start type as an int, and it reaches the panel unchanged: DayUpdate is
  // noted as "panel.GameStart.2" below.
  UniEvent::Run<int>(GameEventType::UpdateGameBaseData, static_cast<int>(EGameStartType::DayUpdate));
  engine.RunFrames(12);
  for (const char* loginOnly : {"InitDailyAdDiamond", "InitResultSubmission", "InitUserClubData",
                                "InitSolitaireThemes"}) {
    EXPECT_TRUE(After(loginOnly).empty()) << loginOnly;
  }
  // These two services run for this start type too, on the same frame as in a login start. Only
  // the four above belong to login alone.
  EXPECT_EQ(After("InitRoundAdInterstitial2Video"), Frames{1});
  EXPECT_EQ(After("InitGameCountLimits"), Frames{1});
  EXPECT_EQ(After("activities.GameStart"), Frames{2});
  EXPECT_EQ(After("panel.GameStart.2"), Frames{3});
  EXPECT_TRUE(After("PlayHallMusic").empty());
  EXPECT_TRUE(After("FetchEntranceList").empty());
  EXPECT_TRUE(After("GameRoundOverContinue.0").empty());
}

TEST_F(FsmSceneHallTest, BackFromAMatchRunsNoStartOnlyMusicAndTheHallPanelsReturn) {
  GameZone::ToHallFromLogin = false;
  // The scene left behind is what tells the hall where the player comes from, so it is set before
  // Enter. Entering then changes it to the hall, as the last check shows.
  GameZone::GameState = GameScene::Ostrel;
  Enter();
  // A start would have called its services by frame 2 and the panel by frame 3, so their absence
  // after twelve frames means that none was begun.
  engine.RunFrames(12);
  EXPECT_EQ(After("PlayHallMusic"), Frames{0});
  EXPECT_EQ(After("panel.BackFromGame"), Frames{0});
  EXPECT_TRUE(After("activities.GameStart").empty());
  EXPECT_TRUE(After("InitGameCountLimits").empty());
  EXPECT_TRUE(After("panel.GameStart.1").empty());
  EXPECT_TRUE(GameZone::InHall());
}

TEST_F(FsmSceneHallTest, BackFromTheBallGameReopensItsSmallHallUnlessTheDropGameStandsAlone) {
  GameZone::ToHallFromLogin = false;
  for (int standalone : {GameZone::Config_Disable, GameZone::Config_Enable}) {
    SCOPED_TRACE(standalone);
    calls.frames.clear();
    GameZone::DropGameStandalone = standalone;
    // Set again on each pass, because the pass before ended with the state in the hall.
    GameZone::GameState = GameScene::BouncingBallGame;
    Enter();
    EXPECT_EQ(After("opener.CloseHallSmallGameUI"), Frames{0});
    // Exactly one of the two is opened. With Config_Disable the small hall opens once and the hall
    // panel not at all; with Config_Enable it is the other way round. No frame runs in between, so
    // both come from OnEnter itself.
    EXPECT_EQ(After("opener.ShowHallSmallGameUI").size(), standalone == GameZone::Config_Enable ? 0u : 1u);
    EXPECT_EQ(After("opener.ShowHallPanel").size(), standalone == GameZone::Config_Enable ? 1u : 0u);
    EXPECT_TRUE(GameZone::InHall());
  }
}

TEST_F(FsmSceneHallTest, OnlyAnUnannouncedResumeInTheHallIsReportedAndOnlyOnTheHallsFocusStep) {
  GameZone::ToHallFromLogin = false;
  Enter();
  const auto focus = [](ClientFramework::EOnApplicationFocusEventDetails step) {
    UniEvent::Run<int>(GameEventType::OnApplicationFocus, static_cast<int>(step));
  };
  using Step = ClientFramework::EOnApplicationFocusEventDetails;
  // Announced (a store review): the first resume is the feature's, not the app's.
  UniEvent::Run<int>(GameEventType::OnApplicationPauseType, static_cast<int>(EApplicationPauseType::AppReviews));
  // Uses up the announcement: the resume isn't reported and the pause type goes back to 0, so one
  // announcement covers a single resume.
  focus(Step::FsmSceneHall);
  EXPECT_TRUE(calls.Of("AppResume").empty());
  EXPECT_EQ(hall.PauseType(), 0);
  // Other steps never report.
  focus(Step::ServerTime);
  EXPECT_TRUE(calls.Of("AppResume").empty());
  // The next, unannounced one does.
  focus(Step::FsmSceneHall);
  EXPECT_EQ(calls.Of("AppResume").size(), 1u);
  // Outside the hall nothing is reported, and an announcement waits for the hall.
  GameZone::GameState = GameScene::Ostrel;
  UniEvent::Run<int>(GameEventType::OnApplicationPauseType, static_cast<int>(EApplicationPauseType::Ad));
  focus(Step::FsmSceneHall);
  EXPECT_EQ(calls.Of("AppResume").size(), 1u);
  // The resume outside the hall neither reported nor cleared the announcement, so the type is
  // still held.
  EXPECT_EQ(hall.PauseType(), static_cast<int>(EApplicationPauseType::Ad));
}

}  // namespace
}  // namespace Hall
