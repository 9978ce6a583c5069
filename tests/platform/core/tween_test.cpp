/*
 * Checks tweens and sequences against exact frame times: start values, easing, loops, delays,
 * callbacks, killing and awaiting. A tween made by a test is advanced by the engine's tween phase
 * as Frames runs, and it writes either to a scene object or to a local through a callback. Those
 * locals must outlive the tween's last frame. Finished or killed tweens are deleted by the engine,
 * so a test that looks at one after further frames holds a Ref instead of a plain reference.
 */
#include "platform/core/tweens.h"

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace Platform {
namespace {

using Calls = std::vector<std::string>;

// Frames of exactly 0.25 s unless a test picks another rate.
class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter second is exact in both microseconds and floats, which lets most tests compare
    // values for equality.
    Time::SetTargetFrameRate(4);
  }
};

TEST_F(TweenTest, ATweenStartsWhereItIsAndCompletesOnTheFirstFrameAtItsEnd) {
  Time::SetTargetFrameRate(60);
  SceneObject& card = SceneObject::Create("Card");
  card.transform().SetAnchoredPosition({10, 0});
  int completedOn = -1;
  const Ref<Tween> tween = AnchorMoveTo(card, {110, 0}, 1.0).SetEase(Ease::Linear).OnComplete([&] {
    completedOn = static_cast<int>(Time::frameCount());
  });
  Frames(30);  // the tween started in frame 1 after time 0: it sees 30 frames of time
  EXPECT_NEAR(card.transform().anchoredPosition().x, 10 + 100 * 30 * 16667 / 1e6, 1e-3);
  // After 59 frames 983353 microseconds have passed, and the 60th brings 1000020. The overshoot is
  // cut off, so the card lands exactly on its target.
  Frames(29);
  EXPECT_EQ(completedOn, -1);
  Frames(1);
  EXPECT_EQ(completedOn, 60);
  EXPECT_EQ(card.transform().anchoredPosition(), (Vector2{110, 0}));
  EXPECT_FALSE(tween);  // deleted at the end of its last tween phase
}

