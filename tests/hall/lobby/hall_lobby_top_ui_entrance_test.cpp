// The entrance row: the layout picked by the number of icons that exist,
// held to 4...8, and the icons placed into its slots in list order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/hallscene/hall_services.h"
#include "hall/lobby/hall_lobby_top_ui_entrance.h"
#include "platform/core/engine.h"

namespace Hall {
namespace {

using Platform::SceneObject;

// Drives the entrance row through its sort event on a small scene built by hand. The fixture puts
// one layout per allowed size under Top and installs ListedEntrances as the activity service,
// whose icon list each case replaces. A row built on Top answers the event by moving the icons
// into the slots of one layout, and the test reads the outcome from each icon's parent and
// transform.
class ListedEntrances final : public IGameActivities {
 public:
  std::vector<SceneObject*> GetAllEntrance() override { return icons; }
  std::vector<SceneObject*> icons;
};

class HallLobbyTopUIEntranceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    top = &SceneObject::Create("Top");
    // Creates Content4 with slots 0 to 3 up to Content8 with slots 0 to 7; PathOf and the expected
    // paths rely on these names.
    for (int count = HallLobbyTopUIEntrance::MIN; count <= HallLobbyTopUIEntrance::MAX; ++count) {
      SceneObject& layout = SceneObject::Create("Content" + std::to_string(count), top);
      for (int slot = 0; slot < count; ++slot) SceneObject::Create(std::to_string(slot), &layout);
    }
    elsewhere = &SceneObject::Create("Elsewhere");
    GameActivities::Install(&activities);
  }
  // The installed service is a member of this fixture, so it is taken out before the fixture is
  // destroyed and the pointer would dangle.
  void TearDown() override { GameActivities::Install(nullptr); }

  // `count` icons, every third one missing when `withGaps`.
  std::vector<SceneObject*> Icons(int count, bool withGaps) {
    std::vector<SceneObject*> icons;
    for (int i = 0; i < count; ++i) {
      SceneObject& icon = SceneObject::Create("Icon" + std::to_string(i), elsewhere);
      // Scale and rotation start away from their neutral values so the test can tell that placing
      // an icon resets them.
      icon.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
      icon.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
      icons.push_back(&icon);
      // The null is added after every third icon and does not replace it: a count of 4 gives five
      // elements, four of them real.
      if (withGaps && i % 3 == 2) icons.push_back(nullptr);
    }
    return icons;
  }
  std::string PathOf(const SceneObject* icon) const {
    const SceneObject* slot = icon->parent();
    if (slot == elsewhere) return "elsewhere";
    return slot->parent()->name() + "/" + slot->name();
  }

  std::unique_ptr<Platform::Engine> engine;
  SceneObject* top = nullptr;
  SceneObject* elsewhere = nullptr;
  ListedEntrances activities;
};

TEST_F(HallLobbyTopUIEntranceTest, TheIconCountPicksTheLayoutAndTheIconsFillItsSlotsInOrder) {
  // Counts 0 and 3 are raised to the four-slot layout; 9 is held to eight slots, so the ninth icon
  // must stay where it was.
  const struct {
    int icons;
    int layout;
  } cases[] = {{0, 4}, {3, 4}, {4, 4}, {8, 8}, {9, 8}};
  for (const auto& c : cases) {
    for (bool withGaps : {false, true}) {
      SCOPED_TRACE(std::to_string(c.icons) + (withGaps ? " with missing icons" : ""));
      HallLobbyTopUIEntrance row(*top);
      const std::vector<SceneObject*> icons = Icons(c.icons, withGaps);
      // The list has to be set before the event runs, because the row's handler works from what
      // the service returns at that moment.
      activities.icons = icons;
      ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::GameActivityEntranceSort);
      int placed = 0;
      for (SceneObject* icon : icons) {
        // Nulls do not advance `placed`, so a gap in the list must not leave an empty slot.
        if (icon == nullptr) continue;
        if (placed < c.layout) {
          EXPECT_EQ(PathOf(icon), "Content" + std::to_string(c.layout) + "/" + std::to_string(placed));
          EXPECT_EQ(icon->transform().localScale().x, 1.0f);
          EXPECT_EQ(icon->transform().localEulerAngles().z, 0.0f);
          EXPECT_EQ(icon->transform().localPosition().x, 0.0f);
        } else {
          EXPECT_EQ(PathOf(icon), "elsewhere");
        }
        ++placed;
      }
    }
  }
}

TEST_F(HallLobbyTopUIEntranceTest, TheLayoutIsHeldBetweenFourAndEight) {
  for (int valid : {-1, 0, 3, 4, 5, 8, 9, 100}) {
    EXPECT_EQ(HallLobbyTopUIEntrance::SlotsFor(valid), std::max(4, std::min(8, valid))) << valid;
  }
}

}  // namespace
}  // namespace Hall
