/*
 * Checks how anchors, pivot, size, rotation and scale combine into the rectangles and positions
 * read from a scene object's transform. Each test builds a small tree in the engine's scene, sets
 * values through transform() and compares what the getters derive from them. Screen rectangles are
 * in window pixels with y down from the top, world rectangles have y up from the bottom, and sizes
 * are in design units. The last test covers the state shared between reads: it compares a tree
 * read before a change with a tree built and read afterwards.
 */
#include "platform/core/rect_transform.h"

#include <functional>
#include <vector>

#include "engine_fixture.h"

namespace Platform {
namespace {

// A 621 x 1104 window showing the 1242 x 2208 design at half scale.
class RectTransformTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base SetUp stays first, because the next lines already use engine.
    EngineTest::SetUp();
    engine->scene().SetScreenSize({621, 1104});
    engine->scene().SetRootScale(0.5f);
  }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Compares raw components, so equivalent angles do not match: 315 fails where -45 is expected.
void ExpectVector(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRect) {
  SceneObject& centred = SceneObject::Create("Centred");  // anchors and pivot 0.5, 100 x 100
  // The window centre is (310.5, 552), and half scale turns 100 x 100 into 50 x 50 pixels, so the
  // corner lies 25 pixels left of and above the centre.
  ExpectRect(centred.transform().ScreenRect(), {310.5f - 25, 552 - 25, 50, 50});

  SceneObject& panel = SceneObject::Create("Panel");
  panel.transform().SetAnchorMin({0, 0});
  panel.transform().SetAnchorMax({1, 1});
  // With the anchors stretched over the parent, the size delta is added to the parent's size, so
  // zero means exactly as large as the parent.
  panel.transform().SetSizeDelta({0, 0});
  ExpectRect(panel.transform().ScreenRect(), {0, 0, 621, 1104});
  EXPECT_EQ(panel.transform().size(), (Vector2{1242, 2208}));

  SceneObject& corner = SceneObject::Create("Corner", &panel);  // 10, 20 design units from the top left
  // Anchor and pivot y run upwards, so (0, 1) is the top left and the negative y below moves the
  // object down.
  corner.transform().SetAnchorMin({0, 1});
  corner.transform().SetAnchorMax({0, 1});
  corner.transform().SetPivot({0, 1});
  corner.transform().SetAnchoredPosition({10, -20});
  corner.transform().SetSizeDelta({100, 50});
  ExpectRect(corner.transform().ScreenRect(), {5, 10, 50, 25});
  // The same rectangle measured from the bottom: its lower edge lies 10 + 25 pixels under the top,
  // at 1104 - 35 = 1069.
  ExpectRect(corner.transform().WorldRect(), {5, 1104 - 10 - 25, 50, 25});
}

TEST_F(RectTransformTest, RotationAndScaleApplyAboutThePivot) {
  SceneObject& card = SceneObject::Create("Card");
  card.transform().SetSizeDelta({100, 50});
  card.transform().SetLocalEulerAngles({0, 0, 90});
  // A quarter turn swaps the 50 x 25 pixel extents, while the centre stays put because the pivot
  // is in the middle.
  ExpectRect(card.transform().ScreenRect(), {310.5f - 12.5f, 552 - 25, 25, 50});
  card.transform().SetLocalEulerAngles({0, 90, 0});  // edge-on half way through a flip
  EXPECT_NEAR(card.transform().ScreenRect().width, 0.0f, 1e-3f);
  // The rotation is undone first so that the next rectangle shows the scale alone: 100 x 50 units,
  // doubled, then halved by the root scale.
  card.transform().SetLocalEulerAngles({0, 0, 0});
  card.transform().SetLocalScale({2, 2, 1});
  ExpectRect(card.transform().ScreenRect(), {310.5f - 50, 552 - 25, 100, 50});
}

TEST_F(RectTransformTest, PositionsRoundTripThroughParents) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.transform().SetAnchoredPosition({100, 40});
  parent.transform().SetLocalScale({2, 2, 1});
  parent.transform().SetLocalEulerAngles({0, 0, 30});
  SceneObject& child = SceneObject::Create("Child", &parent);
  // A world position has to be taken back through the parent's 30 degree turn and double scale
  // before it can be stored, and reading it applies them again.
  child.transform().SetPosition({200, 300, 0});
  ExpectVector(child.transform().position(), {200, 300, 0});
  child.transform().SetLocalPosition({5, 6, 1});
  ExpectVector(child.transform().localPosition(), {5, 6, 1});
  EXPECT_EQ(child.transform().anchoredPosition(), (Vector2{5, 6}));  // centred anchors in a centred parent
}

