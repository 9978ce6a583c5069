// The match flow against a scripted server on loopback: what a play tap
// sends, which answers leave the player in the hall, the entry routine of
// an accepted record, and the result submission's resends, with a details
// request made meanwhile kept until the result is accepted.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/event_ids_game.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/match/game_result_submit_system.h"
#include "hall/match/match_flow.h"
#include "hall/match/match_services.h"
#include "hall/match/ostrel_config.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/userdata/user_info.h"
#include "platform/core/json/json_record.h"
#include "platform/core/split_mix64.h"
#include "tests/protocol/requests/stub_fixture.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameResultData;

// Stands in for the race results screen: it keeps the results it is given and when the last one
// came, so a test can count openings and measure their delay.
class RecordingRaceResults final : public IHundredPlayerResults {
 public:
  void Open(const MSGGameResultData& result, bool) override {
    opened.push_back(result);
    openedAt = Platform::Time::UnscaledNowMicros();
  }
  std::vector<MSGGameResultData> opened;
  Platform::Micros openedAt = 0;
};

// Answers the advert inside the call itself, so a test can check the outcome right after
// RequestGame returns, without stepping frames.
class ScriptedAdvert final : public IMatchAdvert {
 public:
  void ShowRewardedVideo(const std::string&, std::function<void(bool)> done) override {
    ++shown;
    done(pays);
  }
  bool pays = true;
  int shown = 0;
};

// The data is spliced in unquoted, so it must already be JSON text: passing {} gives
// {"code":0,"data":{},"message":""}.
std::string Envelope(const std::string& data) { return R"({"code":0,"data":)" + data + R"(,"message":""})"; }
constexpr const char* kRefused = R"({"code":4003,"message":"no"})";

// A record the client accepts for entry 1001: the id matches Entry(), the sequence id is well
// formed and one user sits at two seats. The refusal cases each spoil one of these.
GameMessage::MSGSolitaireData Record(std::int32_t entryId) {
  GameMessage::MSGSolitaireData record;
  record.id = entryId;
  record.pkSeqId = "pk00000000000000aa";
  record.playerCount = 2;
  record.gameId = 9;
  for (int card = 0; card < 52; ++card) record.balls.push_back(card);
  record.pkUserList.resize(1);
  return record;
}

class MatchRequestsTest : public RequestsTesting::StubFixture {
 protected:
  void SetUp() override {
    // The base goes first, because the link used on the next lines comes from it.
    StubFixture::SetUp();
    Protocol::FennicMessageMgr& shared = Protocol::FennicMessageMgr::Use(link);
    // A fixed seed makes the waits between resends the same on each run.
    shared.SetBackoffRandom(Platform::SplitMix64(RequestsTesting::kBackoffSeed));
    shared.Init();
    routines = std::make_unique<ClientFramework::RoutineUtils>();
    // Hooked to the frame because engine.Step() alone does not advance these routines; a test that
    // steps by hand calls afterFrame itself.
    afterFrame = [this] { routines->Update(); };
    // These balances decide the fee split: a fee of 100 takes all 30 bonus credits and 70 credits,
    // while 100000 is more than both together.
    UserInfo::Instance().SetUserAssets({{"credits", 500}, {"bonus_credits", 30}, {"diamond", 4}});
    // The submit system is a singleton, so state from an earlier test has to be cleared here.
    GameResultSubmitSystem::Instance().Reset();
    GameResultSubmitSystem::Instance().SetBackoffRandom(Platform::SplitMix64(3));
    HundredPlayerResults::Install(&races);
    MatchAdvert::Install(&advert);
    (void)UniEvent::AddListener<>(GameEventType::GoGame, Callback<>(this, [this] { ++goGames; }));
    (void)UniEvent::AddListener<int, int, int>(GameEventType::PublicityGameEntryFee,
                                               Callback<int, int, int>(this, [this](int t, int f, int d) {
                                                 fees.push_back({t, f, d});
                                               }));
  }
  void TearDown() override {
    // The installed pointers refer to members of this fixture, so they are taken back before those
    // members are destroyed.
    HundredPlayerResults::Install(nullptr);
    MatchAdvert::Install(nullptr);
    GameResultSubmitSystem::Instance().Reset();
    GameData::GamingData.reset();
    GameData::SolitaireData.reset();
    OstrelConfig::Reset();
    // The afterFrame hook dereferences this pointer, so no frame may run it from here on.
    routines.reset();
    // The listeners added in SetUp capture this fixture and must not be called once it is gone.
    UniEvent::Shutdown();
    StubFixture::TearDown();
  }

  // Shares id 1001 and two seats with Record(1001), so only the fee differs between the taps.
  static GameMessage::MSGGameData Entry(std::vector<GameMessage::MSGUnit> fee) {
    GameMessage::MSGGameData entry;
    entry.id = 1001;
    entry.playerCount = 2;
    entry.playKind = ESolitaireGameItemType::ThreeCardDraw;
    entry.entryFee = std::move(fee);
    return entry;
  }
  bool RequestEnded() {
    return StepUntil([] { return !MatchFlow::Instance().Requesting(); });
  }

