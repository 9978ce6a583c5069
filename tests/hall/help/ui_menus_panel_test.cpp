#include "hall/help/ui_menus_panel.h"

#include <gtest/gtest.h>

#include "hall/boot/game_assets.h"
#include "hall/zone/game_zone.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Hall {
namespace {

using ClientFramework::UIType;

class MenusTest : public ClientFramework::Testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    contentLoader->AddPackage(GameAssets::Package_Hall(),
                              ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
    GameZone::GameState = GameScene::Hall;
  }
  void TearDown() override {
    UIMenusPanel::Slots() = {};
    GameZone::GameState = GameScene::Login;
    PanelTest::TearDown();
  }
};

TEST_F(MenusTest, HelpAndHowToPlayTakeTheMenuAwayAndTheSlotsOpenTheOtherScreens) {
  int settings = 0, howToPlay = 0, native = 0;
  UIMenusPanel::Slots() = {[&] { ++settings; }, [&] { ++howToPlay; }, [&] { ++native; }};
  UIMenusPanel* menu = UIMenusPanel::Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->GetChildGo("ContentGifts")->activeSelf());
  EXPECT_TRUE(menu->GetChildGo("ContentNoGifts")->activeSelf());
  menu->ClickSettings();
  menu->ClickNative();
  EXPECT_EQ(settings, 1);
  EXPECT_EQ(native, 1);
  EXPECT_TRUE(manager->IsShowing(UIType::UIMenus));
  menu->ClickHelp();
  EXPECT_TRUE(manager->IsShowing(UIType::UIGameHelp));
  EXPECT_FALSE(manager->IsShowing(UIType::UIMenus));
  UIMenusPanel::ShowHallAndMenu();
  EXPECT_TRUE(manager->IsShowing(UIType::UIMenus));
  menu->ClickHowPlay();
  EXPECT_EQ(howToPlay, 1);
  EXPECT_FALSE(manager->IsShowing(UIType::UIMenus));
}

TEST_F(MenusTest, TheMenuLandsBelowTheButtonThatOpenedIt) {
  UIMenusPanel* menu = UIMenusPanel::Open();
  ASSERT_NE(menu, nullptr);
  Platform::SceneObject& button = Platform::SceneObject::Create("MenuBtn", &Layer(ClientFramework::UILayer::UILayer));
  button.transform().SetSizeDelta({120, 100});
  button.transform().SetAnchoredPosition({400, 900});
  menu->SetMenusBtnTrans(button);
  const Platform::SceneObject* content = menu->GetChildGo("ContentNoGifts");
  const Platform::Rect pressed = button.transform().ScreenRect();
  const Platform::Rect shown = content->transform().ScreenRect();
  const float pixelsPerUnit = pressed.height / 100.0f;
  // The content's top (its pivot) sits 50 + 30 units below the button's centre.
  EXPECT_NEAR(shown.y, pressed.center().y + 80.0f * pixelsPerUnit, 0.5f);
}

}  // namespace
}  // namespace Hall
