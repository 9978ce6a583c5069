/*
 * Checks when routines run, suspend and stop, counted in engine frames. StartRoutine runs the body
 * at once up to its first suspension, and Frames then advances the engine, which resumes whatever
 * is due. The routines write counts and frame numbers through pointers to the test's locals, so
 * those locals must outlive every frame in which the routine can run. Handles and the engine's
 * routine count tell whether a routine has ended, be it by finishing, by its handle, with its
 * owner or through an exception.
 */
#include "platform/core/routine.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

using RoutineTest = EngineTest;

// Routines are free functions taking what they need by pointer: never
// capturing lambdas (see routine.h).
Routine Finishes(std::vector<std::string>* log) {
  log->push_back("child");
  co_return;
}

Routine AwaitsAQuickChild(std::vector<std::string>* log) {
  log->push_back("before");
  co_await Finishes(log);
  log->push_back("after@" + std::to_string(Time::frameCount()));
  co_await NextFrame();
  log->push_back("next@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingARoutineThatDoesNotSuspendContinuesInTheSameFrame) {
  std::vector<std::string> log;
  // Starting at frame 3 makes the expected numbers differ from a counter still at zero.
  Frames(3);
  const RoutineHandle handle = StartRoutine(AwaitsAQuickChild(&log));
  // No frame has run since the start, so all three entries come from inside StartRoutine.
  EXPECT_EQ(log, (std::vector<std::string>{"before", "child", "after@3"}));
  EXPECT_TRUE(handle.IsRunning());
  Frames(1);
  EXPECT_EQ(log.back(), "next@4");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine->routines().Count(), 0u);
}

// Parameters are copied into the coroutine's own frame, so these pointers stay usable after the
// starting expression ends, as long as their targets live.
Routine WaitsTwoFrames(std::vector<std::string>* log, const char* name) {
  co_await NextFrame();
  co_await NextFrame();
  log->push_back(std::string(name) + "@" + std::to_string(Time::frameCount()));
}

