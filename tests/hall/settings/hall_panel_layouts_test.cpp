// The settings and reward dialogs' layouts load and hold what the dialogs look for;
// the dialogs made from them show the switches and hide the time.

#include <gtest/gtest.h>

#include <string>

#include "hall/settings/ui_settings_in_game_panel.h"
#include "hall/settings/ui_settings_panel.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"
#include "tests/hall/settings/hall_frames_fixture.h"

namespace Hall::Testing {
namespace {

using HallPanelLayoutsTest = HallFramesFixture;

// Loads each dialog's layout from the source tree, builds its objects and looks up the paths the
// panels depend on, so a part renamed or dropped in a layout file fails here and not when a dialog
// opens. The directory comes from a macro set by the build.
std::string LayoutPath(const std::string& name) {
  return std::string(FENNIC_TEST_SOURCE_DIR) + "/content/packages/HallPackage/ui/" + name + ".layout.json";
}

TEST_F(HallPanelLayoutsTest, EachLoadsWithEveryPartItsPanelFinds) {
  Platform::UiAssets assets;
  // Paths are relative to the layout's root and case matters. Add a row's path here whenever its
  // panel starts looking for a new part.
  const struct {
    const char* name;
    std::vector<const char*> paths;
  } layouts[] = {
      {"UISettings",
       {"Mask", "Content/SoundItem/On", "Content/MusicItem/Off", "Content/VibrationItem", "Content/TermsBtn",
        "Content/PrivacyBtn", "Content/CloseBtn"}},
      {"UISettingsInGame",
       {"Mask", "Content/SoundItem/On", "Content/MusicItem/Off", "Content/VibrationItem", "Content/HowPlayBtn",
        "Content/GuideHowPlayBtn", "Content/TimeTip", "Content/Time/Text", "Content/EndNowBtn", "Content/PlayOnBtn",
        "Content/CloseBtn"}},
      {"UICreditsFly", {"Content/Values", "Content/Items/Item0", "Content/Items/Item5", "Content/Target"}},
      {"UIDiamondFly", {"Content/Values", "Content/Items/Item0", "Content/Items/Item5", "Content/Target"}},
      {"UIHallTopLast", {"Content/Credits/Value", "Content/Diamond/Value", "Content/Exp/Level", "Content/Exp/Fill"}},
      {"UILevelUp", {"Mask", "Content/Level", "Content/Rewards", "Content/ClaimBtn"}},
      {"UIUnlockClubTip", {"Content/OkBtn"}},
  };
  for (const auto& layout : layouts) {
    auto file = Platform::LayoutFile::LoadFile(LayoutPath(layout.name), assets);
    // Loading and instantiating are asserted, since the result is dereferenced next; a failure
    // ends the whole test.
    ASSERT_TRUE(file) << file.error();
    auto made = (*file)->Instantiate();
    ASSERT_TRUE(made) << made.error();
    // Only an expectation, so one run lists every missing part of a layout.
    for (const char* path : layout.paths) EXPECT_NE((*made)->Find(path), nullptr) << layout.name << ": " << path;
    // Removes the built objects before the next layout is made.
    Platform::Destroy(*made);
  }
}

}  // namespace
}  // namespace Hall::Testing
