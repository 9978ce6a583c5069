// The pools on a headless scene: items made from the kind's template and
// reused, a second recycle of one item queued once, and a released package
// taking its kinds' pools (and only those) with it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/pooling/uni_pooling.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

using Platform::SceneObject;

// An item that counts its OnCreate calls, to tell a newly built item from a reused one, and looks
// up its text part once, when it is built.
class TitledItem final : public UniPoolingItem {
 public:
  Platform::Text* title = nullptr;
  int created = 0;

 protected:
  void OnCreate() override {
    ++created;
    // The title stays null when the template has no such child, so the tests check it before
    // reading its text.
    if (SceneObject* child = GetGo()->Find("Title")) title = child->GetComponent<Platform::Text>();
  }
};

class UniPoolingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    pool = std::make_unique<UniPooling>();
    pool->OnCreate();
    row = &SceneObject::Create("Row");
    SceneObject::Create("Title", row).AddComponent<Platform::Text>().SetText("template");
    list = &SceneObject::Create("List");
  }
  // The pool is taken down while the engine still exists, since its items are objects in the
  // engine's scene.
  void TearDown() override {
    pool->OnDestroy();
    pool.reset();
    engine.reset();
    ClientFramework::UniEvent::Shutdown();
  }

  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<UniPooling> pool;
  SceneObject* row = nullptr;
  SceneObject* list = nullptr;
};

// Follows one item from the template to the screen, back to the pool and out again. The pool holds
// the kind's template, so the caller names only the kind when it takes an item.
TEST_F(UniPoolingTest, ItemsComeFromTheTemplateAndAreReusedAfterRecycling) {
  constexpr EPoolingType kind = EPoolingType::HallResult_RecordItem;
  pool->CreatePooling(kind, "HallPackage", row);
  auto first = pool->GetItem<TitledItem>(kind);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->title, nullptr) << "OnCreate found the part";
  EXPECT_EQ(first->title->text(), "template");
  first->SetParent(list);
  first->SetLocalPosition(0.0f, 294.0f);
  EXPECT_TRUE(first->GetGo()->activeInHierarchy()) << "placed out of the hidden root";

  pool->RecycleItem(kind, first);
  // Queued twice, the same item could be handed to two users at once.
  pool->RecycleItem(kind, first);
  EXPECT_EQ(pool->GetSpawner(kind).IdleCount(), 1u) << "a second recycle queues the item once";
  EXPECT_FALSE(first->GetGo()->activeInHierarchy()) << "idle items wait under the inactive root";

  auto again = pool->GetItem<TitledItem>(kind);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->created, 1) << "an idle item is handed out unchanged";
  // The only idle item is already out again, so a new one must be built.
  auto second = pool->GetItem<TitledItem>(kind);
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->GetSpawner(kind).IdleCount(), 0u);
}

// Both kinds use the same template and differ in their package, so only the package name can
// decide which pool goes. One item is idle and one is on screen, because the two fare differently.
TEST_F(UniPoolingTest, ReleasingAPackageDestroysOnlyItsKindsPools) {
  constexpr EPoolingType rows = EPoolingType::HallResult_RecordItem;
  constexpr EPoolingType tiles = EPoolingType::HallLobby_GameItemClassic;
  pool->CreatePooling(rows, "HallPackage", row);
  pool->CreatePooling(tiles, "OstrelPackage", row);
  auto idle = pool->GetItem<TitledItem>(rows);
  auto shown = pool->GetItem<TitledItem>(rows);
  // Moved out of the pool's holder, which is why it survives when the holder is destroyed.
  shown->SetParent(list);
  pool->RecycleItem(rows, idle);

  ClientFramework::UniEvent::Run<std::string>(ClientFramework::PatchEventType::DestoryPackage, "HallPackage");
  // The checks come a frame later, so they do not require the objects to vanish during the event
  // itself.
  engine->Step();
  EXPECT_FALSE(pool->HasPooling(rows));
  EXPECT_TRUE(pool->HasPooling(tiles));
  // The item handle outlives its scene object and then returns null, so code that keeps items
  // across a package release has to test for it.
  EXPECT_EQ(idle->GetGo(), nullptr) << "idle items went with the holder";
  EXPECT_NE(shown->GetGo(), nullptr) << "an item on screen stays where it is";

  // Made again from a fresh template, the kind builds new items.
  SceneObject& fresh = SceneObject::Create("RowV2");
  SceneObject::Create("Title", &fresh).AddComponent<Platform::Text>().SetText("fresh");
  pool->CreatePooling(rows, "HallPackage", &fresh);
  auto rebuilt = pool->GetItem<TitledItem>(rows);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->title->text(), "fresh");
}

// A missing template is no error when the pool is created: the kind exists, its spawner can be
// asked for, and taking an item gives null. A caller may pass that null straight back, since
// recycling it queues nothing.
TEST_F(UniPoolingTest, AKindWithoutTemplateHandsOutNothing) {
  pool->CreatePooling(EPoolingType::DateItem, "HallPackage", nullptr);
  EXPECT_EQ(pool->GetItem<TitledItem>(EPoolingType::DateItem), nullptr);
  pool->RecycleItem(EPoolingType::DateItem, nullptr);
  EXPECT_EQ(pool->GetSpawner(EPoolingType::DateItem).IdleCount(), 0u);
}

}  // namespace
}  // namespace Hall
