/*
 * Runs the shared record system against queued requests and stores what it sends and raises. SetUp
 * connects the requests, the hooks and the listeners; Start then signs in and answers the first
 * fetch. After that, time moves through Frame alone, so a test decides both when a poll falls due
 * and when its answer arrives. The record system, the user data, the preferences and the events
 * outlive a test, so SetUp resets them and TearDown disconnects them before the fixture is
 * destroyed.
 */
#pragma once
// Records on the virtual clock: scripted server answers (each request waits
// until the test answers it), the signed-in player, preferences in memory
// and the events the records raise.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/records/game_record_data_list_system.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "platform/core/time.h"

namespace Hall::Testing {

using GameMessage::MSGGameRecordData;
using GameMessage::MSGGameRecordsDataList;
using GameMessage::MSGGameResultData;
using GameMessage::MSGUnit;

// SetUp signs this uid in, which makes rows with kOther someone else's.
inline constexpr int kSelf = 42;
inline constexpr int kOther = 7;

inline std::string SeqId(int n) {
  // Two letters, sixteen hex digits and the closing zero make 19. SeqId(10) is
  // "pk000000000000000a".
  char text[19];
  std::snprintf(text, sizeof text, "pk%016x", n);
  return text;
}

// The number sets id, age and score together, so a higher n is a newer record: Record(3,
// "completed") was created at 3000 with score 300 and result "1". An open record has an empty
// result, as its rank is not known yet.
inline MSGGameRecordData Record(int n, const char* status, int uid = kSelf, std::vector<MSGUnit> rewards = {}) {
  MSGGameRecordData record;
  record.pkSeqId = SeqId(n);
  record.pkId = 1001;
  record.createTime = 1'000 * n;
  record.status = status;
  record.uid = uid;
  record.pkScore = 100 * n;
  record.pkResult = std::string(status) == "processing" ? "" : "1";
  record.rewards = std::move(rewards);
  return record;
}

// A two-seat ranking with the player at `rank`.
inline MSGGameResultData Ranking(int n, bool completed, int rank = 1, std::vector<MSGUnit> prize = {}) {
  MSGGameResultData result;
  // Id and creation time follow the same formulas as Record(n), so a ranking and a record with the
  // same n describe one match.
  result.pkSeqId = SeqId(n);
  result.pkId = 1001;
  result.pkPlayerCount = 2;
  result.createTime = 1'000 * n;
  // Rows are in rank order. With rank 2, the first row is kOther's with score 999 and the second
  // the player's with 998. A rank outside 1 and 2 would leave the player without a row.
  for (int r = 1; r <= 2; ++r) {
    GameMessage::MSGGameResultPlayerData row;
    row.uid = r == rank ? kSelf : kOther;
    row.rank = r;
    row.score = 1000 - r;
    row.status = completed ? "completed" : "processing";
    if (r == rank) row.rewards = prize;
    result.rankList.push_back(row);
  }
  return result;
}

// Stands in for the server. Each call is put on a queue with its callback, and an Answer method
// completes the oldest one. Tests can therefore look at a request while it is still pending, or
// refuse it.
class ScriptedRecordRequests final : public IRecordRequests {
 public:
  struct Report {
    std::string seqId;
    std::string orderId;
    int creditsT, creditsF, diamond, exp;
    bool showLoading;
    std::function<void(bool)> call;
  };
  struct RankingAsk {
    std::int32_t score;
    std::string seqId;
    Answer<MSGGameResultData> call;
  };
  std::deque<Answer<MSGGameRecordsDataList>> fetches;
  // Not shortened when a fetch is answered, so back() is the latest one sent.
  std::vector<bool> fetchIsInit;
  std::deque<Report> reports;
  // Keeps answered reports as well, unlike the queue above.
  std::vector<Report> sentReports;
  std::deque<RankingAsk> rankings;
  int orderIds = 0;

  void GetGameRecords(bool isInit, Answer<MSGGameRecordsDataList> call) override {
    fetchIsInit.push_back(isInit);
    fetches.push_back(std::move(call));
  }
  void GetRanking(std::int32_t score, std::int32_t, const std::string& pkSeqId,
                  Answer<MSGGameResultData> call) override {
    rankings.push_back({score, pkSeqId, std::move(call)});
  }
  std::string ReportRoundReward(const std::string& pkSeqId, const std::string& orderId, int creditsT, int creditsF,
                                int diamond, int exp, bool showLoading, std::function<void(bool)> call) override {
    // An empty order id asks for a new one, starting with "order-1". A given id is used unchanged,
    // which is how a resend stays the same order, and the id is returned so that the caller can
    // keep it.
    const std::string used = orderId.empty() ? "order-" + std::to_string(++orderIds) : orderId;
    Report report{pkSeqId, used, creditsT, creditsF, diamond, exp, showLoading, std::move(call)};
    // Copied before the move below empties the report.
    sentReports.push_back(report);
    reports.push_back(std::move(report));
    return used;
  }
  std::deque<Answer<GameMessage::MSGHundredRaceClaimData>> claims;
  void ClaimRace(const std::string&, Answer<GameMessage::MSGHundredRaceClaimData> call) override {
    claims.push_back(std::move(call));
  }
  void AnswerClaim(std::optional<GameMessage::MSGHundredRaceClaimData> claim) {
    ASSERT_FALSE(claims.empty());
    // The request leaves the queue before its callback runs, because a callback may send the next
    // request at once. The other Answer methods keep the same order.
    auto call = std::move(claims.front());
    claims.pop_front();
    call(claim.has_value(), claim ? &*claim : nullptr);
  }