  std::unique_ptr<ClientFramework::RoutineUtils> routines;
  RecordingRaceResults races;
  ScriptedAdvert advert;
  int goGames = 0;
  // One inner vector per fee event, holding its three amounts in order; the outer size tells how
  // often a fee was booked.
  std::vector<std::vector<int>> fees;
};

TEST_F(MatchRequestsTest, ARefusedOrUntrustworthyRecordLeavesThePlayerInTheHallWithNothingBooked) {
  GameMessage::MSGSolitaireData foreign = Record(1002);
  GameMessage::MSGSolitaireData badSeq = Record(1001);
  // The entry id stays right, so only the form of the sequence id can cause the refusal.
  badSeq.pkSeqId = "pk../../x";
  GameMessage::MSGSolitaireData overfull = Record(1001);
  // Three users against a playerCount of 2.
  overfull.pkUserList.resize(3);
  const struct {
    const char* name;
    std::string answer;
  } cases[] = {
      {"a refusal", kRefused},
      {"a record that does not read", Envelope(R"({"balls":"many"})")},
      {"a record for another entry", Envelope(Platform::Json::Write(foreign))},
      {"a sequence id off its form", Envelope(Platform::Json::Write(badSeq))},
      {"more players than seats", Envelope(Platform::Json::Write(overfull))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The count of seen requests is checked per case, so those of the case before are dropped.
    ClearSeen();
    ScriptSequence({c.answer});
    // The count lives in a shared manager, so it is compared with its value before the tap, not
    // with a fixed number.
    const int totalGames = DataManager::Instance().TotalGamesCount();
    MatchFlow::Instance().RequestGame(Entry({{"credits", 100}}));
    ASSERT_TRUE(RequestEnded());
    // One request only: an answer that arrives but is refused is not asked for again, unlike a
    // lost one.
    EXPECT_EQ(SeenCount(), 1u);
    EXPECT_FALSE(GameData::GamingData.has_value());
    EXPECT_FALSE(GameData::SolitaireData.has_value());
    EXPECT_EQ(goGames, 0);
    EXPECT_TRUE(fees.empty());
    EXPECT_EQ(DataManager::Instance().TotalGamesCount(), totalGames);
  }
}

TEST_F(MatchRequestsTest, AnAdvertThatDoesNotPayAndAFeeThatIsNotCoveredSendNothing) {
  advert.pays = false;
  MatchFlow::Instance().RequestGame(Entry({{"ads", 1}}));
  EXPECT_EQ(advert.shown, 1);
  EXPECT_FALSE(MatchFlow::Instance().Requesting());
  MatchFlow::Instance().RequestGame(Entry({{"credits", 100000}}));
  // Gives a wrongly sent request ten frames to reach the server before the count is checked.
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_EQ(SeenCount(), 0u);
  EXPECT_FALSE(GameData::GamingData.has_value());
  // Exactly one tip across both taps, so the unpaid advert does not report a short balance.
  EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(),
                       std::string("ShowTipMsg:") + MatchFlow::kInsufficientBalance),
            1);
}

TEST_F(MatchRequestsTest, AnAcceptedRecordSendsTheSplitNoteCountsTheGameAndGoesToTheMatch) {
  ScriptSequence({Envelope(Platform::Json::Write(Record(1001)))});
  const int totalGames = DataManager::Instance().TotalGamesCount();
  MatchFlow::Instance().RequestGame(Entry({{"credits", 100}}));
  // A second tap while the first is on its way sends nothing.
  MatchFlow::Instance().RequestGame(Entry({{"credits", 100}}));
  // Waits for the fee event, which the entry routine raises over later frames, rather than for the
  // answer alone.
  ASSERT_TRUE(StepUntil([this] { return !fees.empty(); }));
  ASSERT_EQ(SeenCount(), 1u);
  const auto body = nlohmann::json::parse(Seen()[0].body);
  EXPECT_EQ(body["pkId"], 1001);
  // The note is JSON text held inside a string, so it is compared character by character: unit
  // order and spacing count.
  EXPECT_EQ(body["note"], R"({"entryFee":[{"unit":"credits","number":70},{"unit":"bonus_credits","number":30}]})");
  EXPECT_EQ(goGames, 1);
  EXPECT_EQ(fees[0], (std::vector<int>{70, 30, 0}));
  EXPECT_EQ(DataManager::Instance().TotalGamesCount(), totalGames + 1);
  ASSERT_TRUE(GameData::SolitaireData.has_value());
  EXPECT_EQ(GameData::SolitaireData->gameId, 9);
}

