/*
 * Pins the numeric ids of the event enums and the log names looked up from them. The first test
 * goes from enumerator to integer and compares with literals, so renumbering a checked row fails
 * even though the code still compiles. The second goes from integer to name and to the combined
 * log text.
 */
#include "framework/event_ids.h"

#include <gtest/gtest.h>

namespace ClientFramework {
namespace {

// The explicit cast is needed for a scoped enum, which does not convert to int by itself.
template <typename E>
constexpr int Id(E row) {
  return static_cast<int>(row);
}

// Rows whose ids other modules and stored logs rely on, one table each.
TEST(EventIdsTest, ListedRowsHaveTheirIds) {
  EXPECT_EQ(Id(AotEventType::Start), 1000);
  EXPECT_EQ(kAotSelfExerciseFirstId, 1001);
  EXPECT_EQ(kAotSelfExerciseLastId, 1069);

  EXPECT_EQ(Id(PatchEventType::Start), 2000);
  EXPECT_EQ(Id(PatchEventType::UpdatePatchingProgress), 2003);
  EXPECT_EQ(Id(PatchEventType::DestoryPackage), 2008);

  struct Row {
    GameEventType row;
    int id;
  };
  for (Row r : {Row{GameEventType::Start, 3000}, Row{GameEventType::DEFAULT, 3001}, Row{GameEventType::LoginIn, 3002},
                Row{GameEventType::UpdateUserRounds, 3014}, Row{GameEventType::GamePause, 3022},
                Row{GameEventType::BackHallFromGame, 3027}, Row{GameEventType::GameMatchUIReady, 3030},
                Row{GameEventType::OstrelGameResultSubmit, 3034}, Row{GameEventType::GameResultDetailsShow, 3037},
                Row{GameEventType::UserDataUpdate, 3039}, Row{GameEventType::OnApplicationPause, 3052},
                Row{GameEventType::OnApplicationFocus, 3053}, Row{GameEventType::HallViewScroll, 3074},
                Row{GameEventType::TempleClickOpenBox, 3088}, Row{GameEventType::UserCardsDataUpdate, 3128},
                Row{GameEventType::DatePicker, 3130}, Row{GameEventType::SolitaireThemeEntryRedPoint, 3136},
                Row{GameEventType::RequestClubDetail, 3138}}) {
    EXPECT_EQ(Id(r.row), r.id);
  }

  EXPECT_EQ(Id(BouncingBallGameEventType::Start), 4000);
  EXPECT_EQ(Id(BouncingBallGameEventType::ClickDropBall), 4007);
  EXPECT_EQ(Id(BouncingBallGameEventType::ToolAppearUI), 4028);
  EXPECT_EQ(Id(BouncingBallGameEventType::ToolAppearUITimeEnd), 4030);
}

TEST(EventIdsTest, NamesForLogs) {
  EXPECT_EQ(EventIdName(3053), "OnApplicationFocus");
  EXPECT_EQ(EventIdName(2007), "PackageLoaded");
  EXPECT_EQ(EventIdName(4030), "ToolAppearUITimeEnd");
  // The number tells blocks apart where the name cannot: 1000, 2000, 3000 and 4000 all belong to a
  // row called Start.
  EXPECT_EQ(EventIdName(1000), "Start");
  // The gaps of the hall table and ids outside every block have no name.
  for (int unlisted : {1001, 2009, 3031, 3033, 3035, 3036, 3129, 3139, 4031, -1}) {
    // An unlisted id gives an empty name, not an error. That includes 1001, which is
    // kAotSelfExerciseFirstId but has no name.
    EXPECT_EQ(EventIdName(unlisted), "") << unlisted;
  }
  EXPECT_EQ(DescribeEventId(3002), "3002 (LoginIn)");
  // Without a name the parentheses go too, so 3129 is printed bare.
  EXPECT_EQ(DescribeEventId(3129), "3129");
}

}  // namespace
}  // namespace ClientFramework
