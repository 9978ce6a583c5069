/*
 * Loads the real cards tab layout from the content folder, instantiates it and checks that the
 * locked part shows, with the level text, while the unlocked part is hidden.
 */
#include "hall/profile/hall_cards_panel.h"

#include <gtest/gtest.h>

#include "hall/boot/client_scene.h"
#include "platform/core/engine.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_assets.h"

namespace Hall {
namespace {

TEST(HallCardsPanelTest, TheCardsTabShowsItsLockedContentWithTheLevel) {
  Platform::Engine engine;
  // The registry is shared by the whole process, so it is emptied before the client's behaviours
  // are registered and again at the end.
  Platform::BehaviourRegistry::Clear();
  RegisterClientBehaviours();
  Platform::UiAssets assets;
  auto layout = Platform::LayoutFile::LoadFile(
      std::string(FENNIC_TEST_SOURCE_DIR) + "/content/packages/HallPackage/ui/UIHallCards.layout.json", assets);
  ASSERT_TRUE(layout) << layout.error();
  auto made = (*layout)->Instantiate();
  ASSERT_TRUE(made) << made.error();
  // Runs one frame so that work done on a first frame is in place.
  engine.RunFrames(1);
  EXPECT_TRUE((*made)->Find("Locked")->activeSelf());
  EXPECT_FALSE((*made)->Find("Unlocked")->activeSelf());
  EXPECT_EQ((*made)->Find("Locked/Title")->GetComponent<Platform::Text>()->text(), "level 15");
  Platform::BehaviourRegistry::Clear();
}

}  // namespace
}  // namespace Hall