// A match request whose answer is lost is sent once more; the server
// answers the repeat with the same seat, and the client books the fee and
// counts the game once.
TEST_F(MatchRequestsTest, ARequestResentAfterALostAnswerBooksTheFeeOnce) {
  // The first send gets no answer at all, and the second gets the seat.
  ScriptSequence({RequestsTesting::kTransportFailure, Envelope(Platform::Json::Write(Record(1001)))});
  const int totalGames = DataManager::Instance().TotalGamesCount();
  MatchFlow::Instance().RequestGame(Entry({{"credits", 100}}));
  ASSERT_TRUE(StepUntil([this] { return !fees.empty(); }));
  // Thirty more frames after the fee is booked, so that a second booking or a third request would
  // have time to show.
  for (int i = 0; i < 30; ++i) {
    engine.Step();
    afterFrame();
  }
  ASSERT_EQ(SeenCount(), 2u);
  // The repeat must be identical, since its body is what ties it to the first request.
  EXPECT_EQ(Seen()[0].body, Seen()[1].body);
  EXPECT_EQ(fees.size(), 1u);
  EXPECT_EQ(goGames, 1);
  EXPECT_EQ(DataManager::Instance().TotalGamesCount(), totalGames + 1);
}

MSGGameResultData RaceResult(ESolitaireGameItemType kind) {
  MSGGameResultData result;
  result.playKind = kind;
  result.pkPlayerCount = 1;
  result.pkSeqId = "pk00000000000000aa";
  result.resultId = "r1";
  GameMessage::MSGGameResultPlayerData row;
  row.rank = 1;
  row.score = 1234;
  row.status = "completed";
  result.rankList = {row};
  return result;
}

TEST_F(MatchRequestsTest, RefusedSubmissionsAreResentAfterABackOffAndTheWaitingResultsOpenOnAcceptance) {
  // The one-card race opens in the race results, as the three-card one does.
  for (ESolitaireGameItemType kind : {ESolitaireGameItemType::ThreeCardDraw100Player,
                                      ESolitaireGameItemType::OneCardDraw100Player}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ClearSeen();
    // The recorder outlives the loop's rounds, so the openings of the first kind must not count
    // for the second.
    races.opened.clear();
    // The submission takes its sequence id and game id from this record; the posted bodies below
    // show both.
    GameData::SolitaireData = Record(1001);
    // The experience report of the race before may still be on its way.
    ScriptSequenceFor("/pkresult", {kRefused, kRefused, Envelope(Platform::Json::Write(RaceResult(kind)))});
    GameResultSubmitSystem& submit = GameResultSubmitSystem::Instance();
    submit.OnSubmit(1234);
    // The player leaves the table before the result is in.
    submit.OnDetailsShow();
    ASSERT_TRUE(StepUntil([this] { return !races.opened.empty(); }));
    // Two refusals and one acceptance. The second round expects 3 as well, so the count starts
    // anew with each submission.
    EXPECT_EQ(submit.Attempts(), 3);
    std::vector<RequestsTesting::StubRequest> posted;
    // Other reports may reach the server in between, so only the posts to the result path are
    // counted.
    for (const auto& seen : Seen())
      if (seen.path.ends_with("/pkresult")) posted.push_back(seen);
    ASSERT_EQ(posted.size(), 3u);
    for (const auto& seen : posted) {
      const auto body = nlohmann::json::parse(seen.body);
      EXPECT_EQ(body["score"], 1234);
      EXPECT_EQ(body["pkSeqId"], "pk00000000000000aa");
      EXPECT_EQ(body["gameId"], 9);
    }
    EXPECT_EQ(races.opened.size(), 1u);
    // The remembered request is used up by the opening, so the results do not open a second time
    // by themselves.
    EXPECT_FALSE(submit.resultCall);
    // The waiting results open within 3 frames of the accepting answer.
    Platform::Micros acceptedAt = -1;
    // There is no early exit, so the last matching line wins and one left from the earlier round
    // does not count.
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("GameResultRequest") != std::string::npos && lines[i].find("-> 0/0") != std::string::npos)
        acceptedAt = lineTimes[i];
    ASSERT_GE(acceptedAt, 0);
    // Three frames at 60 a second are about 50 ms; the extra microsecond absorbs rounding.
    EXPECT_LE(races.openedAt - acceptedAt, 3 * Platform::SecondsToMicros(1.0 / 60) + 1);
    // Asked again once accepted, the results open at once.
    submit.OnDetailsShow();
    EXPECT_EQ(races.opened.size(), 2u);
    EXPECT_FALSE(GameData::GamingData.has_value());
  }
}

TEST_F(MatchRequestsTest, TheTutorialSubmitsNothing) {
  OstrelConfig::NoviceGuide = true;
  GameResultSubmitSystem::Instance().OnSubmit(500);
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_EQ(SeenCount(), 0u);
  // Switched off again, so that the second half rests on the missing record alone.
  OstrelConfig::NoviceGuide = false;
  GameData::SolitaireData.reset();
  GameResultSubmitSystem::Instance().OnSubmit(500);
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_EQ(SeenCount(), 0u);
}

}  // namespace
}  // namespace Hall