  // No value means a refusal: the callback gets false and a null pointer. Otherwise the pointer
  // refers to this parameter and is valid during the call alone.
  void AnswerFetch(std::optional<MSGGameRecordsDataList> lists) {
    ASSERT_FALSE(fetches.empty());
    auto call = std::move(fetches.front());
    fetches.pop_front();
    call(lists.has_value(), lists ? &*lists : nullptr);
  }
  void AnswerReport(bool success) {
    ASSERT_FALSE(reports.empty());
    auto call = std::move(reports.front().call);
    reports.pop_front();
    call(success);
  }
  void AnswerRanking(std::optional<MSGGameResultData> result) {
    ASSERT_FALSE(rankings.empty());
    auto call = std::move(rankings.front().call);
    rankings.pop_front();
    call(result.has_value(), result ? &*result : nullptr);
  }
};

class RecordsFixture : public ::testing::Test {
 protected:
  using GameEventType = ClientFramework::GameEventType;
  using UniEvent = ClientFramework::UniEvent;

  void SetUp() override {
    Platform::Time::Reset();
    // Switched to memory first, so that DeleteAll does not reach preferences stored on the device.
    Platform::PlayerPrefs::UseMemoryOnly();
    Platform::PlayerPrefs::DeleteAll();
    GameMessage::MSGUserData self;
    self.uid = kSelf;
    UserInfo::Instance().UpdateUserData(self);
    UserInfo::Instance().SetUserAssets({});
    GameZone::GameState = GameScene::Hall;
    hooks.showLoading = [this] { ++loadingShown; };
    hooks.closeLoading = [this] { ++loadingClosed; };
    hooks.showTip = [this](const std::string& text) { tips.push_back(text); };
    hooks.showResult = [this](const MSGGameResultData& result) { shown.push_back(result); };
    hooks.showCongratulations = [this](int t, int f, int d, int e, int count) {
      congratulations.push_back({t, f, d, e, count});
    };
    hooks.flyRewards = [this](int credits, int diamond) { flights.emplace_back(credits, diamond); };
    // Ids other than the one a test has set get 0, meaning no kept score.
    hooks.keptScore = [this](const std::string& id) { return id == keptScoreId ? keptScore : 0; };
    hooks.clearKeptScore = [this](const std::string& id) { cleared.push_back(id); };
    // Hands over a pointer to a member of this fixture, which TearDown has to take back.
    system().Use(&requests, hooks);
    // A fixed draw pins the retries' waits.
    system().backoff() = Platform::Backoff([] { return std::uint64_t{1} << 62; });
    system().collectBackoff() = Platform::Backoff([] { return std::uint64_t{1} << 62; });
    Listen<>(GameEventType::HallResultsRedraw, [this] { ++redraws; });
    Listen<>(GameEventType::UpdateGameRecords, [this] { ++updates; });
    Listen<std::string>(GameEventType::HallResultsHideRedPoint, [this](const std::string& id) { seen.push_back(id); });
    Listen<int, int, int>(GameEventType::PublicityGameRewards,
                          [this](int t, int f, int d) { publicity.push_back({t, f, d}); });
    Listen<std::string, int>(GameEventType::HallResultsUpdateRank,
                             [this](const std::string& id, int rank) { ranks.emplace_back(id, rank); });
  }
  void TearDown() override {
    // The system outlives the fixture and would be left pointing at destroyed requests. The
    // listeners capture this too, so the events are shut down next.
    system().Use(nullptr);
    UniEvent::Shutdown();
    Platform::Time::Reset();
    GameZone::GameState = GameScene::Login;
  }

  static GameRecordDataListSystem& system() { return GameRecordDataListSystem::Instance(); }

  // Signs in with these lists answered to the first fetch.
  void Start(const MSGGameRecordsDataList& lists) {
    // Init sends the fetch that the next line answers, so the order can't change.
    system().Init([this] { ++loginCalls; });
    requests.AnswerFetch(lists);
  }
  void Frame() {
    // The clock moves before the routines run, so they see the time of the new frame.
    Platform::Time::BeginFrame(Platform::VirtualClock::FrameMicros(60));
    routines.Update();
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Part frames are cut off: 0.6 seconds gives 36 frames.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60)); }

  // The argument types are spelled out by the caller, because they can't be deduced from a lambda.
  // They should be those the event is raised with.
  template <typename... A, typename F>
  void Listen(ClientFramework::EventId id, F listener) {
    ASSERT_TRUE(UniEvent::AddListener<A...>(id, ClientFramework::Callback<A...>(this, std::move(listener))).ok());
  }
  static std::vector<std::string> IdsOf(const std::vector<MSGGameRecordData>& list) {
    std::vector<std::string> ids;
    for (const auto& record : list) ids.emplace_back(GameMessage::TextOf(record.pkSeqId));
    return ids;
  }

  Platform::ScopedLogCapture log;
  ClientFramework::RoutineUtils routines;
  ScriptedRecordRequests requests;
  RecordHallHooks hooks;
  int loginCalls = 0, redraws = 0, updates = 0, loadingShown = 0, loadingClosed = 0;
  std::vector<std::string> tips, seen, cleared;
  std::vector<MSGGameResultData> shown;
  std::vector<std::array<int, 5>> congratulations;
  std::vector<std::pair<int, int>> flights;
  std::vector<std::array<int, 3>> publicity;
  std::vector<std::pair<std::string, int>> ranks;
  // Set together with keptScore by a test that needs a kept score.
  std::string keptScoreId;
  int keptScore = 0;
};

}  // namespace Hall::Testing
