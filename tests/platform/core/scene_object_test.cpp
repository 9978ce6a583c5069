/*
 * Checks the life of scene objects and their components: the order of lifecycle calls, deferred
 * destruction, weak references, sibling order, parenting and component queries. In the lifecycle
 * tests, recorders append each call to the fixture's list through a global pointer, and Take hands
 * over what has gathered since the last time. Waking and enabling happen inside the call that
 * causes them, while starting, updating and destruction wait for Frames. Destroy therefore only
 * marks, and its effect shows after the frame that follows.
 */
#include "platform/core/scene_object.h"

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

using SceneObjectTest = EngineTest;

// Points at the running fixture's list. The scene creates the recorders and they know nothing of
// the test, so they reach the list through this global.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle call as "<name>.<call>".
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string name) : _name(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Uses the pointer unchecked, so a recorder may exist only while a LifecycleTest is set up.
  void Note(const char* call) { g_calls->push_back(_name + "." + call); }
  std::string _name;
};

class LifecycleTest : public SceneObjectTest {
 protected:
  void SetUp() override {
    SceneObjectTest::SetUp();
    g_calls = &calls;
  }
  void TearDown() override {
    // The base goes first: a recorder destroyed during teardown still writes through g_calls,
    // which must not be null by then.
    SceneObjectTest::TearDown();
    g_calls = nullptr;
  }
  // Empties the list as it returns it, so each expectation sees only the calls since the previous
  // Take. A bare Take() discards what is not under test.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, OrderFromAddToDestroy) {
  SceneObject& object = SceneObject::Create("A");
  object.AddComponent<Recorder>("a");
  // Both calls are made within AddComponent; Start waits for the next frame, just before the first
  // Update.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
  Destroy(&object);
  EXPECT_TRUE(Take().empty());  // nothing until the end of the frame
  Frames(1);
  // Destroy was called between frames, so the object still gets one full frame of updates before
  // it goes.
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
  SceneObject& parent = SceneObject::Create("P");
  parent.SetActive(false);
  SceneObject& child = SceneObject::Create("C", &parent);
  child.AddComponent<Recorder>("c");
  Frames(1);
  // The child is active itself, but its parent is not, so even Awake is held back.
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  // Awake comes once in a lifetime, so reactivation repeats only OnEnable. Start is still due, as
  // no frame has run with the object active.
  EXPECT_EQ(Take(), (Calls{"c.OnDisable", "c.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotStartOrUpdate) {
  SceneObject& object = SceneObject::Create("A");
  auto& recorder = object.AddComponent<Recorder>("a");
  recorder.SetEnabled(false);
  // Drops Awake and OnEnable from the adding and OnDisable from the disabling.
  Take();
  Frames(2);
  EXPECT_TRUE(Take().empty());
  recorder.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Adds a child behaviour from its Update: the newcomer starts next frame.
class Spawner final : public Behaviour {
 public:
  void Update() override {
    // The flag limits this to one child, since Update comes back each frame.
    if (!_spawned) SceneObject::Create("Spawned", &sceneObject()).AddComponent<Recorder>("s");
    _spawned = true;
  }

 private:
  bool _spawned = false;
};

TEST_F(LifecycleTest, ABehaviourAddedDuringUpdateStartsOnTheNextFrame) {
  SceneObject::Create("Spawner").AddComponent<Spawner>();
  Frames(1);
  // The newcomer wakes inside the spawner's Update but gets none of that frame's Start, Update or
  // LateUpdate.
  EXPECT_EQ(Take(), (Calls{"s.Awake", "s.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAtTheEndOfTheFrame) {
  SceneObject& parent = SceneObject::Create("P");
  parent.AddComponent<Recorder>("p");
  SceneObject& child = SceneObject::Create("C", &parent);
  child.AddComponent<Recorder>("c");
  const Ref<SceneObject> parentRef = parent;
  const Ref<SceneObject> childRef = child;
  const Ref<Recorder> recorderRef = child.GetComponent<Recorder>();
  Frames(1);
  Take();
  Destroy(&parent);
  // Marking reaches the children at once, even though removal waits.
  EXPECT_TRUE(childRef->IsDestroying());
  EXPECT_TRUE(childRef);  // still there for the rest of the frame
  Frames(1);
  // Each phase visits both objects, parent first, before the next phase begins, so both are
  // disabled before either gets OnDestroy.
  EXPECT_EQ(Take(), (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                           "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(engine->scene().root().childCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  SceneObject& object = SceneObject::Create("A");
  auto& recorder = object.AddComponent<Recorder>("a");
  const Ref<Recorder> ref = recorder;
  Take();
  Destroy(&recorder);
  Frames(1);
  // Destroyed before its first frame, the component still starts and updates in that frame. Only
  // then does it go, while its object stays usable below.
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ADestroyedObjectFinishesItsFrameAndOneNeverAwakeGetsNoOnDestroy) {
  SceneObject& object = SceneObject::Create("A");
  object.AddComponent<Recorder>("a");
  Destroy(&object);
  Destroy(&object);  // twice is once
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                           "a.OnDestroy"}));
  SceneObject& inactive = SceneObject::Create("B");
  inactive.SetActive(false);
  inactive.AddComponent<Recorder>("b");
  Destroy(&inactive);
  Frames(1);
  EXPECT_TRUE(Take().empty());  // never awake, so no OnDestroy either
}

TEST_F(LifecycleTest, TheEngineClosingDestroysEverything) {
  SceneObject::Create("A").AddComponent<Recorder>("a");
  Take();
  const auto liveBefore = Object::LiveCount();
  engine.reset();
  // No frame has run, so there is no Start, and closing does not wait for the end of a frame.
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_LT(Object::LiveCount(), liveBefore);
}

TEST_F(SceneObjectTest, RefsReadEmptyAfterTheSlotIsReused) {
  SceneObject& first = SceneObject::Create("First");
  const Ref<SceneObject> old = first;
  Destroy(&first);
  Frames(1);
  SceneObject& second = SceneObject::Create("Second");  // likely takes the freed slot
  // The old reference must stay empty even when a new object occupies the same storage, so
  // comparing addresses alone would not do.
  EXPECT_FALSE(old);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(Ref<SceneObject>(second)->name(), "Second");
}

TEST_F(SceneObjectTest, SiblingOrderFindAndPath) {
  SceneObject& root = SceneObject::Create("Root");
  for (const char* name : {"A", "B", "C", "D"}) SceneObject::Create(name, &root);
  SceneObject::Create("Leaf", root.Find("B"));
  const auto names = [&] {
    std::string out;
    for (int i = 0; i < root.childCount(); ++i) out += root.GetChild(i).name();
    return out;
  };
  // The index counts after the object is taken out: ABCD without A is BCD, and inserting at 2
  // gives BCAD.
  root.Find("A")->SetSiblingIndex(2);
  EXPECT_EQ(names(), "BCAD");
  root.Find("D")->SetAsFirstSibling();
  EXPECT_EQ(names(), "DBCA");
  root.Find("B")->SetAsLastSibling();
  EXPECT_EQ(names(), "DCAB");
  // An index past the end is clamped to the last place.
  root.Find("C")->SetSiblingIndex(99);
  EXPECT_EQ(names(), "DABC");
  EXPECT_EQ(root.Find("B")->GetSiblingIndex(), 2);
  // Asserted rather than expected, because the next line dereferences the result.
  ASSERT_NE(engine->scene().Find("Root/B/Leaf"), nullptr);
  EXPECT_EQ(engine->scene().Find("Root/B/Leaf")->Path(), "Root/B/Leaf");
  EXPECT_EQ(root.Find("B/Missing"), nullptr);
  EXPECT_EQ(root.Find("B/Leaf")->parent(), root.Find("B"));
  // A top-level object reports no parent, although the scene's root counts it among its children.
  EXPECT_EQ(root.parent(), nullptr);
}

// Moving a list of children to the back in one go ends as moving each in turn does.
TEST_F(SceneObjectTest, MovingChildrenToTheBackMatchesMovingEachLast) {
  struct Case {
    std::string listed;  // names of children of Root; '*' names an object elsewhere
    std::string expected;
  };
  // For repeated names the last mention decides, and objects that are not children are skipped.
  // "BCB" taken in turn gives ACDEB, ADEBC and then ADECB, the same as moving C and then B.
  const Case cases[] = {
      {"", "ABCDE"},       {"DB", "ACEDB"},     {"BDB", "ACEDB"}, {"CDE", "ABCDE"},
      {"EDCBA", "EDCBA"},  {"A*E", "BCDAE"},    {"**", "ABCDE"},  {"ABCDEA", "BCDEA"},
      {"BC", "ADEBC"},     {"BCB", "ADECB"},    {"B*", "ACDEB"},  {"ABCDE", "ABCDE"},
  };
  for (const Case& each : cases) {
    // One root gets the whole list in a single call, the other is moved name by name as the
    // reference result.
    SceneObject& listRoot = SceneObject::Create("Root");
    SceneObject& turnRoot = SceneObject::Create("Root");
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    for (const char name : std::string("ABCDE")) {
      SceneObject::Create(std::string(1, name), &listRoot);
      SceneObject::Create(std::string(1, name), &turnRoot);
    }
    std::vector<SceneObject*> listed;
    for (const char name : each.listed) {
      if (name == '*') {
        // Goes only into the list, since the other root has no such child to move.
        listed.push_back(&elsewhere);
        continue;
      }
      listed.push_back(listRoot.Find(std::string(1, name)));
      turnRoot.Find(std::string(1, name))->SetAsLastSibling();
    }
    listRoot.MoveChildrenToBack(listed);
    const auto names = [](const SceneObject& root) {
      std::string out;
      for (int i = 0; i < root.childCount(); ++i) out += root.GetChild(i).name();
      return out;
    };
    EXPECT_EQ(names(listRoot), each.expected) << "listed " << each.listed;
    EXPECT_EQ(names(turnRoot), each.expected) << "listed " << each.listed;
    // A second pass finds every object unmarked again.
    listRoot.MoveChildrenToBack(listed);
    EXPECT_EQ(names(listRoot), each.expected) << "listed twice " << each.listed;
    // No frame runs between rounds, so these objects linger in the scene; the next round works
    // through its own references and not by name.
    Destroy(&listRoot);
    Destroy(&turnRoot);
    Destroy(&elsewhere);
  }
}

// Leaves its parent when it is switched off (as a pooled item returns to its pool).
class LeavesOnDisable final : public Behaviour {
 public:
  void OnDisable() override { sceneObject().SetParent(nullptr); }
};

TEST_F(SceneObjectTest, DeactivationReachesEverySiblingEvenWhenOneMovesAway) {
  SceneObject& parent = SceneObject::Create("P");
  // Created first, so it sits before its sibling. When it leaves in the middle of the walk, the
  // sibling slides into its place, and a plain index walk would skip it.
  SceneObject& leaver = SceneObject::Create("A", &parent);
  leaver.AddComponent<LeavesOnDisable>();
  SceneObject& stayer = SceneObject::Create("B", &parent);
  parent.SetActive(false);
  EXPECT_FALSE(stayer.activeInHierarchy());
  EXPECT_EQ(leaver.parent(), nullptr);
  EXPECT_TRUE(leaver.activeInHierarchy());  // back at the top, active again
}

TEST_F(SceneObjectTest, SetParentRefusesCycles) {
  SceneObject& a = SceneObject::Create("A");
  SceneObject& b = SceneObject::Create("B", &a);
  ScopedLogCapture capture;
  // The first call would put an object below its own child, the second below itself. Both are
  // refused with a log entry and leave the tree unchanged.
  a.SetParent(&b);
  a.SetParent(&a);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(capture.Contains("below itself"));
}

// The value tells which of several markers a query returned.
struct Marker : Component {
  explicit Marker(int v) : value(v) {}
  int value;
};
struct OtherMarker : Component {};

TEST_F(SceneObjectTest, ComponentQueries) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& middle = SceneObject::Create("Middle", &top);
  SceneObject& hidden = SceneObject::Create("Hidden", &middle);
  SceneObject& shown = SceneObject::Create("Shown", &middle);
  top.AddComponent<OtherMarker>();
  hidden.AddComponent<Marker>(1);
  shown.AddComponent<Marker>(2);
  shown.AddComponent<Marker>(3);
  hidden.SetActive(false);
  // The hidden object comes first among the siblings but is inactive, so the search passes it by
  // unless told to include inactive ones.
  EXPECT_EQ(top.GetComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(top.GetComponentInChildren<Marker>(true)->value, 1);
  EXPECT_EQ(shown.GetComponents<Marker>().size(), 2u);
  EXPECT_NE(shown.GetComponentInParent<OtherMarker>(), nullptr);
  // The upward search begins at the object itself and returns the first of its two markers.
  EXPECT_EQ(shown.GetComponentInParent<Marker>()->value, 2);
  std::vector<Marker*> all;
  top.GetComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), 3u);
  EXPECT_EQ(&shown.GetComponent<Marker>()->sceneObject(), &shown);
}

}  // namespace
}  // namespace Platform
