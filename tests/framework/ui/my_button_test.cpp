/*
 * Exercises the press feedback and clicks of two buttons in the test dialog, one that moves when
 * pressed and one that shrinks. Pointer events go through the engine's input queue with a frame
 * after each, so the buttons react as they would to a real finger. The fixture's counters record
 * sounds and clicks, and the tests compare them with the button's transform before, during and
 * after the press.
 */
#include "framework/ui/my_button.h"

#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "tests/framework/ui/panel_fixture.h"

namespace ClientFramework::Testing {
namespace {

using Platform::InputEvent;
using Platform::SceneObject;
using Platform::Vector2;

class MyButtonTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    MyButton::SetClickSound([this] { ++sounds; });
    auto* dialog = manager->ShowUI<OtherDialogPanel>(UIType::UISettings);
    ASSERT_NE(dialog, nullptr);
    nudge = dialog->GetChild<MyButton>("Body/Nudge");
    shrink = dialog->GetChild<MyButton>("Body/Shrink");
    ASSERT_TRUE(nudge && shrink);
    nudge->onClick().AddListener([this] { ++nudgeClicks; });
    shrink->onClick().AddListener([this] { ++shrinkClicks; });
    Frames(1);
  }
  void TearDown() override {
    // The sound hook is set on the class rather than on one button, and its lambda holds this
    // fixture, so it is cleared before the fixture goes away.
    MyButton::SetClickSound(nullptr);
    PanelTest::TearDown();
  }

  void Push(InputEvent event) {
    engine->input().Push(std::move(event));
    Frames(1);
  }

  MyButton* nudge = nullptr;
  MyButton* shrink = nullptr;
  int sounds = 0;
  int nudgeClicks = 0;
  int shrinkClicks = 0;
};

TEST_F(MyButtonTest, APressNudgesTheButtonAndTheReleaseClicksAndPutsItBack) {
  EXPECT_EQ(nudge->animationType, MyAnimationType::AnchoredPosition);
  const Vector2 home = nudge->transform().anchoredPosition();
  const Vector2 at = CentreOf(nudge->sceneObject());

  Push(InputEvent::PointerDown(at));
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(nudge->isPointerDown);
  // Feedback comes with the press: one sound and the offset added to the resting position. The
  // click waits for the release.
  EXPECT_EQ(nudge->transform().anchoredPosition(), home + MyButton::Vec2Offest);
  EXPECT_EQ(nudgeClicks, 0);

  Push(InputEvent::PointerUp(at));
  EXPECT_EQ(nudge->transform().anchoredPosition(), home);
  EXPECT_FALSE(nudge->isPointerDown);
  EXPECT_EQ(nudgeClicks, 1);
}

TEST_F(MyButtonTest, AScaleButtonShrinksOverItsTimeAndSnapsBackWhenThePointerLeaves) {
  EXPECT_EQ(shrink->animationType, MyAnimationType::Scale);
  const Vector2 at = CentreOf(shrink->sceneObject());
  Push(InputEvent::PointerDown(at));
  EXPECT_EQ(sounds, 1);
  // The shrink starts moving on the frame after the press.
  EXPECT_FLOAT_EQ(shrink->transform().localScale().x, 1.0f);
  Frames(1);
  const float early = shrink->transform().localScale().x;
  EXPECT_LT(early, 1.0f);
  EXPECT_GT(early, MyButton::PressedScale);
  // With the single frame above this makes 12 frames of shrinking after the press frame, enough to
  // reach the final scale.
  Frames(11);
  EXPECT_FLOAT_EQ(shrink->transform().localScale().x, MyButton::PressedScale);

  // Leaving while pressed restores at once; the release elsewhere is no click.
  Push(InputEvent::PointerMove({5.0f, 5.0f}));
  EXPECT_FLOAT_EQ(shrink->transform().localScale().x, 1.0f);
  EXPECT_FALSE(shrink->isPointerDown);
  Push(InputEvent::PointerUp({5.0f, 5.0f}));
  EXPECT_EQ(shrinkClicks, 0);
  EXPECT_FLOAT_EQ(shrink->transform().localScale().x, 1.0f);
}

TEST_F(MyButtonTest, ClosingThePanelMidPressLeavesTheButtonAsItWas) {
  const Vector2 home = nudge->transform().anchoredPosition();
  Push(InputEvent::PointerDown(CentreOf(nudge->sceneObject())));
  // No release arrives before the close. The second show brings back the same instance, so the
  // nudge pointer still refers to the button that was held.
  manager->Close(UIType::UISettings);
  manager->ShowUI<OtherDialogPanel>(UIType::UISettings);
  EXPECT_EQ(nudge->transform().anchoredPosition(), home);
  EXPECT_FALSE(nudge->isPointerDown);
}

TEST_F(MyButtonTest, AButtonThatIsNotInteractableGivesNoFeedback) {
  nudge->SetInteractable(false);
  const Vector2 home = nudge->transform().anchoredPosition();
  const Vector2 at = CentreOf(nudge->sceneObject());
  Push(InputEvent::PointerDown(at));
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(nudge->transform().anchoredPosition(), home);
  Push(InputEvent::PointerUp(at));
  EXPECT_EQ(nudgeClicks, 0);
}

}  // namespace
}  // namespace ClientFramework::Testing
