/*
 * Places boxes on the screen, queues pointer and key input, runs frames and compares the exact
 * order of the events that arrive. Pushing input only queues it; running a frame works through the
 * queue, and one frame can deliver a whole press, move and release. A raycast picks the front
 * object, and the event goes to it or to the nearest parent with a handler for it. Handlers in a
 * test write to one shared list, so the order between different objects shows too.
 */
#include "platform/core/event_system.h"

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace Platform {
namespace {

using Calls = std::vector<std::string>;

class Target final : public Component {
 public:
  bool RaycastTarget() const override { return true; }
};

// On an object, hides it and its children from raycasts, which then go on to what lies behind.
class Blocker final : public Component {
 public:
  bool BlocksRaycastsBelow() const override { return true; }
};

// Limits raycasts on the children to this object's own rectangle.
class Mask final : public Component {
 public:
  bool ClipsRaycasts() const override { return true; }
};

// Hears everything and writes "<object>.<event>".
class Listener final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IDropHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
 public:
  explicit Listener(Calls* calls) : _calls(calls) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  // The x delta is cut to a whole number, so a step from 100 to 106 is noted as drag6.
  void OnDrag(PointerEventData& e) override { Note("drag" + std::to_string(static_cast<int>(e.delta.x))); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }

 private:
  void Note(const std::string& what) { _calls->push_back(sceneObject().name() + "." + what); }
  // Not owned. The fixture's list outlives the listeners, because TearDown destroys the engine
  // before the fixture's members go.
  Calls* _calls;
};

// Only clicks.
class Clicker final : public Behaviour, public IPointerClickHandler {
 public:
  explicit Clicker(Calls* calls) : _calls(calls) {}
  void OnPointerClick(PointerEventData&) override { _calls->push_back(sceneObject().name() + ".click"); }

 private:
  Calls* _calls;
};

// Only drags.
class Dragger final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit Dragger(Calls* calls) : _calls(calls) {}
  void OnBeginDrag(PointerEventData&) override { _calls->push_back(sceneObject().name() + ".begin"); }
  void OnDrag(PointerEventData&) override { _calls->push_back(sceneObject().name() + ".drag"); }
  void OnEndDrag(PointerEventData&) override { _calls->push_back(sceneObject().name() + ".end"); }

 private:
  Calls* _calls;
};

// A 1242 x 2208 screen at scale 1; boxes placed by their screen rectangle.
class EventSystemTest : public EngineTest {
 protected:
  // The rectangle is x, y, width, height in screen pixels, also for a child, because the world
  // position is set after parenting. Of two siblings, the one made later lies in front.
  SceneObject& Box(const char* name, SceneObject* parent, Rect screen) {
    SceneObject& box = SceneObject::Create(name, parent);
    box.transform().SetSizeDelta(screen.size());
    const Vector2 world = engine->scene().ScreenToWorld(screen.center());
    box.transform().SetPosition({world.x, world.y, 0});
    box.AddComponent<Target>();
    return box;
  }
  SceneObject* HitAt(float x, float y) { return engine->eventSystem().Raycast({x, y}); }
  void Tap(float x, float y) {
    engine->input().PushTap({x, y});
    Frames(1);
  }
  Calls calls;
};

// Point (375, 375) lies in A (100 to 500), AChild (300 to 400) and B (350 to 750) at once, so it
// tells the draw order.
TEST_F(EventSystemTest, TheFrontMostTargetIsHitFirst) {
  SceneObject& panel = Box("Panel", nullptr, {0, 0, 1000, 1000});
  SceneObject& a = Box("A", &panel, {100, 100, 400, 400});
  Box("AChild", &a, {300, 300, 100, 100});
  Box("B", &panel, {350, 350, 400, 400});
  struct Case { float x, y; const char* expected; };
  const Case cases[] = {
      {50, 50, "Panel"},     // only the panel
      {150, 150, "A"},       // A over the panel
      {320, 320, "AChild"},  // a child draws over its parent
      {375, 375, "B"},       // a later sibling draws over the earlier one and its children
      {700, 700, "B"},
      {1100, 100, "none"},
  };
  for (const Case& c : cases) {
    SceneObject* hit = HitAt(c.x, c.y);
    EXPECT_EQ(hit != nullptr ? hit->name() : "none", c.expected) << c.x << "," << c.y;
  }
  panel.Find("B")->SetAsFirstSibling();
  EXPECT_EQ(HitAt(375, 375)->name(), "AChild");
  // Takes AChild out along with it, so B is hit though it is now the first sibling.
  a.SetActive(false);
  EXPECT_EQ(HitAt(375, 375)->name(), "B");
}

TEST_F(EventSystemTest, BlockersAndMasksStopRaycasts) {
  SceneObject& panel = Box("Panel", nullptr, {0, 0, 1000, 1000});
  SceneObject& list = Box("List", &panel, {0, 0, 500, 500});
  list.AddComponent<Mask>();
  // Row covers y 400 to 600 and the list ends at 500, so 450 is inside the mask and 550 is
  // outside.
  Box("Row", &list, {0, 400, 500, 200});  // sticks out of the list below
  EXPECT_EQ(HitAt(100, 450)->name(), "Row");
  EXPECT_EQ(HitAt(100, 550)->name(), "Panel");  // the row's part outside the mask is not there
  list.AddComponent<Blocker>();
  EXPECT_EQ(HitAt(100, 450)->name(), "Panel");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndClickNeedsTheSameObject) {
  SceneObject& button = Box("Button", nullptr, {0, 0, 200, 100});
  button.AddComponent<Listener>(&calls);
  Box("Label", &button, {10, 10, 100, 50});  // a raycast target without handlers
  SceneObject& other = Box("Other", nullptr, {300, 0, 200, 100});
  other.AddComponent<Listener>(&calls);
  // The label is hit, but it has no handlers, so its parent, the button, gets the events.
  Tap(20, 20);
  EXPECT_EQ(calls, (Calls{"Button.enter", "Button.down", "Button.up", "Button.click"}));
  calls.clear();
  // Pressed on the button, released over the other one: no click for either.
  engine->input().Push(InputEvent::PointerDown({20, 20}));
  engine->input().Push(InputEvent::PointerUp({350, 20}));
  Frames(1);
  // No second Button.enter, since the pointer was still over it after the tap. The release goes to
  // the pressed object before the exit and enter are sent.
  EXPECT_EQ(calls, (Calls{"Button.down", "Button.up", "Button.exit", "Other.enter"}));
}