TEST_F(RectTransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
  SceneObject& from = SceneObject::Create("From");
  from.transform().SetAnchoredPosition({-200, 100});
  SceneObject& to = SceneObject::Create("To");
  to.transform().SetAnchoredPosition({300, -50});
  to.transform().SetLocalScale({2, 2, 1});
  to.transform().SetLocalEulerAngles({0, 0, 45});
  SceneObject& card = SceneObject::Create("Card", &from);
  card.transform().SetAnchoredPosition({10, 10});
  // Both values must be read before the move, as they are what it has to preserve.
  const Rect before = card.transform().ScreenRect();
  const Vector3 world = card.transform().position();

  card.SetParent(&to);
  ExpectVector(card.transform().position(), world);
  // The new parent doubles and turns by 45 degrees, so the card keeps its look only with half the
  // scale and the opposite turn.
  ExpectVector(card.transform().localScale(), {0.5f, 0.5f, 1});
  ExpectVector(card.transform().localEulerAngles(), {0, 0, -45});
  ExpectRect(card.transform().ScreenRect(), before);

  const Vector2 local = card.transform().anchoredPosition();
  // With false the local values stay as they are and the world placement changes: the card keeps
  // scale 0.5 under a parent of scale 1.
  card.SetParent(&from, false);
  EXPECT_EQ(card.transform().anchoredPosition(), local);
  ExpectVector(card.transform().localScale(), {0.5f, 0.5f, 1});
  EXPECT_EQ(card.parent(), &from);
}

// A placement read once is cached; every change above it must show in the
// next read, exactly as a tree that never cached anything reads.
TEST_F(RectTransformTest, ACachedPlacementFollowsEveryChangeAbove) {
  struct Tree {
    SceneObject* outer;
    SceneObject* inner;
    SceneObject* leaf;
  };
  // Both lower levels take part of their size from above. With outer at 100 x 100, inner is 80 x
  // 90 and leaf is half of that plus its own 100 x 100, so 140 x 145. Setting outer to 300 x 180
  // must make leaf 240 x 185.
  const auto build = [](const char* name) {
    SceneObject& outer = SceneObject::Create(name);
    outer.transform().SetAnchoredPosition({40, -30});
    SceneObject& inner = SceneObject::Create("Inner", &outer);
    inner.transform().SetAnchorMin({0, 0});
    inner.transform().SetAnchorMax({1, 1});
    inner.transform().SetSizeDelta({-20, -10});
    SceneObject& leaf = SceneObject::Create("Leaf", &inner);
    leaf.transform().SetAnchorMin({0.25f, 0});
    leaf.transform().SetAnchorMax({0.75f, 0.5f});
    leaf.transform().SetAnchoredPosition({3, 4});
    return Tree{&outer, &inner, &leaf};
  };
  SceneObject& elsewhere = SceneObject::Create("Elsewhere");
  elsewhere.transform().SetAnchoredPosition({-100, 200});
  elsewhere.transform().SetLocalScale({1.5f, 1.5f, 1});
  Scene& scene = engine->scene();
  // The changes touch outer, inner or the scene but not leaf itself, so a stale leaf shows up as a
  // mismatch. Each one runs twice per round, and the scene changes set fixed values, so repeating
  // them does no harm.
  const std::vector<std::function<void(const Tree&)>> changes = {
      [](const Tree& t) { t.outer->transform().SetAnchoredPosition({-70, 15}); },
      [](const Tree& t) { t.outer->transform().SetSizeDelta({300, 180}); },
      [](const Tree& t) { t.outer->transform().SetPivot({0, 1}); },
      [](const Tree& t) { t.outer->transform().SetAnchorMin({0.1f, 0.2f}); },
      [](const Tree& t) { t.outer->transform().SetAnchorMax({0.9f, 0.6f}); },
      [](const Tree& t) { t.outer->transform().SetLocalScale({2, 0.5f, 1}); },
      [](const Tree& t) { t.outer->transform().SetLocalEulerAngles({0, 0, 30}); },
      [](const Tree& t) { t.outer->transform().SetLocalZ(7); },
      [](const Tree& t) { t.outer->transform().SetLocalPosition({12, 34, 5}); },
      [](const Tree& t) { t.outer->transform().SetPosition({250, 400, 0}); },
      [&elsewhere](const Tree& t) { t.outer->transform().CopyValuesFrom(elsewhere.transform()); },
      [&elsewhere](const Tree& t) { t.inner->SetParent(&elsewhere, false); },
      [&scene](const Tree&) { scene.SetScreenSize({800, 600}); },
      [&scene](const Tree&) { scene.SetRootScale(0.75f); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    // The last two changes alter the scene itself, so each round starts again from the fixture's
    // values.
    scene.SetScreenSize({621, 1104});
    scene.SetRootScale(0.5f);
    const Tree cached = build("Cached");
    (void)cached.leaf->transform().ScreenRect();
    changes[i](cached);
    // Built only after the change, and not read until its own change is applied, so it has no
    // earlier placement to fall back on.
    const Tree fresh = build("Fresh");
    changes[i](fresh);
    ExpectRect(cached.leaf->transform().ScreenRect(), fresh.leaf->transform().ScreenRect());
    ExpectVector(cached.leaf->transform().position(), fresh.leaf->transform().position());
    EXPECT_EQ(cached.leaf->transform().size(), fresh.leaf->transform().size());
  }
}

}  // namespace
}  // namespace Platform
