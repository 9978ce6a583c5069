// Boards from the entrance list: creation and shut-down, the settlement
// moment and the settling re-fetches, the first and automatic pop-ups, and
// the settlement's order of steps.

#include <gtest/gtest.h>

#include <deque>

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/userdata/data_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Hall::Testing {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::ELeaderboardDataType;
using GameMessage::MSGEntranceData;
using GameMessage::MSGLeaderboardData;

// Server time in milliseconds at the start of each test. Entrance times are given as offsets from
// it.
constexpr std::int64_t kNow = 1'000'000;

// Keeps the callbacks instead of answering them, so a test decides when a reply comes, what it
// says and whether it fails. Requests that nobody answers stay in the queue, where their number
// can be checked.
class ScriptedBoards final : public ILeaderboardRequests {
 public:
  struct Ask {
    ELeaderboardDataType type;
    Answer<MSGLeaderboardData> call;
  };
  std::deque<Ask> asks;
  std::deque<Answer<GameMessage::MSGUnit>> settles;

  void RequestLeaderboardData(std::int32_t, std::int32_t, ELeaderboardDataType type,
                              Answer<MSGLeaderboardData> call) override {
    asks.push_back({type, std::move(call)});
  }
  void RequestLeaderboardSettleRewards(std::int32_t, std::int32_t, Answer<GameMessage::MSGUnit> call) override {
    settles.push_back(std::move(call));
  }
  // Answers the oldest ask; a null status stands for a failed request.
  void Answer(const char* status) {
    ASSERT_FALSE(asks.empty());
    // The callback is taken out and its entry removed before the call, because the system may ask
    // again from inside it. The new ask then joins the queue by itself and is what the test finds
    // there.
    auto call = std::move(asks.front().call);
    asks.pop_front();
    if (status == nullptr) {
      call(false, nullptr);
      return;
    }
    MSGLeaderboardData data;
    data.activityKind = "RANK";
    data.rankStatus = status;
    // The data lives on this stack frame, so the pointer is good for the length of the call only.
    call(true, &data);
  }
};

// The default time lies a minute ahead of kNow, so a board made with it does not reach its
// settlement moment in tests that run a second or less.
MSGEntranceData Entrance(const char* kind, const char* status, std::int64_t time = kNow + 60'000) {
  MSGEntranceData entrance;
  entrance.activityId = 5;
  entrance.configId = 1;
  entrance.entranceKind = kind;
  entrance.time = time;
  entrance.rankStatus = status;
  return entrance;
}

// Runs the real LeaderboardSystem singleton on scripted requests, a server clock set by hand and
// hooks that record into the members below. Game time and server time are separate here: RunFrames
// moves the first, RunSeconds both.
class LeaderboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    LeaderboardHallHooks hooks;
    // The hooks read the members at each call, so a test can change `now` or `level` midway
    // without setting the system up again.
    hooks.serverNowMs = [this] { return now; };
    hooks.level = [this] { return level; };
    hooks.showBoard = [this](const std::string& kind) { opened.push_back(kind); };
    hooks.showLoading = [this] { ++loading; };
    hooks.closeLoading = [this] { --loading; };
    hooks.reportHallBack = [this](std::function<void()> then) { hallBacks.push_back(std::move(then)); };
    system().Use(&requests, hooks);
    // The kinds already shown are kept in a singleton that outlives a test. Without this reset, a
    // first show in one test would block it in the next.
    DataManager::Instance().SetLeaderboardsShown("");
    system().Init();
    Listen<std::string, int>(GameEventType::LeaderboardUpdateState,
                             [this](const std::string&, int type) { stateTypes.push_back(type); });
    Listen<>(GameEventType::LeaderboardUpdateEntranceVisibility, [this] { ++visibility; });
    Listen<std::string>(GameEventType::LeaderboardDataUpdated, [this](const std::string&) { ++dataUpdated; });
  }
  void TearDown() override {
    // The system and the event table outlive the fixture, while the requests, hooks and listeners
    // point into it. They have to be cut off before the members are destroyed.
    system().Use(nullptr);
    UniEvent::Shutdown();
    Platform::Time::Reset();
  }
  static LeaderboardSystem& system() { return LeaderboardSystem::Instance(); }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      Platform::Time::BeginFrame(Platform::VirtualClock::FrameMicros(60));
      routines.Update();
    }
  }
  // Server time jumps a whole second first, then 60 frames of a sixtieth of a second let the
  // routines see it.
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      now += 1000;
      RunFrames(60);
    }
  }
  // The frames after the hand-over give the system's routines time to run, so the asks that the
  // entrances lead to are queued when this returns.
  void Give(std::vector<MSGEntranceData> entrances) {
    system().HandleEntranceData(std::move(entrances));
    RunFrames(6);
  }
  // The event's argument types are written out by the caller and the listener's type is deduced.
  // The fixture itself is passed as the owner of the callback.
  template <typename... A, typename F>
  void Listen(ClientFramework::EventId id, F listener) {
    ASSERT_TRUE(UniEvent::AddListener<A...>(id, ClientFramework::Callback<A...>(this, std::move(listener))).ok());
  }

  Platform::ScopedLogCapture log;
  ClientFramework::RoutineUtils routines;
  ScriptedBoards requests;
  std::int64_t now = kNow;
  int level = 3;
  int loading = 0, visibility = 0, dataUpdated = 0;
  std::vector<std::string> opened;
  std::vector<int> stateTypes;
  std::vector<std::function<void()>> hallBacks;
};