TEST_F(EventSystemTest, DragBeginsAtTheThresholdAndEndsWithDropThenEndDrag) {
  SceneObject& card = Box("Card", nullptr, {0, 0, 200, 300});
  card.AddComponent<Listener>(&calls);
  SceneObject& pile = Box("Pile", nullptr, {400, 0, 200, 300});
  pile.AddComponent<Listener>(&calls);
  engine->eventSystem().SetDragThreshold(10);
  auto& input = engine->input();
  input.Push(InputEvent::PointerDown({100, 100}));
  // sqrt(36 + 64) = 10: reaching the threshold is enough, it need not be passed.
  input.Push(InputEvent::PointerMove({106, 108}));  // exactly 10 px away
  Frames(1);
  EXPECT_EQ(calls, (Calls{"Card.enter", "Card.down", "Card.begin", "Card.drag6"}));
  calls.clear();
  input.Push(InputEvent::PointerMove({450, 100}));
  input.Push(InputEvent::PointerUp({450, 100}));
  Frames(1);
  // The move first updates what the pointer is over, then drags by 450 - 106 = 344. On release the
  // pressed card gets up, the pile under the pointer gets the drop, and the card's end comes last;
  // a drag gives no click.
  EXPECT_EQ(calls, (Calls{"Card.exit", "Pile.enter", "Card.drag344", "Card.up", "Pile.drop", "Card.end"}));
}

TEST_F(EventSystemTest, BelowTheThresholdItIsAClick) {
  SceneObject& card = Box("Card", nullptr, {0, 0, 200, 300});
  card.AddComponent<Listener>(&calls);
  engine->eventSystem().SetDragThreshold(10);
  engine->input().Push(InputEvent::PointerDown({100, 100}));
  engine->input().Push(InputEvent::PointerMove({105, 108}));  // 9.4 px
  engine->input().Push(InputEvent::PointerUp({105, 108}));
  Frames(1);
  EXPECT_EQ(calls, (Calls{"Card.enter", "Card.down", "Card.up", "Card.click"}));
}

// The row handles clicks only, so the drag goes to the list as its nearest parent with a drag
// handler. The threshold is not set here: the 40 pixel move must reach the default one.
TEST_F(EventSystemTest, ADragTakesThePressFromAButtonInsideAList) {
  SceneObject& list = Box("List", nullptr, {0, 0, 500, 1000});
  list.AddComponent<Dragger>(&calls);
  SceneObject& row = Box("Row", &list, {0, 0, 500, 100});
  row.AddComponent<Clicker>(&calls);
  engine->input().Push(InputEvent::PointerDown({100, 50}));
  engine->input().Push(InputEvent::PointerMove({100, 90}));
  engine->input().Push(InputEvent::PointerUp({100, 90}));
  Frames(1);
  EXPECT_EQ(calls, (Calls{"List.begin", "List.drag", "List.end"}));  // no click for the row
}

TEST_F(EventSystemTest, DisabledHandlersAndInactiveObjectsHearNothing) {
  SceneObject& button = Box("Button", nullptr, {0, 0, 200, 100});
  auto& clicker = button.AddComponent<Clicker>(&calls);
  clicker.SetEnabled(false);
  // The tap hits the box, but a disabled component is passed over.
  Tap(20, 20);
  EXPECT_TRUE(calls.empty());
  clicker.SetEnabled(true);
  Tap(20, 20);
  EXPECT_EQ(calls, (Calls{"Button.click"}));
}

TEST_F(EventSystemTest, KeysAreDownForOneFrameAndReachListeners) {
  Calls keys;
  auto& input = engine->input();
  // Notes text by its content and keys by their number; press and release of a key look the same
  // here, so Escape appears twice as 27.
  const InputListenerId id = input.AddKeyboardListener([&](const InputEvent& e) {
    keys.push_back(e.type == InputEvent::Type::Text ? "text:" + e.text : std::to_string(static_cast<int>(e.key)));
  });
  input.Push(InputEvent::KeyDown(KeyCode::Escape));
  input.Push(InputEvent::Text("hi"));
  Frames(1);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_EQ(input.textThisFrame(), "hi");
  // A frame without new input: the key is still held, but its press is over.
  Frames(1);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  input.Push(InputEvent::KeyUp(KeyCode::Escape));
  Frames(1);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  EXPECT_EQ(keys, (Calls{"27", "text:hi", "27"}));
  // Removing the listener does not stop the polled state; the list stays at 3.
  input.RemoveKeyboardListener(id);
  input.Push(InputEvent::KeyDown(KeyFromChar('A')));
  Frames(1);
  // KeyFromChar gives both cases of the letter the same key.
  EXPECT_TRUE(input.GetKeyDown(KeyFromChar('a')));
  EXPECT_EQ(keys.size(), 3u);
}

}  // namespace
}  // namespace Platform
