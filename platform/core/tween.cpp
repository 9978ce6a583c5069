/*
 * Turns a moment in time into a value on screen and decides when a tween ends. The frame loop
 * calls Advance, which moves the position and hands it to Goto; Goto splits it into a pass and a
 * time inside that pass, and GotoPass mirrors the time for yoyo loops. GotoLocal then either eases
 * one value or, in a Sequence, drives the children in start order through their own Goto. Start
 * values are captured once, before the first value is applied. Completed and Killed are final
 * states.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/tween_manager.h"

namespace Platform {

// A negative duration becomes 0. The frame number lets the manager give a tween made this frame a
// delta of 0.
Tween::Tween(Micros duration) : _duration(std::max<Micros>(duration, 0)), _madeOnFrame(Time::frameCount()) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(double seconds) {
  _delay = WaitSeconds::RoundedMicros(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // 0 loops becomes 1, and any negative count becomes -1, the one mark for endless.
  _loops = loops < 0 ? -1 : std::max(loops, 1);
  _loopType = type;
  return *this;
}

// The delay counts once, not per loop: delay 100000 with three passes of 200000 gives 700000.
Micros Tween::TotalMicros() const { return _delay + _duration * (_loops < 0 ? 1 : _loops); }

// Looks the target up by id, so a deleted target is noticed without touching its memory. A tween
// with no target is not tied to anything.
bool Tween::TargetGone() const { return _target && Object::Find(_target) == nullptr; }

void Tween::CaptureOnce() {
  if (_captured) return;
  _captured = true;
  Capture();
}

void Tween::Goto(Micros position) {
  _position = std::clamp<Micros>(position, 0, _loops < 0 ? std::numeric_limits<Micros>::max() : TotalMicros());
  if (_position < _delay) return;
  CaptureOnce();
  const Micros t = _position - _delay;
  // With three passes of 200000 and no delay, t = 450000 is pass 2 at 50000. At t = 600000 the
  // division gives 3, so the defaults stand: pass 2 at its full 200000, not the start of a fourth
  // pass.
  const int passes = _loops < 0 ? std::numeric_limits<int>::max() : _loops;
  int pass = passes - 1;
  Micros inPass = _duration;
  if (_duration > 0 && t / _duration < passes) {
    pass = static_cast<int>(t / _duration);
    inPass = t % _duration;
  }
  if (pass < _loopIndex) _loopIndex = pass;  // a parent yoyo running backwards
  while (_loopIndex < pass) {
    // Show the end of each pass jumped over, so its callbacks run in order.
    GotoPass(_loopIndex, _duration);
    ++_loopIndex;
    OnNewPass(_loopType == LoopType::Restart);
  }
  GotoPass(pass, inPass);
}

void Tween::GotoPass(int pass, Micros inPass) {
  const bool forward = _loopType == LoopType::Restart || pass % 2 == 0;
  // A yoyo's odd passes are mirrored: 50000 into a pass of 200000 shows local time 150000.
  GotoLocal(forward ? inPass : _duration - inPass, forward);
}

void Tween::GotoLocal(Micros local, bool /*forward*/) {
  // A zero duration counts as finished, which avoids dividing by zero and shows the end value.
  const float progress = _duration > 0 ? static_cast<float>(static_cast<double>(local) / static_cast<double>(_duration)) : 1.0f;
  Apply(Evaluate(_ease, progress));
}

void Tween::Advance(Micros delta) {
  Goto(_position + delta);
  if (_loops >= 0 && _position >= TotalMicros()) Finish();
}

void Tween::Finish() {
  if (!IsActive()) return;
  // The state changes before the callback runs, so a Kill or Complete made inside the callback
  // does nothing.
  _state = State::Completed;
  if (_onComplete) _onComplete();
}

void Tween::Complete() {
  if (!IsActive()) return;
  if (_loops >= 0) {
    Goto(TotalMicros());
  } else {
    CaptureOnce();
    // An endless tween has no last pass, so it snaps to the end of the pass it is in.
    GotoPass(_loopIndex, _duration);
  }
  Finish();
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    Complete();
    return;
  }
  _state = State::Killed;
  if (_onKill) _onKill();
}

Sequence& Sequence::Append(Tween& tween) {
  // Noted before Place extends _duration, so Join can use the same start. After appending 0.2 s
  // and then 0.3 s, Join places at 200000. Callbacks and intervals leave this mark alone.
  _lastAppendAt = _duration;
  Place(_duration, &tween, nullptr);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Place(_lastAppendAt, &tween, nullptr);
  return *this;
}

Sequence& Sequence::Insert(double atSeconds, Tween& tween) {
  Place(WaitSeconds::RoundedMicros(atSeconds), &tween, nullptr);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Place(_duration, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
  Place(WaitSeconds::RoundedMicros(atSeconds), nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  _duration += WaitSeconds::RoundedMicros(seconds);
  return *this;
}

void Sequence::Place(Micros at, Tween* tween, std::function<void()> callback) {
  Step step{at, nullptr, std::move(callback)};
  if (tween != nullptr) {
    if (tween == this || tween->_nested || tween->_captured || tween->_position > 0 || !tween->IsActive()) {
      Log::Error("Tween", "a sequence takes only fresh tweens; this one is ignored");
      return;
    }
    if (tween->_loops < 0) {
      Log::Warning("Tween", "an endless tween inside a sequence plays one pass");
      tween->_loops = 1;
    }
    step.tween = tween->_manager->Adopt(*tween);
    step.tween->_nested = true;
    // The child's length is read here once, so its delay and loops must be set before it is added.
    _duration = std::max(_duration, at + step.tween->TotalMicros());
  } else {
    _duration = std::max(_duration, at);
  }
  // Keep the steps by start time; equal times keep the order they were added in.
  const auto after = std::upper_bound(_steps.begin(), _steps.end(), at,
                                      [](Micros value, const Step& s) { return value < s.at; });
  _steps.insert(after, std::move(step));
}

void Sequence::GotoLocal(Micros local, bool forward) {
  for (Step& step : _steps) {
    if (step.tween == nullptr) {
      // Callbacks fire only while running forwards, and once per pass; OnNewPass clears the flag.
      if (forward && !step.done && local >= step.at) {
        step.done = true;
        if (step.callback) step.callback();
      }
      continue;
    }
    Tween& child = *step.tween;
    const Micros relative = local - step.at;
    if (relative < 0 && !child._captured) continue;  // not reached yet
    if (child.TargetGone()) continue;
    child.Goto(relative);
    if (forward && !step.done && relative >= child.TotalMicros()) {
      step.done = true;
      // The callback is called directly and the child stays Active, so a looping sequence can play
      // it again.
      if (child._onComplete) child._onComplete();
    }
  }
}

void Sequence::OnNewPass(bool restart) {
  for (Step& step : _steps) step.done = false;
  if (!restart) return;
  // Back to the start: the earliest child's start values win.
  for (auto it = _steps.rbegin(); it != _steps.rend(); ++it) {
    Tween* child = it->tween.get();
    if (child == nullptr || !child->_captured || child->TargetGone()) continue;
    child->_loopIndex = 0;
    child->_position = 0;
    // Goto(0) would return early for a child with a delay, so the start value is applied through
    // GotoPass.
    child->GotoPass(0, 0);
  }
}

bool TweenWait::await_ready() {
  Tween* tween = _tween.Get();
  if (tween == nullptr || !tween->IsActive()) return true;
  if (tween->_manager != nullptr && tween->_manager->completeInstantly()) {
    // Completion callbacks run here, before the waiting routine continues.
    tween->Complete();
    return true;
  }
  return false;
}

}  // namespace Platform