TEST_F(TweenTest, ATweenMadeDuringAFrameDoesNotAdvanceInThatFrame) {
  float value = -1;
  Frames(1);
  engine->AddFrameHook(FramePhase::BeforeUpdate, 0, [&] {
    // The hook runs in every frame, so the frame check limits it to one tween.
    if (Time::frameCount() == 2) ValueTo(0.0f, 1.0f, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
  });
  Frames(1);
  // The start value replaces -1 in the frame of creation, but no time is counted until the next
  // one.
  EXPECT_EQ(value, 0.0f);
  Frames(1);
  EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, SequencesCarryLeftoverTimeIntoTheNextStep) {
  Time::SetTargetFrameRate(3);  // 333334 us frames against 0.25 s steps
  Calls calls;
  float a = 0, b = 0, c = 0;
  Sequence& sequence = NewSequence();
  sequence.Append(ValueTo(0.0f, 1.0f, 0.25, [&](float v) { a = v; }).SetEase(Ease::Linear).OnComplete([&] {
    calls.push_back("a");
  }));
  sequence.AppendCallback([&] { calls.push_back("callback"); });
  sequence.Append(ValueTo(0.0f, 1.0f, 0.25, [&](float v) { b = v; }).SetEase(Ease::Linear).OnComplete([&] {
    calls.push_back("b");
  }));
  // Join starts together with the step appended last, so the total is 0.25 s plus the longer of
  // 0.25 and 0.5 s.
  sequence.Join(ValueTo(0.0f, 1.0f, 0.5, [&](float v) { c = v; }).SetEase(Ease::Linear));
  sequence.OnComplete([&] { calls.push_back("sequence"); });
  EXPECT_EQ(sequence.TotalMicros(), 750000);

  Frames(1);
  EXPECT_EQ(a, 1.0f);
  // The first step uses 250000 of the frame's 333334 microseconds, and the remaining 83334 go to
  // both steps that follow.
  EXPECT_FLOAT_EQ(b, 83334.0f / 250000.0f);
  EXPECT_FLOAT_EQ(c, 83334.0f / 500000.0f);
  EXPECT_EQ(calls, (Calls{"a", "callback"}));
  Frames(1);
  EXPECT_EQ(b, 1.0f);
  // Two frames make 666668 microseconds, less the 250000 before this step began.
  EXPECT_FLOAT_EQ(c, 416668.0f / 500000.0f);
  EXPECT_EQ(calls, (Calls{"a", "callback", "b"}));
  Frames(1);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(calls, (Calls{"a", "callback", "b", "sequence"}));
}

TEST_F(TweenTest, InsertAndIntervalsPlaceStepsInTime) {
  Calls calls;
  Sequence& sequence = NewSequence();
  sequence.AppendInterval(0.5).AppendCallback([&] { calls.push_back("at 0.5"); });
  // Inserted times count from the start of the sequence and do not move the place where the next
  // append goes.
  sequence.InsertCallback(0.25, [&] { calls.push_back("at 0.25"); });
  sequence.Insert(0.0, ValueTo(0.0f, 1.0f, 1.0, [](float) {}));
  // The total is the latest end of any step, here the inserted tween's and not the interval's.
  EXPECT_EQ(sequence.TotalMicros(), 1000000);
  Frames(1);
  EXPECT_EQ(calls, (Calls{"at 0.25"}));
  Frames(1);
  EXPECT_EQ(calls, (Calls{"at 0.25", "at 0.5"}));
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // after each 0.25 s frame, 1 s per pass, three passes
  };
  // At the end of a pass Restart already shows the start of the next one, so 10 appears only at
  // the very end. Yoyo turns there and shows 10 after the first pass, and its third pass runs
  // forward again.
  const Case cases[] = {
      {LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
      {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
  };
  for (const Case& c : cases) {
    // The twelve frames below complete the tween before these locals go out of scope.
    float value = -1;
    bool completed = false;
    ValueTo(0.0f, 10.0f, 1.0, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3, c.type)
        .OnComplete([&] { completed = true; });
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
      Frames(1);
      seen.push_back(value);
      EXPECT_EQ(completed, i == 11) << i;
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(TweenTest, YoyoSequenceRunsItsStepsBackwards) {
  float a = -1, b = -1;
  Sequence& sequence = NewSequence();
  sequence.Append(ValueTo(0.0f, 1.0f, 0.5, [&](float v) { a = v; }).SetEase(Ease::Linear));
  sequence.Append(ValueTo(0.0f, 1.0f, 0.5, [&](float v) { b = v; }).SetEase(Ease::Linear));
  sequence.SetLoops(2, LoopType::Yoyo);
  Frames(4);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  Frames(1);  // 0.25 s into the way back: b is half way down, a untouched
  EXPECT_EQ(b, 0.5f);
  EXPECT_EQ(a, 1.0f);
  // Now 0.75 s into the way back: the second step is fully undone after 0.5 s, and the first is
  // half undone.
  Frames(2);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(a, 0.5f);
  Frames(1);
  EXPECT_EQ(a, 0.0f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
  SceneObject& card = SceneObject::Create("Card");
  bool completed = false, killed = false;
  const Ref<Tween> tween = ScaleTo(card, 2.0f, 1.0).OnComplete([&] { completed = true; }).OnKill([&] {
    killed = true;
  });
  Frames(1);
  Destroy(&card);
  // The card itself goes at the end of the first of these frames; by the end of the second the
  // tween is gone too, with OnKill called in place of OnComplete.
  Frames(2);
  EXPECT_FALSE(tween);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(killed);
}

TEST_F(TweenTest, KillCompleteAndKillTweensOf) {
  SceneObject& card = SceneObject::Create("Card");
  bool completed = false;
  Tween& move = AnchorMoveTo(card, {50, 50}, 1.0).OnComplete([&] { completed = true; });
  // With true the tween first jumps to its end and reports completion, without needing a frame.
  move.Kill(true);
  EXPECT_TRUE(completed);
  EXPECT_EQ(card.transform().anchoredPosition(), (Vector2{50, 50}));

  completed = false;
  Tween& scale = ScaleTo(card, 3.0f, 1.0).OnComplete([&] { completed = true; });
  Frames(1);
  // Returns how many were killed; the move tween above has already ended and does not count.
  EXPECT_EQ(KillTweensOf(card), 1);
  // Must be read before the next frame, after which the reference may no longer point at a tween.
  EXPECT_FALSE(scale.IsActive());
  Frames(1);
  EXPECT_FALSE(completed);
  EXPECT_LT(card.transform().localScale().x, 3.0f);

  Tween& rotate = RotateTo(card, {0, 180, 0}, 1.0).SetEase(Ease::Linear);
  // Works even on a tween that has not yet had a frame.
  rotate.Complete();
  EXPECT_EQ(card.transform().localEulerAngles(), (Vector3{0, 180, 0}));
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayHasPassed) {
  SceneObject& card = SceneObject::Create("Card");
  AnchorMoveTo(card, {100, 0}, 0.5).SetDelay(0.5).SetEase(Ease::Linear);
  Frames(1);
  card.transform().SetAnchoredPosition({60, 0});  // moved by someone else during the delay
  Frames(2);
  // The delay ends with frame 2, and frame 3 is half way from 60 to 100. Starting from the
  // position at creation would give 50.
  EXPECT_EQ(card.transform().anchoredPosition().x, 80.0f);
}

TEST_F(TweenTest, IgnoringTheTimeScale) {
  Time::SetTimeScale(0.0f);
  float scaled = 0, unscaled = 0;
  ValueTo(0.0f, 1.0f, 1.0, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  ValueTo(0.0f, 1.0f, 1.0, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetIgnoreTimeScale();
  Frames(2);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 0.5f);
}

Routine AwaitTween(Tween* tween, std::int64_t* resumedOn) {
  co_await *tween;
  *resumedOn = Time::frameCount();
}

TEST_F(TweenTest, RoutinesAwaitTweens) {
  std::int64_t resumedOn = -1;
  StartRoutine(AwaitTween(&ValueTo(0.0f, 1.0f, 0.5, [](float) {}), &resumedOn));
  Frames(2);
  EXPECT_EQ(resumedOn, -1);  // completed in frame 2's tween phase, after the routines ran
  Frames(1);
  EXPECT_EQ(resumedOn, 3);
}

TEST_F(TweenTest, CompleteInstantlyFinishesEveryTweenInTheFrameItStarts) {
  // Set before any tween is made, so durations and delays alike are skipped from here on.
  engine->tweens().SetCompleteInstantly(true);
  SceneObject& card = SceneObject::Create("Card");
  Calls calls;
  // A chain: the second tween is made by the first one's completion.
  AnchorMoveTo(card, {10, 0}, 5.0).SetDelay(3).OnComplete([&] {
    calls.push_back("first");
    AnchorMoveTo(card, {20, 0}, 5.0).OnComplete([&] { calls.push_back("second"); });
  });
  Frames(1);
  // The second tween is made while the first one completes, and it still finishes within the same
  // frame.
  EXPECT_EQ(calls, (Calls{"first", "second"}));
  EXPECT_EQ(card.transform().anchoredPosition().x, 20.0f);

  std::int64_t resumedOn = -1;
  StartRoutine(AwaitTween(&ValueTo(0.0f, 1.0f, 9.0, [](float) {}), &resumedOn));
  EXPECT_EQ(resumedOn, 1);  // awaiting completes it on the spot
}

TEST(EaseTest, CurvesHitTheirEndsAndKnownPoints) {
  // Relies on the enumerators being consecutive; an ease added after InOutBounce would go
  // unchecked until the bound is moved.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    // Exact equality matters at the ends: the usual exponential curve, for one, gives 2^-10
    // instead of 0 there unless the end is handled apart.
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
  }
  struct Point { Ease ease; float t; float value; };
  // Points easy to work out by hand: OutExpo at half time is 1 - 2^-5 = 0.96875, InOutQuart at a
  // quarter is 8 * 0.25^4 = 0.03125, and OutBounce first touches 1 at 1 / 2.75.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Point& p : points) EXPECT_NEAR(Evaluate(p.ease, p.t), p.value, 1e-5f) << static_cast<int>(p.ease);
  // Back overshoots past the end before settling; in-back dips below the start.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
}  // namespace Platform
