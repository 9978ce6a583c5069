/*
 * Checks how the screen's pixel size becomes the UI root's design size, and how panels and the
 * root canvas follow it. A parameterized suite starts the UI once for each screen row, then
 * compares the manager's static figures and two kinds of panel with that row. The other tests
 * cover the tablet ratio by itself, the canvas scaler, the objects found under the root and the
 * marker of a testing build.
 */
#include <gtest/gtest.h>

#include "framework/settings/app_configs.h"
#include "tests/framework/ui/panel_fixture.h"

namespace ClientFramework::Testing {
namespace {

using Platform::Vector2;

struct ScreenCase {
  const char* name;
  Vector2 pixels;
  bool tablet;
  int height;  // the root's height in design units (the width is always 1242)
};

class ScreenRulesTest : public PanelTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // Replaces the base SetUp instead of extending it, so the UI starts at the row's pixel size.
  void SetUp() override { Start(GetParam().pixels); }
};

// The height follows from fitting the width to 1242: 1536x2048 gives 2048 * 1242 / 1536 = 1656,
// and a HeightScaler of 1656 / 2208 = 0.75. Halving is integer division, so 2069 gives 1034.
TEST_P(ScreenRulesTest, TheRootSizeDecidesTabletAndHeights) {
  const ScreenCase& c = GetParam();
  EXPECT_EQ(UIManager::IsIPad, c.tablet);
  EXPECT_EQ(UIManager::Height, c.height);
  EXPECT_EQ(UIManager::HeightHalf, c.height / 2);
  EXPECT_FLOAT_EQ(UIManager::HeightScaler, static_cast<float>(c.height) / 2208.0f);
}

TEST_P(ScreenRulesTest, AdaptivePanelsKeepThePhoneDesignSizeOnATablet) {
  const ScreenCase& c = GetParam();
  auto* adaptive = manager->ShowUI<DialogPanel>(UIType::UIFirstPage);
  auto* stretched = manager->ShowUI<PagePanel>(UIType::UIProfile);
  ASSERT_TRUE(adaptive && stretched);
  const Vector2 root = manager->UIRootRectTrans->transform().size();
  EXPECT_EQ(stretched->RectTrans()->size(), root);
  EXPECT_EQ(stretched->RectTrans()->sizeDelta(), (Vector2{0, 0}));
  // On the 1656-high tablet root the adaptive panel is still 2208 high, so it reaches 276 units
  // past the root at the top and at the bottom.
  EXPECT_EQ(adaptive->RectTrans()->size(), c.tablet ? Vector2(1242, 2208) : root);
  // Centred either way.
  EXPECT_EQ(adaptive->RectTrans()->ScreenRect().center(), stretched->RectTrans()->ScreenRect().center());
}

// The last two rows stand on either side of the limit: 1242 / 2070 is exactly 0.6, 1242 / 2069 is
// about 0.6003.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenRulesTest,
                         ::testing::Values(ScreenCase{"Phone9x16", {1242, 2208}, false, 2208},
                                           ScreenCase{"HalfSizeWindow", {621, 1104}, false, 2208},
                                           ScreenCase{"Tablet4x3", {1536, 2048}, true, 1656},
                                           ScreenCase{"ExactlyPointSix", {1242, 2070}, false, 2070},
                                           ScreenCase{"JustOverPointSix", {1242, 2069}, true, 2069}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TabletRule, IsAStrictRatioAboveZeroPointSix) {
  EXPECT_TRUE(UIManager::IsTabletScreen({1536, 2048}));   // 0.75
  EXPECT_FALSE(UIManager::IsTabletScreen({1242, 2208}));  // 0.5625
  EXPECT_FALSE(UIManager::IsTabletScreen({600, 1000}));   // 0.6
  // A floating-point 600 / 0 is infinity, which would pass as a ratio above 0.6, so a zero height
  // has to give false.
  EXPECT_FALSE(UIManager::IsTabletScreen({600, 0}));
}

TEST_F(PanelTest, TheRootScalerChangesOnlyWhenTheFactorDiffers) {
  Platform::CanvasScaler* scaler = manager->RootCanvasScaler.Get();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
  // 0 fits the canvas to the width and 1 to the height; a value between them, such as 0.25 below,
  // mixes the two.
  manager->SetCanvasScalerMatchHeight();
  EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
  manager->SetCanvasScalerValue(0.25f);
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0.25f);
  manager->SetCanvasScalerMatchWidth();
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

TEST_F(PanelTest, TheRootsPartsAreFound) {
  EXPECT_TRUE(manager->UICamera);
  EXPECT_TRUE(manager->uiRootViewRectTrans);
  ASSERT_TRUE(manager->splashImageGo);
  manager->SetSplashImageActive(false);
  EXPECT_FALSE(manager->splashImageGo->activeSelf());
  manager->SetSplashImageActive(true);
  EXPECT_TRUE(manager->splashImageGo->activeSelf());
  for (UILayer layer : kUILayers) {
    ASSERT_NE(manager->GetParentFromLayer(layer), nullptr);
    EXPECT_EQ(manager->GetParentFromLayer(layer)->name(), UILayerName(layer));
  }
}

TEST_F(PanelTest, AnInternalTestingBuildMarksTheScreenWithItsServerSet) {
  EXPECT_FALSE(manager->UIRootRectTrans->Find("InternalTesting")->activeSelf());
  for (EUrlMode mode : {EUrlMode::Local, EUrlMode::Test, EUrlMode::Product}) {
    Stop();
    AppConfigs::Set(true, mode, AppSettings{}, Secrets{});
    Start({1242, 2208});
    // The settings are shared by the process and Start has already used them, so they go back
    // before an assertion can leave the test early.
    AppConfigs::Set(false, EUrlMode::Local, AppSettings{}, Secrets{});
    Platform::SceneObject* marker = manager->UIRootRectTrans->Find("InternalTesting");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->Find("Local")->activeSelf(), mode == EUrlMode::Local);
    EXPECT_EQ(marker->Find("Test")->activeSelf(), mode == EUrlMode::Test);
    EXPECT_EQ(marker->Find("Product")->activeSelf(), mode == EUrlMode::Product);
  }
}

}  // namespace
}  // namespace ClientFramework::Testing
