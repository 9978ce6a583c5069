/*
 * Builds a small tree, copies it with Instantiate and checks that the copy has the same values but
 * its own objects. The three component types cover the ways a copy can go: one clones itself, one
 * is copied by the scene's cloner hook, and one has neither and is left out. The hook must be set
 * before Instantiate runs.
 */
#include <memory>
#include <string>

#include "engine_fixture.h"

namespace Platform {
namespace {

using InstantiateTest = EngineTest;

class Counter final : public Component {
 public:
  explicit Counter(int v) : value(v) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Counter>(*this); }
  int value;
};

// Does not clone itself: only the scene's cloner hook can copy it.
class Registered final : public Behaviour {
 public:
  explicit Registered(std::string tag) : tag(std::move(tag)) {}
  // Looks for a grandchild, so the flag turns true only if the tree below already exists when
  // Awake runs.
  void Awake() override { sawChildOnAwake = sceneObject().Find("Content/Msg") != nullptr; }
  std::string tag;
  bool sawChildOnAwake = false;
};

class Plain final : public Component {};

TEST_F(InstantiateTest, CopiesTheTreeWithItsValuesAndWakesItOnceBuilt) {
  SceneObject& original = SceneObject::Create("MessgeBox");
  original.transform().SetAnchoredPosition({12, 34});
  original.AddComponent<Counter>(7);
  original.AddComponent<Registered>("box").SetEnabled(false);
  original.AddComponent<Plain>();
  SceneObject& content = SceneObject::Create("Content", &original);
  SceneObject& msg = SceneObject::Create("Msg", &content);
  msg.transform().SetSizeDelta({300, 40});
  SceneObject::Create("Hidden", &content).SetActive(false);

  // The hook passes on the tag and the enabled state but not sawChildOnAwake. The copy therefore
  // starts with false, and a true value must come from its own Awake.
  engine->scene().SetComponentCloner([](const Component& component) -> std::unique_ptr<Component> {
    if (const auto* registered = dynamic_cast<const Registered*>(&component)) {
      auto copy = std::make_unique<Registered>(registered->tag);
      copy->SetEnabled(registered->enabled());
      return copy;
    }
    // Null means the hook has no copy to offer, which is how Plain drops out of the new tree.
    return nullptr;
  });
  SceneObject& holder = SceneObject::Create("Holder");
  SceneObject& copy = Instantiate(original, &holder);

  EXPECT_EQ(copy.parent(), &holder);
  EXPECT_EQ(copy.name(), "MessgeBox");
  EXPECT_EQ(copy.transform().anchoredPosition(), (Vector2{12, 34}));
  ASSERT_NE(copy.Find("Content/Msg"), nullptr);
  // The path must lead to a new child, not back to the original's.
  EXPECT_NE(copy.Find("Content/Msg"), &msg);
  EXPECT_EQ(copy.Find("Content/Msg")->transform().sizeDelta(), (Vector2{300, 40}));
  EXPECT_FALSE(copy.Find("Content/Hidden")->activeSelf());
  EXPECT_TRUE(copy.activeInHierarchy());

  ASSERT_NE(copy.GetComponent<Counter>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Counter>()->value, 7);
  EXPECT_NE(copy.GetComponent<Counter>(), original.GetComponent<Counter>());
  const Registered* registered = copy.GetComponent<Registered>();
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->tag, "box");
  EXPECT_FALSE(registered->enabled());
  // The copy is disabled, so this also shows that Awake does not depend on being enabled.
  EXPECT_TRUE(registered->sawChildOnAwake);
  EXPECT_EQ(copy.GetComponent<Plain>(), nullptr);  // no way to copy it
}

}  // namespace
}  // namespace Platform
