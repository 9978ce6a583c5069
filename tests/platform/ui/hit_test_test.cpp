// Touches reach the widgets the player sees: through the canvas scale,
// layout groups, canvas groups and a scroll view's clipping.

#include <gtest/gtest.h>

#include "platform/core/event_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_engine_fixture.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

class HitTestTest : public UiEngineTest {
 protected:
  void SetUp() override {
    UiEngineTest::SetUp();
    ASSERT_TRUE(assets.LoadFolder(Testing::DemoDir()).ok());
    // The default window: half the design size, so the canvas scale is 0.5.
    scene().SetScreenSize({621, 1104});
    auto file = LayoutFile::LoadFile(Testing::DemoDir() + "/demo.layout.json", assets);
    ASSERT_TRUE(file) << file.error();
    layout = *file;
    root = *layout->Instantiate();
    Frames(1);  // layout groups and fitters place their children in LateUpdate
  }

  void Tap(Vector2 at) {
    engine->input().PushTap(at);
    Frames(1);
  }
  void Drag(Vector2 from, Vector2 to, int steps) {
    engine->input().Push(InputEvent::PointerDown(from));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine->input().Push(InputEvent::PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
      Frames(1);
    }
    engine->input().Push(InputEvent::PointerUp(to));
    Frames(1);
  }

  UiAssets assets;
  LayoutFilePtr layout;
  SceneObject* root = nullptr;
};

TEST_F(HitTestTest, ScreenRectanglesFollowTheCanvasScaleAndTheRowLayout) {
  EXPECT_FLOAT_EQ(scene().rootScale(), 0.5f);
  // Body 900 x 1200 centred; the row of buttons 60 above its bottom edge,
  // two 300-wide buttons 40 apart centred in the 820-wide row.
  EXPECT_EQ(root->Find("Body")->transform().ScreenRect(), (Rect{85.5f, 252, 450, 600}));
  EXPECT_EQ(root->Find("Body/Buttons/Ok")->transform().ScreenRect(), (Rect{150.5f, 752, 150, 60}));
  EXPECT_EQ(root->Find("Body/Buttons/Sound")->transform().ScreenRect(), (Rect{320.5f, 752, 150, 60}));
}

TEST_F(HitTestTest, TapsReachButtonsAndTogglesThroughTheirImages) {
  int clicks = 0;
  root->Find("Body/Buttons/Ok")->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
  auto* sound = root->Find("Body/Buttons/Sound")->GetComponent<Toggle>();
  Tap({225, 782});
  EXPECT_EQ(clicks, 1);
  Tap({395, 782});
  EXPECT_FALSE(sound->isOn());
  Tap({310, 782});  // the gap between the two
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(sound->isOn());
  // The button's text label is not a raycast target: the click goes to the button under it.
  EXPECT_EQ(engine->eventSystem().Raycast({225, 782}), root->Find("Body/Buttons/Ok"));
}

TEST_F(HitTestTest, ACanvasGroupThatDoesNotBlockLetsTouchesThrough) {
  int clicks = 0;
  root->Find("Body/Buttons/Ok")->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
  auto* group = root->GetComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  Tap({225, 782});
  EXPECT_EQ(engine->eventSystem().Raycast({225, 782}), nullptr);
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Tap({225, 782});  // hit, but not interactable
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  Tap({225, 782});
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, TheScrollViewDragsItsContentAndClipsWhatLiesOutside) {
  SceneObject* content = root->Find("Body/List/Viewport/Content");
  // Five 100-high items 10 apart: the content is 540 high in a 300-high view.
  EXPECT_FLOAT_EQ(content->transform().size().y, 540);
  const Rect view = root->Find("Body/List/Viewport")->transform().ScreenRect();
  EXPECT_EQ(view, (Rect{135.5f, 502, 350, 150}));
  // Item3 starts below the view: under the view's edge the touch hits what is behind.
  EXPECT_EQ(engine->eventSystem().Raycast({310, 660}), root->Find("Body"));

  // Drag up 60 screen pixels (120 design units) in 6 moves; without inertia
  // the content stays where the finger left it.
  root->Find("Body/List")->GetComponent<ScrollRect>()->SetInertia(false);
  Drag({310, 620}, {310, 560}, 6);
  EXPECT_NEAR(content->transform().anchoredPosition().y, 120, 0.01f);
  // A clamped view stops at its end however far it is dragged.
  Drag({310, 640}, {310, 300}, 10);
  EXPECT_NEAR(content->transform().anchoredPosition().y, 240, 0.01f);
  EXPECT_NEAR(root->Find("Body/List")->GetComponent<ScrollRect>()->normalizedPosition().y, 0.0f, 0.001f);
  EXPECT_EQ(engine->eventSystem().Raycast({310, 640}), root->Find("Body/List/Viewport/Content/Item4"));
}

TEST_F(HitTestTest, ThrownContentCoastsAndStops) {
  SceneObject* content = root->Find("Body/List/Viewport/Content");
  auto* scroll = root->Find("Body/List")->GetComponent<ScrollRect>();
  Drag({310, 640}, {310, 610}, 3);  // 10 pixels a frame: 1200 design units a second
  const float released = content->transform().anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  Frames(10);
  EXPECT_GT(content->transform().anchoredPosition().y, released);
  Frames(300);
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
  EXPECT_LE(content->transform().anchoredPosition().y, 240.01f);
}

TEST_F(HitTestTest, AFocusedInputFieldTakesTypedTextUntilATapElsewhere) {
  auto* field = root->Find("Body/Name")->GetComponent<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });
  engine->input().Push(InputEvent::Text("ignored"));
  Frames(1);
  EXPECT_EQ(field->text(), "");
  Tap({310, 702});  // Name: 350 x 50 pixels centred at (310.5, 702)
  ASSERT_TRUE(field->isFocused());
  engine->input().Push(InputEvent::Text("Fennic player one"));
  engine->input().Push(InputEvent::KeyDown(KeyCode::Backspace));
  Frames(1);
  EXPECT_EQ(field->text(), "Fennic play");  // cut at 12 characters, then one removed
  EXPECT_EQ(root->Find("Body/Name/Text")->GetComponent<Text>()->text(), field->text());
  Tap({20, 20});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Fennic play"}));
}

}  // namespace
}  // namespace Platform
