#pragma once
// Tweens: a value moved from where it is to where it should be over a time,
// shaped by an easing curve. Made by the factories in tweens.h, configured by
// chaining, and stepped by the frame loop's tween phase:
//
//   MoveTo(card, target, 0.2).SetEase(Ease::OutQuad).OnComplete(Landed);
//
// Time is integer microseconds, as everywhere: a tween made at time t with
// delay D and duration S is complete on the first frame whose time is
// >= t + D + S (it does not advance in the frame it is made). Start values
// are read when the delay has passed. A tween with a target dies with it,
// without completing. Keep a Ref<Tween>, not a Tween&, past the current frame:
// a finished tween is deleted at the end of the next tween phase.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace Platform {

class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
 public:
  ~Tween() override;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease) { _ease = ease; return *this; }
  Tween& SetDelay(double seconds);
  // loops -1 repeats forever. A yoyo loop runs backwards every second time.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time (through pauses made with a zero time scale).
  Tween& SetIgnoreTimeScale(bool ignore = true) { _ignoreTimeScale = ignore; return *this; }
  // Ties the tween's life to an object (the factories do this for their target).
  Tween& SetTarget(const Object& target) { _target = target.id(); return *this; }
  Tween& OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); return *this; }
  // When it ends without completing (killed, or its target died).
  Tween& OnKill(std::function<void()> callback) { _onKill = std::move(callback); return *this; }

  // Ends it; with `complete` it first snaps to its end and completes.
  void Kill(bool complete = false);
  // Snaps to the end (the end of the first pass for endless loops) and completes.
  void Complete();
  void Pause() { _paused = true; }
  void Play() { _paused = false; }

  // Neither completed nor killed.
  bool IsActive() const { return _state == State::Active; }
  bool IsComplete() const { return _state == State::Completed; }
  bool IsPlaying() const { return IsActive() && !_paused; }
  // Delay plus every loop; for endless loops, delay plus one loop.
  Micros TotalMicros() const;
  Micros ElapsedMicros() const { return _position; }
  ObjectId target() const { return _target; }

 protected:
  explicit Tween(Micros duration);
  // Reads the start values (the first time the tween passes its delay).
  virtual void Capture() {}
  // Puts the value at eased progress `eased` (0 start, 1 end; may overshoot).
  virtual void Apply(float eased) = 0;
  // Shows the state `local` microseconds into one pass (0.._duration), the
  // pass running forwards or (yoyo) backwards; Sequence drives its children.
  virtual void GotoLocal(Micros local, bool forward);
  // A new pass begins (after the previous one was shown to its end).
  virtual void OnNewPass(bool restart) { (void)restart; }

  Micros _duration;

 private:
  friend class TweenManager;
  friend class Sequence;
  friend class TweenWait;
  enum class State { Active, Completed, Killed };

  // Places the tween at `position` (clamped), from its delay on.
  void Goto(Micros position);
  void GotoPass(int pass, Micros inPass);
  void CaptureOnce();
  void Advance(Micros delta);
  void Finish();
  bool TargetGone() const;

  TweenManager* _manager = nullptr;
  ObjectId _target;
  std::function<void()> _onComplete;
  std::function<void()> _onKill;
  Micros _delay = 0;
  Micros _position = 0;
  std::int64_t _madeOnFrame = 0;
  int _loops = 1;
  int _loopIndex = 0;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  State _state = State::Active;
  bool _captured = false;
  bool _paused = false;
  bool _ignoreTimeScale = false;
  bool _nested = false;  // owned by a sequence, stepped through it
};

// Steps of tweens: Append adds after everything so far, Join runs alongside
// the last appended one, Insert at a fixed time. Each child starts when the
// sequence reaches it, so leftover time of a frame carries into the next
// step and nothing drifts. Children must be fresh (not yet stepped).
class Sequence final : public Tween {
 public:
  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(double atSeconds, Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double atSeconds, std::function<void()> callback);
  Sequence& AppendInterval(double seconds);

 private:
  friend class TweenManager;
  Sequence() : Tween(0) {}
  struct Step {
    Micros at;
    std::unique_ptr<Tween> tween;      // null for a callback
    std::function<void()> callback;
    bool done = false;                 // the callback ran, or the child completed, this pass
  };
  void Place(Micros at, Tween* tween, std::function<void()> callback);
  void Apply(float) override {}
  void GotoLocal(Micros local, bool forward) override;
  void OnNewPass(bool restart) override;

  std::vector<Step> _steps;  // by start time, then by order added
  Micros _lastAppendAt = 0;
};

// What colour and fade tweens drive; platform/ui's widgets implement it.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color color() const = 0;
  virtual void SetColor(const Color& color) = 0;
  // A canvas group has an alpha and no colour: it overrides these two.
  virtual float alpha() const { return color().a; }
  virtual void SetAlpha(float alpha) {
    Color c = color();
    c.a = alpha;
    SetColor(c);
  }
};

// `co_await tween`: resumes on the frame after it completes or dies. With
// the manager's complete-instantly switch on, the tween completes at the
// co_await and the routine goes straight on.
class TweenWait final : public PollWait<TweenWait> {
 public:
  explicit TweenWait(Tween& tween) : _tween(tween) {}
  bool await_ready();
  bool Ready() {
    Tween* tween = _tween.Get();
    return tween == nullptr || !tween->IsActive();
  }

 private:
  Ref<Tween> _tween;
};

inline TweenWait operator co_await(Tween& tween) { return TweenWait(tween); }
static_assert(std::is_trivially_destructible_v<TweenWait>);

}  // namespace Platform
