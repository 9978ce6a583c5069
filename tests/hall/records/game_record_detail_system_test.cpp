// Kept rankings: which copies count, the kept score of a record the server
// has no score for, and pruning.

#include "tests/hall/records/records_fixture.h"

#include "platform/core/json/json_record.h"

namespace Hall::Testing {
namespace {

using RecordDetailTest = RecordsFixture;

// A kept copy may stand in for the server's answer when it is completed and the rank in the
// player's own row equals the record's pkResult. Each failing case breaks one part of that rule.
TEST_F(RecordDetailTest, OnlyACompletedCopyWithTheRecordsRankIsValid) {
  GameRecordDetailSystem detail(requests, hooks, kSelf);
  // Completed, with a rank 1 row that would match "1", but neither row is the player's.
  auto noOwnRow = Ranking(1, true);
  for (auto& row : noOwnRow.rankList) row.uid = kOther;
  struct Case {
    const char* what;
    std::string pkResult;
    MSGGameResultData result;
    bool valid;
  };
  const Case cases[] = {
      {"completed at the record's rank", "2", Ranking(1, true, 2), true},
      {"another rank", "1", Ranking(1, true, 2), false},
      {"still open", "2", Ranking(1, false, 2), false},
      {"no own row", "1", noOwnRow, false},
      {"rank not known yet", "", Ranking(1, true, 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(detail.DetailDataValid(c.pkResult, c.result), c.valid) << c.what;
}

// The first system goes out of scope before the second is built, so the second can know the copies
// through the preferences alone. The callback's flag tells a kept answer (false) from the server's
// (true).
TEST_F(RecordDetailTest, AKeptCopyAnswersAtOnceAndAStaleOneIsFetchedAgain) {
  auto record = Record(1, "completed");
  record.pkResult = "1";
  {
    GameRecordDetailSystem detail(requests, hooks, kSelf);
    detail.LocalDetailDataAdd(SeqId(1), Ranking(1, true, 1));
    detail.LocalDetailDataAdd(SeqId(2), Ranking(2, false, 1));
  }
  // A new system reads the kept copies from the device.
  GameRecordDetailSystem detail(requests, hooks, kSelf);
  EXPECT_EQ(detail.localDetailDataSeqIds(), (std::vector<std::string>{SeqId(1), SeqId(2)}));
  std::vector<bool> answers;
  detail.GetDetailData(record, [&](bool fromServer, const MSGGameResultData&) { answers.push_back(fromServer); });
  // The callback has already run when GetDetailData returns, and no request was sent.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(requests.rankings.empty());

  // The open copy is dropped and asked for; the server's answer is kept.
  auto open = Record(2, "completed");
  // Matches the rank in the kept copy, so its open state is what makes it stale.
  open.pkResult = "1";
  detail.GetDetailData(open, [&](bool fromServer, const MSGGameResultData&) { answers.push_back(fromServer); });
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey(SeqId(2)));
  ASSERT_EQ(requests.rankings.size(), 1u);
  requests.AnswerRanking(Ranking(2, true, 1));
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Platform::PlayerPrefs::HasKey(SeqId(2)));
}

// A record with score 0 takes the score kept on the device for the request. That score may be
// cleared after the server has answered; clearing it on a refusal would leave the second request
// with nothing to send.
TEST_F(RecordDetailTest, AZeroScoreAsksWithTheKeptScoreWhichGoesOnceAnswered) {
  GameRecordDetailSystem detail(requests, hooks, kSelf);
  auto record = Record(5, "processing");
  record.pkScore = 0;
  keptScoreId = SeqId(5);
  keptScore = 640;
  detail.GetDetailData(record, {});
  ASSERT_EQ(requests.rankings.size(), 1u);
  EXPECT_EQ(requests.rankings.front().score, 640);
  requests.AnswerRanking(std::nullopt);
  EXPECT_TRUE(cleared.empty()) << "kept while the server has not answered";
  EXPECT_EQ(tips, std::vector<std::string>{GameRecordDetailSystem::kRetryTip});
  detail.GetDetailData(record, {});
  // An open ranking counts as an answer too.
  requests.AnswerRanking(Ranking(5, false));
  EXPECT_EQ(cleared, std::vector<std::string>{SeqId(5)});
}

// Pruning takes the ids that are still listed and removes the other rankings along with their
// preference keys.
TEST_F(RecordDetailTest, PruningForgetsRankingsOfMatchesNoLongerListed) {
  GameRecordDetailSystem detail(requests, hooks, kSelf);
  for (int n = 1; n <= 3; ++n) detail.LocalDetailDataAdd(SeqId(n), Ranking(n, true));
  // Not of the form SeqId gives, and not listed either, so no key may remain under it.
  detail.LocalDetailDataAdd("pk../../prefs", Ranking(4, true));
  detail.UpdateVaildPKSeqIds({SeqId(2)});
  EXPECT_EQ(detail.localDetailDataSeqIds(), std::vector<std::string>{SeqId(2)});
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey(SeqId(1)));
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey(SeqId(3)));
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("pk../../prefs"));
  // The stored id list must shrink too, because the next system starts from what is stored.
  EXPECT_EQ(Platform::PlayerPrefs::GetString(GameRecordDetailSystem::kSeqIdsKey),
            Platform::Json::Write(std::vector<std::string>{SeqId(2)}));
}

}  // namespace
}  // namespace Hall::Testing
