/*
 * Plays the demo layout's animator frame by frame and checks on which frame its events,
 * completions and callbacks arrive, and what it leaves on the objects it moves. The fixture builds
 * the layout once per test, and the tests then drive the animator by trigger or by clip name and
 * advance time with Frames. Frames have a fixed length, which is why exact frame numbers can be
 * expected.
 */
#include "platform/ui/animator.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_file.h"
#include "tests/platform/ui/ui_engine_fixture.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

// The order of setting up matters: the base fixture comes first, then the assets that the layout
// refers to, then the layout itself. The three object pointers lead into the instantiated tree and
// are not owned here.
class AnimatorTest : public UiEngineTest {
 protected:
  void SetUp() override {
    UiEngineTest::SetUp();
    ASSERT_TRUE(assets.LoadFolder(Testing::DemoDir()).ok());
    auto file = LayoutFile::LoadFile(Testing::DemoDir() + "/demo.layout.json", assets);
    ASSERT_TRUE(file) << file.error();
    layout = *file;
    root = *layout->Instantiate();
    animator = root->GetComponent<Animator>();
    body = root->Find("Body");
    Frames(1);
  }

  UiAssets assets;
  LayoutFilePtr layout;
  SceneObject* root = nullptr;
  SceneObject* body = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipAndFiresEventsAndCompletionOnTheirFrames) {
  std::vector<std::pair<std::string, std::int64_t>> seen;
  animator->onEvent().AddListener([&](const std::string& name) { seen.emplace_back(name, Time::frameCount()); });
  animator->onClipComplete().AddListener(
      [&](const std::string& name) { seen.emplace_back("done " + name, Time::frameCount()); });
  // Taken before the trigger is set, so the expected frames count from the moment the clip starts.
  const std::int64_t start = Time::frameCount();
  ASSERT_TRUE(animator->SetTrigger("Appear"));
  EXPECT_EQ(animator->currentClip(), "Appear");
  // The first keys show at once.
  EXPECT_EQ(body->transform().localScale().x, 0.0f);
  EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.0f);
  Frames(6);
  EXPECT_GT(body->transform().localScale().x, 0.0f);
  // This makes 36 frames in all, ten more than the clip needs, so an event or completion fired a
  // second time would show up in the list.
  Frames(30);
  // 0.2 s is frame 12 (200,004 us); 0.42 s is frame 26 (433,342 us; frame 25 is 416,675).
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::int64_t>>{{"Shown", start + 12}, {"done Appear", start + 26}}));
  EXPECT_FLOAT_EQ(body->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 1.0f);
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, PlayAndQueueRunTheirCallbacksInTurn) {
  std::vector<std::pair<std::string, std::int64_t>> done;
  const std::int64_t start = Time::frameCount();
  animator->Play("Disappear", [&] { done.emplace_back("Disappear", Time::frameCount()); });
  animator->Queue("Appear", [&] { done.emplace_back("Appear", Time::frameCount()); });
  Frames(60);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0], (std::pair<std::string, std::int64_t>{"Disappear", start + 26}));
  // The queued clip starts in the frame the first completes and runs its own 0.42 s.
  EXPECT_EQ(done[1].first, "Appear");
  // The second 26 count from the completion frame itself. If the queued clip started one frame
  // later, this would be 53 frames after the start instead of 52.
  EXPECT_EQ(done[1].second, start + 26 + 26);
}

TEST_F(AnimatorTest, StoppingOrReplayingDropsTheCallbackAndLoopsNeverComplete) {
  int completions = 0;
  animator->Play("Disappear", [&] { ++completions; });
  Frames(10);
  animator->Stop();
  // Disappear needs 26 frames and was stopped after 10, so 40 more would be ample for its callback
  // to arrive if it had been kept.
  Frames(40);
  animator->Play("Appear", [&] { ++completions; });
  Frames(5);
  // Playing another clip takes the place of Appear after 5 of its 26 frames, and Appear's callback
  // goes with it.
  animator->Play("Pulse");
  Frames(600);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(animator->currentClip(), "Pulse");
  const float scale = root->Find("Body/Icon")->transform().localScale().x;
  // Where the loop stands after 600 frames does not matter, so the scale is only held to a range,
  // 1 to 1.2.
  EXPECT_GE(scale, 1.0f);
  EXPECT_LE(scale, 1.2f);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsTriggerUntilEnabledOrReset) {
  animator->SetEnabled(false);
  ASSERT_TRUE(animator->SetTrigger("Appear"));
  // Longer than the 26 frames Appear takes, so a clip running unseen while disabled would already
  // have finished and could not be current below.
  Frames(30);
  EXPECT_FALSE(animator->isPlaying());
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentClip(), "Appear");

  // Appear had just started when the animator is disabled again. Nothing playing at the end
  // therefore shows two things: the reset trigger is forgotten, and the interrupted clip does not
  // resume.
  animator->SetEnabled(false);
  animator->SetTrigger("Disappear");
  animator->ResetTrigger("Disappear");
  animator->SetEnabled(true);
  EXPECT_FALSE(animator->isPlaying());

  ScopedLogCapture capture;
  EXPECT_FALSE(animator->SetTrigger("Action"));
  EXPECT_TRUE(capture.Contains("no clip for trigger \"Action\""));
}

TEST_F(AnimatorTest, SkinsSwapTheSpritesTheyName) {
  Image* icon = root->Find("Body/Icon")->GetComponent<Image>();
  EXPECT_EQ(icon->sprite()->name, "icon_0");
  EXPECT_TRUE(animator->SetSkin("blue"));
  EXPECT_EQ(icon->sprite()->name, "icon_1");
  EXPECT_EQ(animator->skin(), "blue");
  ScopedLogCapture capture;
  // A name that is not in the clip set is refused and leaves the skin in use as it was.
  EXPECT_FALSE(animator->SetSkin("purple"));
  EXPECT_EQ(animator->skin(), "blue");
}

}  // namespace
}  // namespace Platform