TEST_F(LeaderboardTest, EntrancesMakeSupportedBoardsAndAnEmptyListShutsThemDown) {
  Give({Entrance("RANK", "PROCESSING"), Entrance("SOMETHING_ELSE", "PROCESSING")});
  EXPECT_EQ(system().State("RANK"), ELeaderboardState::PROCESSING);
  EXPECT_EQ(system().State("SOMETHING_ELSE"), ELeaderboardState::OFF) << "an unknown kind is never made";
  EXPECT_FALSE(system().IsUnlock("SOMETHING_ELSE"));
  EXPECT_EQ(system().DetailData("SOMETHING_ELSE"), nullptr);
  EXPECT_EQ(visibility, 1);
  // Two entrances came in but one ask went out, so the unsupported kind costs no request. The
  // visibility event likewise comes once for the list and not once per entrance.
  ASSERT_EQ(requests.asks.size(), 1u);
  EXPECT_EQ(requests.asks.front().type, ELeaderboardDataType::TopThree);
  requests.Answer("PROCESSING");
  EXPECT_NE(system().TopThreeData("RANK"), nullptr);
  EXPECT_EQ(system().GetSettlementTimeDisplay("RANK").empty(), false);

  Give({});
  EXPECT_EQ(system().State("RANK"), ELeaderboardState::OFF);
  EXPECT_EQ(system().TopThreeData("RANK"), nullptr);
  EXPECT_EQ(system().GetSettlementTimeDisplay("RANK"), "") << "an OFF board shows no countdown";
  EXPECT_EQ(visibility, 2);
}

