/*
 * Steps the engine frame by frame and checks what each frame brings: due ticks, a resumed routine,
 * hooks in order, a quit, and pause or focus events. The behaviours and hooks here record what
 * reaches them, and most tests compare the whole record, so an extra call fails as surely as a
 * missing one.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/routine.h"

namespace Platform {
namespace {

using FrameLoopTest = EngineTest;

// "Once a second" as every tick list does it: the integer time against the
// next due time, never a float sum of frame times.
class OnceASecond final : public Behaviour {
 public:
  std::vector<std::int64_t> firedOn;
  void Update() override {
    if (Time::NowMicros() >= _due) {
      firedOn.push_back(Time::frameCount());
      // Steps from the old due time, not from now, so lateness does not add up. With 16667 us
      // frames, frame 59 is at 983353 us and frame 60 at 1000020 us, so the first tick falls on
      // frame 60.
      _due += kMicrosPerSecond;
    }
  }

 private:
  Micros _due = kMicrosPerSecond;
};

// Writes through the pointer after the wait, so the caller's variable must still exist then.
Routine WaitThenRecord(double seconds, std::int64_t* resumedOn) {
  co_await WaitSeconds(seconds);
  *resumedOn = Time::frameCount();
}

TEST_F(FrameLoopTest, SixHundredFramesAtSixtyTickTenTimesAndA042WaitResumesOnFrame26) {
  auto& ticker = SceneObject::Create("Ticker").AddComponent<OnceASecond>();
  std::int64_t resumedOn = -1;
  StartRoutine(WaitThenRecord(0.42, &resumedOn));
  Frames(600);
  std::vector<std::int64_t> expected;
  for (int second = 1; second <= 10; ++second) expected.push_back(60 * second);
  EXPECT_EQ(ticker.firedOn, expected);
  EXPECT_EQ(resumedOn, 26);  // 26 * 16667 us = 0.4333 s >= 0.42 s; frame 25 is 0.4167 s
}

TEST_F(FrameLoopTest, TargetRateIsReadEachFrame) {
  Time::SetTargetFrameRate(300);
  auto& ticker = SceneObject::Create("Ticker").AddComponent<OnceASecond>();
  Frames(600);
  // Frame 300 must reach a full second: steps cut to 3333 us would give 999900 us and tick one
  // frame late.
  EXPECT_EQ(ticker.firedOn, (std::vector<std::int64_t>{300, 600}));
}

TEST_F(FrameLoopTest, HooksRunInPhaseThenOrderAndJoinNextFrameWhenAddedMidFrame) {
  std::vector<std::string> calls;
  engine->AddFrameHook(FramePhase::EndOfFrame, 0, [&] { calls.push_back("end"); });
  engine->AddFrameHook(FramePhase::BeforeUpdate, 5, [&] { calls.push_back("before5"); });
  const FrameHookId early = engine->AddFrameHook(FramePhase::BeforeUpdate, -1, [&] {
    calls.push_back("before-1");
    // AfterUpdate is still to come in this frame, yet the new hook must wait for the next one.
    engine->AddFrameHook(FramePhase::AfterUpdate, 0, [&] { calls.push_back("added"); });
  });
  engine->Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"before-1", "before5", "end"}));
  // Left in place, this hook would run again and add a second "added" hook.
  engine->RemoveFrameHook(early);
  calls.clear();
  engine->Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"before5", "added", "end"}));
}

TEST_F(FrameLoopTest, RunStopsWhenQuitIsRequested) {
  engine->AddFrameHook(FramePhase::AfterUpdate, 0, [&] {
    if (Time::frameCount() == 7) engine->RequestQuit();
  });
  engine->Run(100);
  EXPECT_EQ(Time::frameCount(), 7);
  EXPECT_TRUE(engine->quitRequested());
}

class PauseRecorder final : public Behaviour {
 public:
  std::vector<std::string> events;
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
};

TEST_F(FrameLoopTest, PauseAndFocusReachEnabledBehavioursOnly) {
  auto& on = SceneObject::Create("On").AddComponent<PauseRecorder>();
  auto& off = SceneObject::Create("Off").AddComponent<PauseRecorder>();
  off.SetEnabled(false);
  engine->SetApplicationPause(true);
  engine->SetApplicationFocus(false);
  engine->SetApplicationPause(false);
  EXPECT_EQ(on.events, (std::vector<std::string>{"pause", "blur", "resume"}));
  EXPECT_TRUE(off.events.empty());
}

}  // namespace
}  // namespace Platform
