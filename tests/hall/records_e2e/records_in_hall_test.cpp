// The whole client against fennic-server: signing in loads the record list
// and lands in the hall, the hall's gifts view starts the boards from the
// server's entrance list, and the race results panel opens with a result.

#include <gtest/gtest.h>

#include "framework/ui/ui_manager.h"
#include "hall/boot/game_entry.h"
#include "framework/ui/ui_type.h"
#include "hall/leaderboard/activity_entrance_list.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/leaderboard/ui_leaderboard_game_panel.h"
#include "hall/login/first_page_opener.h"
#include "hall/records/game_record_data_list_system.h"
#include "hall/records/ui_results_details_panel_one_hundred_player.h"
#include "hall/userdata/user_info.h"
#include "platform/ui/text.h"
#include "platform/core/log.h"
#include "tests/hall/boot_fixture.h"

namespace Hall::Testing {
namespace {

// Open runs the completion inside the call, so the boot moves past the first page without input
// and without waiting for a frame.
class PassingFirstPage final : public IFirstPageOpener {
 public:
  void Open(std::function<void()> completed) override { completed(); }
};

// Adds the passing first page to the shared-server boot. The opener is handed over as a raw
// pointer to a member, so it must be uninstalled before the fixture is destroyed.
class RecordsInHallTest : public SharedServerBootFixture {
 protected:
  void SetUp() override {
    SharedServerBootFixture::SetUp();
    // Start is called from the test body, so the opener is in place before the boot can ask for
    // the first page.
    FirstPageOpener::Install(&firstPage);
  }
  void TearDown() override {
    BootFixture::TearDown();
    // Uninstalled after the base teardown, so code that runs while the client goes down still
    // finds the opener.
    FirstPageOpener::Install(nullptr);
  }
  // Polled once the boot starts, when the game manager may not exist yet; the HasInstance test
  // comes first so that Instance is not reached before then.
  static bool InHall() {
    return GameManager::HasInstance() && GameManager::Instance()->Machine().CurrentNode() == "Hall::FsmSceneHall";
  }

  PassingFirstPage firstPage;
};

TEST_F(RecordsInHallTest, TheHallGetsTheRecordsTheBoardAndTheRacePanel) {
  Platform::ScopedLogCapture log;
  Start();
  ASSERT_TRUE(FramesUntil(InHall)) << log.Joined();
  EXPECT_TRUE(log.Contains("[FennicMsg] GetGameRecords")) << log.Joined();
  EXPECT_FALSE(log.Contains("the first record fetch was refused")) << log.Joined();
  // The list is empty, so the data cannot show that the fetch happened; the two log checks above
  // do that.
  EXPECT_TRUE(GameRecordDataListSystem::Instance().GetCurData().empty());

  // The hall asked for the entrance list: the RANK board runs.
  ASSERT_TRUE(FramesUntil([] { return LeaderboardSystem::Instance().State("RANK") != ELeaderboardState::OFF; }))
      << log.Joined();
  EXPECT_EQ(LeaderboardSystem::Instance().State("RANK"), ELeaderboardState::PROCESSING);
  EXPECT_FALSE(LeaderboardSystem::Instance().GetSettlementTimeDisplay("RANK").empty());

  // A tap on the board's tile fetches the ranking and opens panel 40.
  using ClientFramework::UIManager;
  // The event carries only the board's key. The panel depends on a ranking fetched from the
  // server, so the test polls over frames instead of looking at once.
  ClientFramework::UniEvent::Run<std::string>(ClientFramework::GameEventType::LeaderboardEntranceClick, "RANK");
  ASSERT_TRUE(FramesUntil([] { return UIManager::Instance()->IsShowing(ClientFramework::UIType::UILeaderboardGamePanel); }))
      << log.Joined();
  auto* board = UIManager::Instance()->GetUI<UILeaderboardGamePanel>(ClientFramework::UIType::UILeaderboardGamePanel);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->selfIndex(), -1) << "no score this period";
  EXPECT_FALSE(board->GetChildGo("ClaimBtn")->activeSelf());
  EXPECT_FALSE(board->GetChildGo("ContinueBtn")->activeSelf()) << "the board still runs";
  board->Close();

  GameMessage::MSGGameResultData race;
  race.pkSeqId = "pk00000000000000aa";
  race.pkPlayerCount = 100;
  race.gradeRewards = {{{std::string("bonus_credits"), 500}}, {}};
  // Ranks start at 1 while positions in rankList start at 0, so the user's own row, rank 40, sits
  // at position 39. The other ids run from 100001 to 100100 without 100040.
  for (int r = 1; r <= 100; ++r) {
    GameMessage::MSGGameResultPlayerData row;
    row.uid = r == 40 ? UserInfo::Instance().UserId() : 100000 + r;
    row.rank = r;
    row.name = "Player" + std::to_string(r);
    row.status = "processing";
    race.rankList.push_back(row);
  }
  UIResultsDetailsPanelOneHundredPlayer::Open(false, false, race);
  auto* panel = UIManager::Instance()->GetUI<UIResultsDetailsPanelOneHundredPlayer>(
      ClientFramework::UIType::UIResultsDetailsPanelOneHundredPlayer);
  ASSERT_NE(panel, nullptr) << log.Joined();
  Frames(2);
  EXPECT_TRUE(panel->GetChildGo("BottomSelf")->activeSelf()) << "row 40 is not on the first page";
  EXPECT_FALSE(panel->GetChildGo("ClaimBtn")->activeSelf());
  // With position 30 at the top, the rows Row0 to Row9 hold positions 30 to 39. Row9 is therefore
  // 30 + 9 = 39, which is rank 40, and the pinned copy of the own row at the bottom is no longer
  // needed.
  panel->ScrollTo(30);
  Frames(2);
  EXPECT_FALSE(panel->GetChildGo("BottomSelf")->activeSelf()) << "its page is shown";
  EXPECT_EQ(panel->GetChild<Platform::Text>("RankPage/Row9/Name")->text(), "Player40");
  panel->Close();
}

}  // namespace
}  // namespace Hall::Testing