TEST_F(LeaderboardTest, TheSettlementMomentAndSettlingAskForTheRanking) {
  Give({Entrance("RANK", "PROCESSING", kNow + 2'000)});
  requests.Answer("PROCESSING");
  // The settlement time is kNow + 2000, so after two steps `now` equals it and nothing has been
  // asked. The third second takes it past the moment and brings the ask for the full ranking.
  RunSeconds(2);
  EXPECT_TRUE(requests.asks.empty()) << "not before the moment";
  RunSeconds(1);
  EXPECT_EQ(system().State("RANK"), ELeaderboardState::Client_EMPTY);
  ASSERT_EQ(requests.asks.size(), 1u);
  EXPECT_EQ(requests.asks.front().type, ELeaderboardDataType::FullDetai);
  requests.Answer("BILLING");
  // 120 s settling: asked again twice.
  RunSeconds(120);
  // The answer above emptied the queue, so both asks date from the settling time. The second went
  // out while the first was still unanswered.
  EXPECT_EQ(requests.asks.size(), 2u);
  requests.Answer("BILLING");
  requests.Answer("COMPLETED");
  EXPECT_EQ(system().State("RANK"), ELeaderboardState::COMPLETED);
  RunSeconds(120);
  EXPECT_TRUE(requests.asks.empty()) << "a completed board asks nothing more";
}

TEST_F(LeaderboardTest, FirstShowOncePerKindAndAutoShowOnlyWhenFinal) {
  level = 2;
  Give({Entrance("RANK", "PROCESSING")});
  requests.Answer("PROCESSING");
  // A refusal because of the level must not use up the one first show: the same call succeeds as
  // soon as the level is 3. The success then records the kind, so the next call is refused.
  EXPECT_FALSE(system().CanFirstShow("RANK")) << "locked below level 3";
  level = 3;
  EXPECT_TRUE(system().CanFirstShow("RANK"));
  EXPECT_FALSE(system().CanFirstShow("RANK"));
  EXPECT_EQ(DataManager::Instance().LeaderboardsShown(), R"(["RANK"])");
  EXPECT_FALSE(system().CanFirstShow("SOMETHING_ELSE"));

  EXPECT_FALSE(system().CanAutoShow("RANK")) << "no whole ranking yet";
  // A click fetches the full ranking before anything opens. The loading count goes to 1 while the
  // ask is out and back to 0 with the answer, and then the board is shown.
  UniEvent::Run<std::string>(GameEventType::LeaderboardEntranceClick, "RANK");
  EXPECT_EQ(loading, 1);
  requests.Answer("PROCESSING");
  EXPECT_EQ(loading, 0);
  EXPECT_EQ(opened, std::vector<std::string>{"RANK"});
  RunFrames(2);
  EXPECT_EQ(dataUpdated, 1);
  // The full ranking is there now, but PROCESSING is not final. The COMPLETED answer below is what
  // turns this to true.
  EXPECT_FALSE(system().CanAutoShow("RANK"));
  UniEvent::Run<std::string>(GameEventType::LeaderboardDataRequest, "RANK");
  requests.Answer("COMPLETED");
  EXPECT_TRUE(system().CanAutoShow("RANK"));
  EXPECT_EQ(opened.size(), 2u);
}

// Follows one settlement through its callbacks: the reply hands over the prize at once, the
// hall-back report comes some frames later, and its continuation starts the ranking fetch. `next`
// runs after that fetch has succeeded.
TEST_F(LeaderboardTest, ASettlementReportsTheHallBackThenFetchesWithForceAndMovesOn) {
  Give({Entrance("RANK", "COMPLETED")});
  requests.Answer("COMPLETED");
  std::vector<int> prizes;
  int next = 0;
  system().RequestSettlement(
      "RANK", [&](const GameMessage::MSGUnit& unit) { prizes.push_back(unit.number); }, [&] { ++next; });
  ASSERT_EQ(requests.settles.size(), 1u);
  GameMessage::MSGUnit prize{std::string("bonus_credits"), 500};
  requests.settles.front()(true, &prize);
  EXPECT_EQ(prizes, std::vector<int>{500});
  EXPECT_TRUE(hallBacks.empty()) << "a frame after the prize";
  RunFrames(2);
  ASSERT_EQ(hallBacks.size(), 1u);
  // Plays the hall's part by calling the continuation; the system has no other sign that the
  // report is done.
  hallBacks.front()();
  requests.Answer(nullptr);  // forced: asked again
  // The failed ask has left the queue, so the one counted here is the repeat that the failure set
  // off.
  ASSERT_EQ(requests.asks.size(), 1u);
  requests.Answer("COMPLETED");
  EXPECT_EQ(next, 1);
  EXPECT_EQ(dataUpdated, 1);
}

}  // namespace
}  // namespace Hall::Testing

#include "hall/leaderboard/hall_gift_leaderboard_game_item.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall::Testing {
namespace {

// Puts a gift tile on the real board system of the base fixture, so entrances given there reach
// the tile through the events. The tile is built by hand with just the children used here.
class GiftTileTest : public LeaderboardTest {
 protected:
  void SetUp() override {
    // The base comes first: the system must have its requests and hooks before the tile is created
    // on top of it.
    LeaderboardTest::SetUp();
    engine = std::make_unique<Platform::Engine>();
    tile = &Platform::SceneObject::Create("LeaderboardGame");
    for (const char* child : {"Lock", "Mask"}) Platform::SceneObject::Create(child, tile);
    Platform::SceneObject::Create("Time", tile).AddComponent<Platform::Text>();
    Platform::SceneObject::Create("Btn", tile).AddComponent<Platform::Button>();
    item = std::make_unique<HallGiftLeaderboardGameItem>(*tile);
    GameZone::GameState = GameScene::Hall;
    Listen<std::string>(GameEventType::LeaderboardEntranceClick, [this](const std::string&) { ++clicks; });
  }
  void TearDown() override {
    // The item was built on a scene object, so it goes before the engine, and both go before the
    // base shuts the events down.
    item.reset();
    engine.reset();
    GameZone::GameState = GameScene::Login;
    LeaderboardTest::TearDown();
  }
  bool Shown(const char* child) const { return tile->Find(child)->activeSelf(); }

  std::unique_ptr<Platform::Engine> engine;
  Platform::SceneObject* tile = nullptr;
  std::unique_ptr<HallGiftLeaderboardGameItem> item;
  int clicks = 0;
};

TEST_F(GiftTileTest, TheTileFollowsTheBoardAndPopsItUpOnceFromTheGiftsView) {
  EXPECT_FALSE(tile->activeSelf()) << "hidden until the board has an entrance";
  Give({Entrance("RANK", "PROCESSING")});
  requests.Answer("PROCESSING");
  EXPECT_TRUE(tile->activeSelf());
  // The level is 3 in this fixture, which is enough to unlock the board, so the lock stays hidden.
  EXPECT_FALSE(Shown("Lock"));
  EXPECT_TRUE(Shown("Time"));
  EXPECT_TRUE(Shown("Btn"));
  RunSeconds(1);
  EXPECT_FALSE(tile->Find("Time")->GetComponent<Platform::Text>()->text().empty());

  UniEvent::Run<int>(GameEventType::HallViewScroll, HallGiftLeaderboardGameItem::GiftsView);
  EXPECT_EQ(clicks, 1) << "the first time: the board pops up";
  // Drops, unanswered, the full-ranking ask that the click led to.
  requests.asks.clear();
  // Leaving for another position and coming back sends the gifts view again; the kind is already
  // recorded as shown, so no second click follows.
  UniEvent::Run<int>(GameEventType::HallViewScroll, 2);
  UniEvent::Run<int>(GameEventType::HallViewScroll, HallGiftLeaderboardGameItem::GiftsView);
  EXPECT_EQ(clicks, 1) << "once per kind";

  // A settling board keeps its tile, but the mask replaces the button.
  Give({Entrance("RANK", "BILLING")});
  EXPECT_TRUE(Shown("Mask"));
  EXPECT_FALSE(Shown("Btn"));
  Give({});
  EXPECT_FALSE(tile->activeSelf()) << "the entrance went: the tile goes";
}

}  // namespace
}  // namespace Hall::Testing
