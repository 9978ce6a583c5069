// The record lists: the fetch split (only the player's records), the
// refused first fetch, poll intervals, records added from accepted
// results, and collecting one or all.

#include "tests/hall/records/records_fixture.h"

namespace Hall::Testing {
namespace {

using GameMessage::TextOf;

// Wraps the three server lists in one fetch answer. Claims default to empty because few cases need
// them.
MSGGameRecordsDataList Lists(std::vector<MSGGameRecordData> open, std::vector<MSGGameRecordData> awarded,
                             std::vector<MSGGameRecordData> claims = {}) {
  MSGGameRecordsDataList lists;
  lists.notAwardedList = std::move(open);
  lists.awardedList = std::move(awarded);
  lists.claimList = std::move(claims);
  return lists;
}

// Pays 300 credits and 2 diamonds. The tests below expect the 300 in Credits_T, and the pair {300,
// 2} in the reward flight.
const std::vector<MSGUnit> kPrize = {{std::string("credits"), 300}, {std::string("diamond"), 2}};

using RecordListTest = RecordsFixture;

// Each list carries a record of kSelf and one of kOther, so the uid check is proven per list. A
// claimed record still needs an action from the player, so it lands among the current ones.
TEST_F(RecordListTest, AFetchKeepsOnlyThePlayersRecordsOfThePinnedForm) {
  // This record belongs to kSelf, so its id is the one reason left to drop it. Match ids also
  // serve as preference keys for kept rankings, which is why a path-like id must not get through.
  auto malformed = Record(9, "processing");
  malformed.pkSeqId = "../prefs";
  Start(Lists({Record(1, "processing"), Record(2, "processing", kOther), malformed},
              {Record(3, "completed"), Record(4, "completed", kOther)},
              {Record(5, "claimed"), Record(6, "claimed", kOther)}));
  // Open records come first in the order received, then those of claimList: 1, then 5.
  EXPECT_EQ(IdsOf(system().GetCurData()), (std::vector<std::string>{SeqId(1), SeqId(5)}));
  EXPECT_EQ(IdsOf(system().GetComData()), (std::vector<std::string>{SeqId(3)}));
  EXPECT_EQ(loginCalls, 1);
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(log.Contains("a record of another player in claimList is dropped"));
  EXPECT_TRUE(log.Contains("malformed match id"));
}

// Calls Init directly, not through Start, because the first fetch has to be refused here. The
// login callback must run on that refusal, and must not run a second time when a retry succeeds.
TEST_F(RecordListTest, ARefusedFirstFetchLetsTheLoginOnAndRetriesOnTheBackoff) {
  system().Init([this] { ++loginCalls; });
  requests.AnswerFetch(std::nullopt);
  EXPECT_EQ(loginCalls, 1) << "the login goes on at once";
  EXPECT_TRUE(system().GetCurData().empty());
  // Each retry waits the back-off drawn at the failure before it, within
  // its cap (0.5 s, then 1 s).
  for (int failure = 0; failure < 2; ++failure) {
    // The due time is read after the failure, since the failure is what schedules it.
    const Platform::Micros due = system().backoff().NextAttemptAt();
    EXPECT_LE(due - Platform::Time::UnscaledNowMicros(), Platform::Backoff::Cap(failure));
    // Steps until the next frame would reach the due time, checking after each frame that no retry
    // has gone out early. The two frames that follow carry the clock past the due time.
    while (Platform::Time::UnscaledNowMicros() + Platform::VirtualClock::FrameMicros(60) < due) {
      Frame();
      ASSERT_TRUE(requests.fetches.empty()) << "retry " << failure << " before its wait";
    }
    RunFrames(2);
    ASSERT_EQ(requests.fetches.size(), 1u) << "retry " << failure;
    // The second retry is left unanswered, so the success below has a request to answer.
    if (failure == 0) requests.AnswerFetch(std::nullopt);
  }
  requests.AnswerFetch(Lists({Record(1, "processing")}, {}));
  EXPECT_EQ(IdsOf(system().GetCurData()), std::vector<std::string>{SeqId(1)});
  EXPECT_EQ(loginCalls, 1) << "the success never runs the login's call again";
  RunSeconds(5);
  EXPECT_TRUE(requests.fetches.empty()) << "no more retries";
  // The tick was subscribed once: the poll counter moves a second a second.
  const int before = system().nowTime();
  // One second is 60 frames. A tick subscribed again on each retry would move the counter by more
  // than one.
  RunSeconds(1);
  EXPECT_EQ(system().nowTime(), before + 1);
}

// Each case answers a fetch first, so the wait is counted from a known moment. It then checks both
// sides of the interval: in the hall, nothing after 59 seconds and one poll after 60.
TEST_F(RecordListTest, PollsFollowTheRecordPageAndAcceptedResults) {
  Start(Lists({Record(1, "processing")}, {}));
  struct Case {
    const char* what;
    bool inRecordPage;
    int interval;
  };
  const Case cases[] = {{"in the hall", false, 60}, {"on the results view", true, 10}};
  for (const Case& c : cases) {
    system().SetInRecordPage(c.inRecordPage);
    system().ReGetData(false);
    requests.AnswerFetch(Lists({Record(1, "processing")}, {}));
    RunSeconds(c.interval - 1);
    EXPECT_TRUE(requests.fetches.empty()) << c.what;
    RunSeconds(1);
    ASSERT_EQ(requests.fetches.size(), 1u) << c.what;
    // A poll must be marked as not the initial fetch.
    EXPECT_FALSE(requests.fetchIsInit.back()) << c.what;
    // Empties the queue, so the next case's answer goes to its own fetch.
    requests.AnswerFetch(Lists({Record(1, "processing")}, {}));
  }
  system().SetInRecordPage(false);
  // The result is still open, so its outcome is asked for after 3 seconds and not after the hall's
  // 60.
  system().AddRecordByGameEnd(Ranking(2, false));
  RunSeconds(2);
  EXPECT_TRUE(requests.fetches.empty());
  RunSeconds(1);
  EXPECT_EQ(requests.fetches.size(), 1u) << "three seconds after an accepted result";
  // The answer leaves completed records alone. The 120 seconds that follow are two full hall
  // intervals, so a poll still running would show.
  requests.AnswerFetch(Lists({}, {Record(1, "completed")}));
  // Nothing open: no more polls, and none outside the hall.
  RunSeconds(120);
  EXPECT_TRUE(requests.fetches.empty());
}

// The state of the player's own row decides the list. Open goes to the current records without
// payment; completed goes to the completed ones, is paid and counts as seen.
TEST_F(RecordListTest, AnAcceptedResultEntersTheListOfItsState) {
  Start(Lists({}, {}));
  // UserInfo is shared, so the payment is checked as a difference from this value.
  const int credits = UserInfo::Instance().Credits_T();
  system().AddRecordByGameEnd(Ranking(1, false));
  ASSERT_EQ(IdsOf(system().GetCurData()), std::vector<std::string>{SeqId(1)});
  EXPECT_TRUE(publicity.empty());
  system().AddRecordByGameEnd(Ranking(2, true, 1, kPrize));
  EXPECT_EQ(IdsOf(system().GetComData()), std::vector<std::string>{SeqId(2)});
  EXPECT_TRUE(system().HasSeeDetail(SeqId(2)));
  EXPECT_EQ(seen, std::vector<std::string>{SeqId(2)});
  EXPECT_EQ(UserInfo::Instance().Credits_T(), credits + 300);
  ASSERT_EQ(publicity.size(), 1u);
  // The slots are credits, bonus credits and diamonds, so kPrize puts 300 in the first and 2 in
  // the last.
  EXPECT_EQ(publicity[0][0], 300);
  EXPECT_EQ(publicity[0][2], 2);
  EXPECT_EQ(updates, 2);
  // A finished race whose prize waits for its claim stays current, unpaid.
  auto race = Ranking(5, true, 1, kPrize);
  // At rank 1 the player's row is the first. The other row stays completed, which shows that the
  // player's own status is the one that counts.
  race.rankList[0].status = "claimed";
  system().AddRecordByGameEnd(race);
  // The new record goes ahead of the older one: 5 was created at 5000, 1 at 1000.
  EXPECT_EQ(IdsOf(system().GetCurData()), (std::vector<std::string>{SeqId(5), SeqId(1)}));
  EXPECT_EQ(UserInfo::Instance().Credits_T(), credits + 300);
  EXPECT_EQ(publicity.size(), 1u);
  // A ranking without the player's row adds nothing.
  auto foreign = Ranking(3, true);
  for (auto& row : foreign.rankList) row.uid = kOther;
  system().AddRecordByGameEnd(foreign);
  // Still three: 5 and 1 current, 2 completed.
  EXPECT_EQ(system().GetCurData().size() + system().GetComData().size(), 3u);
}

// A tap reaches the system as an event and sends one report. The record moves and the rewards fly
// after a successful answer; a failure leaves the list as it was, so the same tap can be repeated.
TEST_F(RecordListTest, CollectingOneRecordMovesItOnlyWhenTheReportSucceeds) {
  Start(Lists({Record(1, "completed", kSelf, kPrize), Record(2, "completed", kSelf, kPrize)},
              {Record(3, "completed")}));
  UniEvent::Run<std::string, bool>(GameEventType::UserClickRecordItem, SeqId(1), true);
  ASSERT_EQ(requests.reports.size(), 1u);
  EXPECT_TRUE(requests.reports.front().showLoading);
  requests.AnswerReport(false);
  EXPECT_EQ(IdsOf(system().GetCurData()), (std::vector<std::string>{SeqId(1), SeqId(2)}));
  EXPECT_TRUE(flights.empty());
  UniEvent::Run<std::string, bool>(GameEventType::UserClickRecordItem, SeqId(1), true);
  requests.AnswerReport(true);
  EXPECT_EQ(IdsOf(system().GetCurData()), std::vector<std::string>{SeqId(2)});
  EXPECT_EQ(IdsOf(system().GetComData()), (std::vector<std::string>{SeqId(3), SeqId(1)})) << "newest first";
  EXPECT_EQ(flights, (std::vector<std::pair<int, int>>{{300, 2}}));
  // An id that is in no list ends in a log line.
  UniEvent::Run<std::string, bool>(GameEventType::UserClickRecordItem, SeqId(99), true);
  EXPECT_TRUE(log.Contains("can not find data: " + SeqId(99)));
}

// Reports go out one at a time, each sent when the one before succeeds. The loading screen spans
// the whole run, and the congratulations panel gets the sum at the end.
TEST_F(RecordListTest, CollectAllSumsEveryCompletedRecordAndResendsOnTheBackoff) {
  Start(Lists({}, {}));
  UniEvent::Run<>(GameEventType::CollectAllCurCompletedRewards);
  EXPECT_EQ(loadingShown, 0) << "nothing to collect";
  EXPECT_TRUE(requests.reports.empty());

  system().Use(&requests, hooks);
  // Set again after Use, in the same order as in SetUp, to keep the wait fixed.
  system().collectBackoff() = Platform::Backoff([] { return std::uint64_t{1} << 62; });
  // Record 2 is still open and must be passed over. The other three give 300 + 300 credits, 50
  // bonus credits and 2 + 2 diamonds.
  Start(Lists({Record(1, "completed", kSelf, kPrize), Record(2, "processing"),
               Record(3, "completed", kSelf, {{std::string("bonus_credits"), 50}}),
               Record(4, "completed", kSelf, kPrize)},
              {}));
  UniEvent::Run<>(GameEventType::CollectAllCurCompletedRewards);
  EXPECT_EQ(loadingShown, 1);
  ASSERT_EQ(requests.reports.size(), 1u);
  EXPECT_EQ(requests.reports.front().seqId, SeqId(4)) << "from the last record to the first";
  requests.AnswerReport(true);
  ASSERT_EQ(requests.reports.size(), 1u);
  // The order id of record 3's report, kept to compare with the resend.
  const std::string order = requests.reports.front().orderId;
  requests.AnswerReport(false);
  EXPECT_TRUE(requests.reports.empty()) << "not at once";
  EXPECT_GT(system().collectBackoff().NextAttemptAt(), Platform::Time::UnscaledNowMicros());
  // 36 frames, longer than the 0.5 s cap on the first wait.
  RunSeconds(0.6);
  ASSERT_EQ(requests.reports.size(), 1u);
  EXPECT_EQ(requests.reports.front().seqId, SeqId(3));
  EXPECT_EQ(requests.reports.front().orderId, order) << "the same report again";
  // Answers record 3's resend, then the report for record 1, which ends the run.
  requests.AnswerReport(true);
  requests.AnswerReport(true);
  EXPECT_EQ(loadingClosed, 1);
  ASSERT_EQ(congratulations.size(), 1u);
  // Credits, bonus credits, diamonds, experience and the number of records collected.
  EXPECT_EQ(congratulations[0], (std::array<int, 5>{600, 50, 4, 0, 3}));
  EXPECT_EQ(publicity.size(), 3u) << "once per record, resends included";
  EXPECT_EQ(IdsOf(system().GetCurData()), std::vector<std::string>{SeqId(2)});
  EXPECT_EQ(system().GetComData().size(), 3u);
}

}  // namespace
}  // namespace Hall::Testing
