/*
 * Checks a dialog's pop-in frame by frame on the 60 fps virtual clock, comparing mask alpha and
 * body scale with the easing curves at the same progress. The dialog binds its animation to two
 * layout parts on creation, starts it on every show and closes through it. Tests must store the
 * shown dialog in the fixture before calling the reading helpers.
 */
#include "framework/ui/ui_pop_visible_animation.h"

#include <gtest/gtest.h>

#include "platform/core/ease.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "tests/framework/ui/panel_fixture.h"

namespace ClientFramework::Testing {
namespace {

// A dialog that pops in on every show.
class PoppingDialog final : public BasePanel {
 public:
  PoppingDialog() { uiCfg = UIConfig{kTestPackage, "TestDialog", UILayer::PopLayer, true}; }
  UIPopVisibleAnimation visibleAnimation;
  int closes = 0;

  void CloseSelf() {
    // Closes by id through the singleton, so the dialog must have been shown under this same id.
    visibleAnimation.CloseAnimation([] { UIManager::Instance()->Close(UIType::UIGameEndNow); });
  }

 protected:
  void OnCreate() override {
    visibleAnimation.UIInit(GetChild<Platform::Image>("Mask"), GetChildGo("Body"));
  }
  void OnShow() override { visibleAnimation.ShowAnimation(); }
  void OnClose() override { ++closes; }
};

class PopAnimationTest : public PanelTest {
 protected:
  float MaskAlpha() const { return dialog->GetChild<Platform::Image>("Mask")->color().a; }
  float BodyScale() const { return dialog->GetChild("Body")->localScale().x; }

  // Where the pop-in stands `frames` frames after the show, on the 60 fps virtual clock.
  static float Progress(int frames) {
    // Uses the clock's own frame length, so any rounding in it enters the expected value too. Six
    // frames are about 0.1 s of 0.2 s, a progress of 0.5; later frames are capped at 1.
    const double elapsed = static_cast<double>(frames * Platform::VirtualClock::FrameMicros(60)) / 1e6;
    return static_cast<float>(std::min(elapsed / UIPopVisibleAnimation::Seconds, 1.0));
  }

  PoppingDialog* dialog = nullptr;
};

TEST_F(PopAnimationTest, MaskFadesInAndBodyOvershootsOnItsFrames) {
  Frames(1);
  dialog = manager->ShowUI<PoppingDialog>(UIType::UIGameEndNow);
  ASSERT_NE(dialog, nullptr);
  const Platform::Color start = dialog->GetChild<Platform::Image>("Mask")->color();
  EXPECT_EQ(start, (Platform::Color{0, 0, 0, 0}));
  EXPECT_EQ(BodyScale(), 0.0f);

  bool overshot = false;
  for (int frame = 1; frame <= 12; ++frame) {
    Frames(1);
    const float t = Progress(frame);
    EXPECT_NEAR(MaskAlpha(), 0.8f * Platform::Evaluate(Platform::Ease::OutQuad, t), 1e-4f) << "frame " << frame;
    EXPECT_NEAR(BodyScale(), Platform::Evaluate(Platform::Ease::OutBack, t), 1e-4f) << "frame " << frame;
    // OutBack passes 1 before it settles, which the resting value alone could not show.
    overshot = overshot || BodyScale() > 1.0f;
  }
  // 0.2 s is 12 frames at 60 fps: done, at rest, having overshot on the way.
  EXPECT_TRUE(overshot);
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
  const Platform::Color end = dialog->GetChild<Platform::Image>("Mask")->color();
  EXPECT_EQ(end.r + end.g + end.b, 0.0f);
}

TEST_F(PopAnimationTest, ReshowingMidwayStartsAgainAndClosingIsImmediate) {
  dialog = manager->ShowUI<PoppingDialog>(UIType::UIGameEndNow);
  ASSERT_NE(dialog, nullptr);
  // Four of twelve frames leave the animation unfinished, so the zeros after the second show come
  // from a restart.
  Frames(4);
  manager->ShowUI<PoppingDialog>(UIType::UIGameEndNow);
  EXPECT_EQ(MaskAlpha(), 0.0f);
  EXPECT_EQ(BodyScale(), 0.0f);
  Frames(12);
  EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.8f);

  dialog->CloseSelf();
  // No frame has run since CloseSelf, so the callback ran within that call. A total of 1 also
  // shows that showing the dialog again did not close it first.
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_FALSE(manager->IsShowing(UIType::UIGameEndNow));
}

}  // namespace
}  // namespace ClientFramework::Testing
