// What the player touches is what the player sees: at every sampled pixel
// the event system's front-most hit is the object whose colour is drawn
// there, through overlaps, nesting, masks and the canvas scale.

#include <gtest/gtest.h>

#include <map>

#include "platform/core/event_system.h"
#include "platform/ui/rect_mask.h"
#include "tests/platform/sdl/display_fixture.h"

namespace Platform::Testing {
namespace {

using HitTestAgreementTest = DisplayTest;

TEST_F(HitTestAgreementTest, TheHitObjectIsTheOneDrawnUnderThePointer) {
  const Color background(0.25f, 0.25f, 0.25f);
  Box("Background", 0, 0, 1242, 2208, background).SetRaycastTarget(false);
  std::map<const SceneObject*, Color> colours;
  auto add = [&](const std::string& name, float x, float y, float w, float h, Color c, SceneObject* parent = nullptr) {
    Image& image = Box(name, x, y, w, h, c, parent);
    colours[&image.sceneObject()] = c;
    return &image.sceneObject();
  };
  add("A", 100, 100, 500, 400, Color(1, 0, 0));
  SceneObject* b = add("B", 401, 301, 500, 400, Color(0, 1, 0));  // on top of A, odd edges: half pixels
  add("C", 50, 50, 100, 100, Color(1, 0, 1), b);                  // a child draws over its parent
  SceneObject& viewport = Place("Viewport", 100, 900, 600, 400);
  viewport.AddComponent<RectMask2D>();
  SceneObject* d = add("D", 300, 200, 600, 400, Color(0, 0, 1), &viewport);  // sticks out of the mask
  add("E", 250, 150, 200, 200, Color(1, 1, 0), d);
  add("Hidden", 800, 1500, 200, 200, Color(0, 1, 1))->SetActive(false);

  const RgbaImage frame = Frame();
  int checked = 0, hits = 0;
  for (int y = 1; y < frame.height; y += 5) {
    for (int x = 1; x < frame.width; x += 5) {
      const SceneObject* hit = engine->eventSystem().Raycast({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const Rgba8 wanted = ToRgba8(hit != nullptr ? colours.at(hit) : background);
      // Half-pixel edges are drawn blended or rounded; judge them by their neighbours instead.
      const bool onEdge = !Near(frame.At(x, y), frame.At(x - 1, y), 2) || !Near(frame.At(x, y), frame.At(x, y - 1), 2);
      if (onEdge) continue;
      ++checked;
      if (hit != nullptr) ++hits;
      EXPECT_PIXEL(frame, x, y, wanted) << " hit " << (hit != nullptr ? hit->name() : "nothing");
    }
  }
  EXPECT_GT(checked, 20000);
  EXPECT_GT(hits, 2000);
}

}  // namespace
}  // namespace Platform::Testing