Routine AwaitsSlowChildren(std::vector<std::string>* log) {
  co_await WaitsTwoFrames(log, "a");
  co_await WaitsTwoFrames(log, "b");
  log->push_back("done@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitedRoutinesSuspendTheirCallerUntilTheyFinish) {
  std::vector<std::string> log;
  StartRoutine(AwaitsSlowChildren(&log));
  Frames(5);
  // The first child resumes in frames 1 and 2. Its caller goes on within frame 2 and starts the
  // second child there, which takes frames 3 and 4, and "done" follows in frame 4 without an extra
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a@2", "b@4", "done@4"}));
}

// Does not end by itself, so a count that stands still proves the routine was stopped. It counts
// once on starting and once per frame after that.
Routine CountFrames(int* count) {
  for (;;) {
    ++*count;
    co_await NextFrame();
  }
}

// Puts a caller above the endless routine, so a stop has to reach the awaited child as well.
Routine Nested(int* count) { co_await CountFrames(count); }

TEST_F(RoutineTest, StopByHandleEndsTheRoutineAndItsAwaitedChildren) {
  int count = 0;
  RoutineHandle handle = StartRoutine(Nested(&count));
  Frames(3);
  EXPECT_EQ(count, 4);
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  Frames(3);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(engine->routines().Count(), 0u);
}

class Owner final : public Behaviour {};

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
  struct Case {
    const char* name;
    void (*stop)(SceneObject& object, Owner& owner);
    int framesAfter;  // the owner's end can be deferred to the end of the frame
  };
  const Case cases[] = {
      {"destroying the owner", [](SceneObject&, Owner& owner) { Destroy(&owner); }, 1},
      {"destroying the object", [](SceneObject& object, Owner&) { Destroy(&object); }, 1},
      {"deactivating the object", [](SceneObject& object, Owner&) { object.SetActive(false); }, 0},
      {"deactivating a parent", [](SceneObject& object, Owner&) { object.parent()->SetActive(false); }, 0},
      {"stopping its routines", [](SceneObject&, Owner& owner) { owner.StopAllRoutines(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& object = SceneObject::Create("Object", &parent);
    Owner& owner = object.AddComponent<Owner>();
    int count = 0;
    // Started through the component rather than the free StartRoutine, which is what ties the
    // routine to its owner.
    const RoutineHandle handle = owner.StartRoutine(Nested(&count));
    Frames(2);
    c.stop(object, owner);
    // Zero frames for the immediate cases, so the check below then sees the state right after the
    // stop.
    Frames(c.framesAfter);
    EXPECT_FALSE(handle.IsRunning());
    // Sampled here rather than computed, because a routine whose owner goes at the end of the
    // frame may still count in that frame.
    const int stoppedAt = count;
    Frames(2);
    EXPECT_EQ(count, stoppedAt);
    Destroy(&parent);
    Frames(1);
  }
}

TEST_F(RoutineTest, DisablingTheOwnerBehaviourKeepsItsRoutines) {
  Owner& owner = SceneObject::Create("Object").AddComponent<Owner>();
  int count = 0;
  const RoutineHandle handle = owner.StartRoutine(CountFrames(&count));
  // Unlike deactivating the object, this leaves the routine going: one count at the start and two
  // from the frames.
  owner.SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, AnInactiveOwnerIsRefused) {
  SceneObject& object = SceneObject::Create("Object");
  Owner& owner = object.AddComponent<Owner>();
  object.SetActive(false);
  ScopedLogCapture capture;
  int count = 0;
  EXPECT_FALSE(owner.StartRoutine(CountFrames(&count)).IsRunning());
  // Not even the first segment ran, although a routine normally starts inside the call.
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(capture.Contains("not started"));
}

Routine StopsItself(RoutineHandle* self, int* after) {
  // The first segment runs inside StartRoutine, before the caller's handle has been assigned, so
  // self may be used only after this wait.
  co_await NextFrame();
  self->Stop();
  ++*after;  // the current segment still ends normally
  co_await NextFrame();
  ++*after;
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  int after = 0;
  RoutineHandle handle = StartRoutine(StopsItself(&handle, &after));
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(handle.IsRunning());
}

Routine WaitScaledAndReal(std::int64_t* scaledOn, std::int64_t* realOn, bool realtime) {
  if (realtime) {
    co_await WaitSecondsRealtime(0.5);
    *realOn = Time::frameCount();
  } else {
    co_await WaitSeconds(0.5);
    *scaledOn = Time::frameCount();
  }
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
  std::int64_t scaledOn = -1, realOn = -1;
  Time::SetTimeScale(0.5f);
  StartRoutine(WaitScaledAndReal(&scaledOn, &realOn, false));
  StartRoutine(WaitScaledAndReal(&scaledOn, &realOn, true));
  // Long enough for the slower wait; one frame earlier each falls short, at 29 * 16667 = 483343
  // and 59 * 8334 = 491706.
  Frames(80);
  EXPECT_EQ(realOn, 30);    // 30 * 16667 >= 500000
  EXPECT_EQ(scaledOn, 60);  // 60 * 8334 >= 500000
}

Routine WaitForFlag(const bool* flag, std::int64_t* resumedOn) {
  // The condition may capture, since it is an ordinary function object and not itself a coroutine.
  co_await WaitUntil([flag] { return *flag; });
  *resumedOn = Time::frameCount();
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameFromTheNextFrame) {
  bool flag = true;
  std::int64_t resumedOn = -1;
  StartRoutine(WaitForFlag(&flag, &resumedOn));
  EXPECT_EQ(resumedOn, -1);  // never in the frame it began
  Frames(1);
  EXPECT_EQ(resumedOn, 1);
  flag = false;
  resumedOn = -1;
  // Begun in frame 1, this wait finds the flag false in frames 2 to 4 and true in frame 5.
  StartRoutine(WaitForFlag(&flag, &resumedOn));
  Frames(3);
  flag = true;
  Frames(1);
  EXPECT_EQ(resumedOn, 5);
}

Routine Throws(int* reached) {
  co_await NextFrame();
  ++*reached;
  throw std::runtime_error("bad data");
}

Routine AwaitsAThrower(int* reached) {
  co_await Throws(reached);
  ++*reached;  // never: the failure stops the whole routine
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStoppedWithItsCallers) {
  ScopedLogCapture capture;
  int reached = 0;
  const RoutineHandle handle = StartRoutine(AwaitsAThrower(&reached));
  // The exception is raised in frame 1 and does not leave Frames; the later frames show that
  // nothing resumes.
  Frames(3);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(capture.Contains("bad data"));
  EXPECT_EQ(engine->routines().Count(), 0u);
}

Routine WaitThenRecordZero(std::int64_t* resumedOn) {
  co_await WaitSeconds(0);
  *resumedOn = Time::frameCount();
}

TEST_F(RoutineTest, ZeroSecondWaitStillTakesAFrame) {
  std::int64_t resumedOn = -1;
  Frames(2);
  StartRoutine(WaitThenRecordZero(&resumedOn));
  EXPECT_EQ(resumedOn, -1);
  Frames(1);
  EXPECT_EQ(resumedOn, 3);
}

}  // namespace
}  // namespace Platform
