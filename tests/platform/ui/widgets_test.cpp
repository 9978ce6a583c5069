/*
 * Drives single widgets through their setters and checks the state they derive: sizes, effective
 * alpha, shown text, fired events and the root scale. The objects are built in code on the
 * fixture's fresh engine, and most results are read straight after the call, without running a
 * frame. Values that come from a product, a limit or a measurement are chosen so that a wrong rule
 * would give a different number.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_assets.h"
#include "tests/platform/ui/ui_engine_fixture.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

using WidgetsTest = UiEngineTest;

TEST_F(WidgetsTest, ImageNativeSizeOverrideAndFill) {
  UiAssets assets;
  ASSERT_TRUE(assets.LoadFolder(Testing::DemoDir()).ok());
  SceneObject& object = SceneObject::Create("Icon");
  // Stretched anchors make the size depend on the parent. They show whether SetNativeSize did
  // anything, because it pulls the maximum anchor back to the minimum when there is a sprite.
  object.transform().SetAnchorMin({0, 0});
  object.transform().SetAnchorMax({1, 1});
  auto& image = object.AddComponent<Image>();
  image.SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(object.transform().anchorMax(), (Vector2{1, 1}));

  image.SetSprite(assets.FindSprite("demo/button"));
  image.SetNativeSize();
  EXPECT_EQ(object.transform().anchorMax(), (Vector2{0, 0}));
  EXPECT_EQ(object.transform().size(), (Vector2{64, 32}));

  // The override wins for as long as it is set, and the native size follows it. Setting it to null
  // uncovers the sprite set before.
  image.SetOverrideSprite(assets.FindSprite("demo/icon_0"));
  EXPECT_EQ(image.activeSprite()->name, "icon_0");
  EXPECT_EQ(image.NativeSize(), (Vector2{32, 32}));
  image.SetOverrideSprite(nullptr);
  EXPECT_EQ(image.activeSprite()->name, "button");
  EXPECT_TRUE(image.hasBorder());

  // The amount is clamped to the range 0 to 1: 1.5 becomes 1 and -2 becomes 0.
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount(), 1.0f);
  image.SetFillAmount(-2);
  EXPECT_EQ(image.fillAmount(), 0.0f);
}

TEST_F(WidgetsTest, CanvasGroupsMultiplyAlphaAndGateInteraction) {
  SceneObject& outer = SceneObject::Create("Outer");
  SceneObject& inner = SceneObject::Create("Inner", &outer);
  SceneObject& leaf = SceneObject::Create("Leaf", &inner);
  auto& outerGroup = outer.AddComponent<CanvasGroup>();
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  auto& image = leaf.AddComponent<Image>();
  auto& button = leaf.AddComponent<Button>();
  int clicks = 0;
  button.onClick().AddListener([&] { ++clicks; });

  outerGroup.SetAlpha(0.5f);
  innerGroup.SetAlpha(0.5f);
  image.SetAlpha(0.8f);
  // Alphas multiply up the tree: 0.5 * 0.5 * 0.8 = 0.2. Once the inner group ignores its parents,
  // the outer factor drops out: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.2f);
  innerGroup.SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.4f);
  innerGroup.SetIgnoreParentGroups(false);

  // Of the four clicks, the first and third count. The second is stopped by the outer group, the
  // third gets through because the inner group ignores its parents, and the fourth is stopped by
  // the button's own setting.
  button.Click();
  outerGroup.SetInteractable(false);
  button.Click();
  innerGroup.SetIgnoreParentGroups(true);
  button.Click();
  button.SetInteractable(false);
  button.Click();
  EXPECT_EQ(clicks, 2);

  EXPECT_FALSE(outerGroup.BlocksRaycastsBelow());
  outerGroup.SetBlocksRaycasts(false);
  EXPECT_TRUE(outerGroup.BlocksRaycastsBelow());
  // The image still reports itself as a target although the outer group has just stopped blocking
  // raycasts. Its answer follows its own enabled state, not the groups above it.
  EXPECT_TRUE(image.RaycastTarget());
  image.SetEnabled(false);
  EXPECT_FALSE(image.RaycastTarget());
}

TEST_F(WidgetsTest, TextByTermFollowsTheLanguage) {
  auto table = LanguageTable::LoadFile(Testing::DemoDir() + "/Languages.json");
  ASSERT_TRUE(table);
  // Has to happen in the test body, as the fixture's SetUp resets Localization.
  Localization::SetTable(std::make_shared<LanguageTable>(std::move(*table)));
  auto& text = SceneObject::Create("Title").AddComponent<Text>();
  text.SetTerm("Demo_Title");
  EXPECT_EQ(text.text(), "Fennic demo");
  // The term is not set again; the text has to follow the language by itself.
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(text.text(), "演示");
  text.SetText("literal");
  EXPECT_EQ(text.term(), "");
  EXPECT_EQ(text.text(), "literal");
}

TEST_F(WidgetsTest, TextMeasuresAtItsWidth) {
  SceneObject& object = SceneObject::Create("Label");
  // Room for seven characters: at font size 20 each one is measured as 11 wide.
  object.transform().SetSizeDelta({11 * 7, 50});
  auto& text = object.AddComponent<Text>();
  text.SetFontSize(20);
  text.SetText("one two three");
  EXPECT_FLOAT_EQ(text.preferredWidth(), 11 * 13);
  // "one two" is seven characters and just fits, so "three" wraps onto a second line. Two lines of
  // 24 make the height 48. The preferred width ignores wrapping: 13 characters * 11 = 143.
  EXPECT_EQ(text.Measure().lines.size(), 2u);
  EXPECT_FLOAT_EQ(text.preferredHeight(), 48);
  text.SetWrap(false);
  EXPECT_FLOAT_EQ(text.preferredHeight(), 24);
}

TEST_F(WidgetsTest, ToggleSetsWithAndWithoutFiring) {
  SceneObject& object = SceneObject::Create("Sound");
  auto& check = SceneObject::Create("Check", &object).AddComponent<Image>();
  auto& toggle = object.AddComponent<Toggle>();
  toggle.SetGraphic(&check);
  std::vector<bool> changes;
  toggle.onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
  // Attaching the graphic already brings it in line with the toggle, which starts off.
  EXPECT_FALSE(check.enabled());
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  EXPECT_TRUE(check.enabled());
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check.enabled());
  toggle.Click();
  // Setting true twice fires once, the silent change adds nothing, and the click turns the toggle
  // on again and fires the second true.
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(WidgetsTest, InputFieldFiltersMasksLimitsAndEndsEditing) {
  SceneObject& object = SceneObject::Create("Password");
  auto& shown = SceneObject::Create("Text", &object).AddComponent<Text>();
  auto& placeholder = SceneObject::Create("Placeholder", &object).AddComponent<Text>();
  auto& field = object.AddComponent<InputField>();
  field.SetTextComponent(&shown);
  field.SetPlaceholder(&placeholder);
  field.SetContentType(ContentType::Password);
  field.SetCharacterLimit(6);
  std::vector<std::string> ended;
  field.onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });

  field.AppendText("ignored");  // not focused
  EXPECT_EQ(field.text(), "");
  EXPECT_TRUE(placeholder.enabled());
  field.ActivateInputField();
  // The line break is dropped, leaving four characters, so only "wo" of "wordy" fits under the
  // limit of six. Characters are counted, not bytes: the "ä" takes two bytes in UTF-8 but shows as
  // one star.
  field.AppendText("pä\nss");
  field.AppendText("wordy");
  EXPECT_EQ(field.text(), "pässwo");
  EXPECT_EQ(shown.text(), "******");
  EXPECT_FALSE(placeholder.enabled());
  field.Backspace();
  EXPECT_EQ(field.text(), "pässw");
  field.Submit();
  // Submit has already ended the editing, so deactivating afterwards must not report the text a
  // second time.
  field.DeactivateInputField();
  EXPECT_EQ(ended, (std::vector<std::string>{"pässw"}));

  struct Case {
    ContentType type;
    const char* typed;
    const char* kept;
  };
  // A minus sign is kept only at the front and a decimal point only once: "-12-3a" gives "-123"
  // and "1.2.3" gives "1.23".
  const Case cases[] = {
      {ContentType::IntegerNumber, "-12-3a", "-123"},
      {ContentType::DecimalNumber, "1.2.3", "1.23"},
      {ContentType::Alphanumeric, "a b_c9", "abc9"},
      {ContentType::EmailAddress, "me @x.io", "me@x.io"},
      {ContentType::Pin, "12ab34", "1234"},
  };
  for (const Case& c : cases) {
    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify("");
    field.SetContentType(c.type);
    field.ActivateInputField();
    field.AppendText(c.typed);
    EXPECT_EQ(field.text(), c.kept) << c.typed;
  }
}

TEST_F(WidgetsTest, CanvasScalerMatchesWidthOrHeight) {
  struct Case {
    Vector2 screen;
    float match;
    float scale;
  };
  // The design size is 1242 by 2208, so a screen of 1242 by 1104 gives 1.0 by width and 0.5 by
  // height. Halfway between them is the geometric mean, sqrt(1.0 * 0.5) = 0.7071, not the average
  // 0.75.
  const Case cases[] = {
      {{621, 1104}, 0, 0.5f},   {{621, 1104}, 1, 0.5f},  {{1242, 1104}, 0, 1.0f},
      {{1242, 1104}, 1, 0.5f},  {{1242, 1104}, 0.5f, 0.70710678f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CanvasScaler::MatchWidthOrHeight(c.screen, CanvasScaler::kDesignSize, c.match), c.scale, 1e-5f);
  }
  scene().SetScreenSize({621, 1104});
  SceneObject& root = SceneObject::Create("UIRoot");
  auto& scaler = root.AddComponent<CanvasScaler>();
  EXPECT_FLOAT_EQ(scene().rootScale(), 0.5f);
  scene().SetScreenSize({1242, 1104});
  // The scaler picks up a new screen size when a frame runs, whereas the changes through its own
  // setters below show at once.
  Frames(1);
  EXPECT_FLOAT_EQ(scene().rootScale(), 1.0f);
  scaler.SetMatchWidthOrHeight(1);
  EXPECT_FLOAT_EQ(scene().rootScale(), 0.5f);
  // In this mode the screen size no longer matters and the factor is the scale.
  scaler.SetUiScaleMode(ScaleMode::ConstantPixelSize);
  scaler.SetScaleFactor(2);
  EXPECT_FLOAT_EQ(scene().rootScale(), 2.0f);
}

}  // namespace
}  // namespace Platform
