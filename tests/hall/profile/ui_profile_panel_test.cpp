/*
 * Drives the profile panel as a player would: picking avatars and frames, switching tabs and
 * bringing in a photo. After each step it checks the bottom button, which follows the selection on
 * the current tab. The sprite systems are shared, so the fixture swaps their loaders and puts the
 * generated ones back.
 */
#include "hall/profile/ui_profile_panel.h"

#include <gtest/gtest.h>

#include "hall/boot/game_assets.h"
#include "hall/images/avator_frame_sprites_system.h"
#include "hall/images/avator_sprites_system.h"
#include "hall/userdata/user_info.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Hall {
namespace {

class ProfileTest : public ClientFramework::Testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    contentLoader->AddPackage(GameAssets::Package_Hall(),
                              ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
    // A fresh player: no advert or credit tournaments, level 0, frame 0 worn.
    AvatorSpritesSystem::Reset([](const std::string&, auto) {});
    // The empty loaders never deliver a picture, so the panel has to work while its images are
    // still missing.
    AvatorFrameSpritesSystem::Reset([](const std::string&, auto) {});
  }
  void TearDown() override {
    AvatorSpritesSystem::Reset(GeneratedSheetLoader());
    AvatorFrameSpritesSystem::Reset(GeneratedSheetLoader());
    PanelTest::TearDown();
  }
};

TEST_F(ProfileTest, SelectionsChooseTheBottomButtonAndALockedFrameShowsItsTask) {
  UIProfilePanel* profile = UIProfilePanel::Open();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->NowIdx(), 0);
  EXPECT_EQ(profile->ButtonState(), EUIProfileBtn::None);
  EXPECT_EQ(profile->GetChildGo("Tabs/Avatars/Content")->childCount(), 30);
  EXPECT_EQ(profile->GetChildGo("Tabs/Frames/Content")->childCount(), 18);

  profile->ClickAvatar(7);
  EXPECT_EQ(profile->ButtonState(), EUIProfileBtn::Save);
  EXPECT_TRUE(profile->GetChildGo("Btns/SaveBtn")->activeSelf());
  EXPECT_FALSE(profile->GetChildGo("Btns/InUseBtn")->activeSelf());

  // Switching to the frames tab brings the button back to None, because the avatar picked on the
  // other tab does not count here.
  profile->ToggleChange(1);
  EXPECT_EQ(profile->ButtonState(), EUIProfileBtn::None);
  profile->ClickFrame(2);  // 10 advert tournaments
  EXPECT_EQ(profile->ButtonState(), EUIProfileBtn::Locked);
  EXPECT_TRUE(profile->TipShown());
  EXPECT_EQ(profile->TipText(), "Play Ad Tournaments 10 times");
  EXPECT_EQ(profile->TipProgress(), "0/10");
  EXPECT_EQ(profile->GetChildGo("Tip/Bar")->transform().sizeDelta().x, 0.0f) << "no progress: no bar";
  // At 60 frames a second, 125 frames are about 2.08 s, just past the time the tip stays up.
  Frames(125);  // two seconds
  EXPECT_FALSE(profile->TipShown());
  // Frame 1 needs level 0, so it is never locked; whether it reads in use or save depends on the
  // frame the account wears.
  profile->ClickFrame(1);  // everyone's
  EXPECT_EQ(profile->ButtonState(),
            UserInfo::Instance().UserFrameId() == 1 ? EUIProfileBtn::InUse : EUIProfileBtn::Save);

  // A photo from the library goes to the avatar tab, ready to save.
  auto photo = std::make_shared<Platform::Texture>();
  photo->width = 300;
  photo->height = 200;
  // Called while the frames tab is open, so the panel must switch back to tab 0 by itself.
  profile->UsePhoto(photo);
  EXPECT_EQ(profile->NowIdx(), 0);
  EXPECT_EQ(profile->ButtonState(), EUIProfileBtn::Save);
  // A redraw from the account record forgets the photo and the selections.
  profile->HandleUserDataUpdate();
  EXPECT_EQ(profile->ButtonState(), EUIProfileBtn::None);
}

}  // namespace
}  // namespace Hall
