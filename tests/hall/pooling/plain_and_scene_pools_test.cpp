/*
 * Checks two pools that keep idle objects by a numeric kind: one for plain C++ objects, one for
 * scene objects built from layouts. In both, an object is taken, recycled and taken again, and the
 * second take must return the same object. Both pools are shared instances, so whatever is set on
 * them lasts beyond a test unless it is undone.
 */
#include <gtest/gtest.h>

#include "hall/pooling/uni_pooling_class.h"
#include "hall/pooling/uni_pooling_scene_object.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui_assets.h"

namespace Hall {
namespace {

struct Spark : UniPoolingClassItem {
  int uses = 0;
};
struct Smoke : UniPoolingClassItem {};

TEST(UniPoolingClassTest, IdleObjectsComeBackBeforeNewOnesAreMade) {
  UniPoolingClass& pools = UniPoolingClass::Instance();
  auto first = pools.GetItem<Spark>(90);
  first->uses = 3;
  // Ownership moves into the pool on recycling, so the raw address is kept to recognise the object
  // when it comes back.
  Spark* kept = first.get();
  pools.RecycleItem(90, std::move(first));
  pools.RecycleItem(90, nullptr);  // nothing
  EXPECT_EQ(pools.IdleCount(90), 1u);
  auto again = pools.GetItem<Spark>(90);
  EXPECT_EQ(again.get(), kept);
  // The pool does not reset a reused object; whoever takes it has to clear old state.
  EXPECT_EQ(again->uses, 3);
  EXPECT_EQ(pools.IdleCount(90), 0u);
  // A kind asked for with another class gets a new object of that class.
  pools.RecycleItem(91, std::make_unique<Smoke>());
  EXPECT_NE(pools.GetItem<Spark>(91), nullptr);
}

TEST(UniPoolingSceneObjectTest, ObjectsWaitHiddenUnderTheirKindsHolderAndAreReused) {
  Platform::Engine engine;
  Platform::UiAssets assets;
  UniPoolingSceneObject& pools = UniPoolingSceneObject::Instance();
  int loads = 0;
  // Counts the loads and fails for every location but Bomb, which gives the last part of the test
  // its missing asset.
  pools.SetLayoutSource([&](const std::string& package, const std::string& location) {
    ++loads;
    if (location != "Bomb") return Platform::Result<Platform::LayoutFilePtr>::Fail(package + " has no " + location);
    return Platform::LayoutFile::Parse("Bomb.layout.json", R"({"version": 1, "root": {"name": "Bomb"}})", assets);
  });
  Platform::SceneObject& bomb = pools.GetItem(2, "Bomb", "TemplePackage");
  EXPECT_EQ(bomb.name(), "Bomb");
  pools.RecycleItem(2, &bomb);
  pools.RecycleItem(2, nullptr);
  EXPECT_EQ(pools.IdleCount(2), 1u);
  EXPECT_EQ(bomb.parent()->name(), "2");
  EXPECT_FALSE(bomb.activeInHierarchy()) << "idle objects are hidden under the inactive root";
  EXPECT_EQ(&pools.GetItem(2, "Bomb", "TemplePackage"), &bomb);
  EXPECT_EQ(loads, 1);

  Platform::ScopedLogCapture log;
  Platform::SceneObject& missing = pools.GetItem(3, "Nothing", "TemplePackage");
  // A failed load still returns a usable reference, to an object without children; the failure
  // shows only in the log.
  EXPECT_EQ(missing.childCount(), 0);
  EXPECT_TRUE(log.Contains("no asset Nothing in TemplePackage"));
  // The source captures local variables by reference and the pool outlives them, so it must be
  // removed before the test returns.
  pools.SetLayoutSource(nullptr);
}

}  // namespace
}  // namespace Hall
