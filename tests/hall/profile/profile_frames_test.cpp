/*
 * Checks the rules for avatar frames without opening a panel. FrameEntry joins a frame's task with
 * the player's progress, and the tip texts and the bottom button are then derived from that entry.
 */
#include "hall/profile/profile_frames.h"

#include <gtest/gtest.h>

namespace Hall {
namespace {

// Progress is shown uncapped: frame 3 asks for 20 tournaments and reads 25/20. Frame 2 stays
// locked at 9 of 10.
TEST(ProfileFramesTest, EachFrameShowsItsTaskAndTheProgressOnIt) {
  const GameMessage::FrameProgress progress{9, 25, 12};  // 9 advert, 25 credit tournaments, level 12
  const struct {
    int frameId;
    bool unlocked;
    const char* progressText;
    const char* taskText;
  } cases[] = {
      {1, true, "12/0", "To Level 0"},
      {2, false, "9/10", "Play Ad Tournaments 10 times"},
      {3, true, "25/20", "Play Credits Tournaments 20 times"},
      {7, true, "12/10", "To Level 10"},
      {10, false, "12/20", "To Level 20"},
      {18, false, "12/80", "To Level 80"},
  };
  for (const auto& c : cases) {
    const UIProfileFramesEntry entry = FrameEntry(c.frameId, progress);
    EXPECT_EQ(entry.unlocked, c.unlocked) << c.frameId;
    EXPECT_EQ(UIProfileTasksTipUI::ProgressText(entry), c.progressText) << c.frameId;
    EXPECT_EQ(UIProfileTasksTipUI::TaskText(entry), c.taskText) << c.frameId;
  }
  // Ids just outside the range 1 to 18 give a locked entry.
  EXPECT_FALSE(FrameEntry(19, progress).unlocked);
  EXPECT_FALSE(FrameEntry(0, progress).unlocked);
}

TEST(ProfileFramesTest, TheBottomButtonFollowsTheSelection) {
  // An index of -1 means nothing is selected.
  EXPECT_EQ(AvatarButton(-1, false), EUIProfileBtn::None);
  EXPECT_EQ(AvatarButton(7, true), EUIProfileBtn::InUse);
  EXPECT_EQ(AvatarButton(7, false), EUIProfileBtn::Save);
  const GameMessage::FrameProgress progress{9, 0, 5};
  // The second argument is the frame now worn. Frame 2 needs 10 advert tournaments and the player
  // has 9, so it is locked.
  EXPECT_EQ(FrameButton(FrameEntry(2, progress), 1), EUIProfileBtn::Locked);
  EXPECT_EQ(FrameButton(FrameEntry(4, progress), 4), EUIProfileBtn::InUse);
  EXPECT_EQ(FrameButton(FrameEntry(4, progress), 1), EUIProfileBtn::Save);
}

}  // namespace
}  // namespace Hall
