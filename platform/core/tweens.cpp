/*
 * Builds tweens and registers them with the current engine's tween manager, which owns them. A
 * factory converts seconds to microseconds, pairs a getter with a setter for one property, and
 * ties the tween to the object whose death must stop it. PropertyTween reads its start from the
 * subject when the tween captures, while ValueTween is given both ends up front and reports
 * through a callback. An engine must be current when any of these functions is called.
 */
#include "platform/core/tweens.h"

#include "platform/core/engine.h"

namespace Platform {
namespace {

// One overload per value type lets the tween templates below call the same name for any V. Nothing
// is clamped in the float form: from 10 to 20 at t = 1.1 gives 21, so an overshooting ease can
// pass the end.
float Interpolate(float from, float to, float t) { return from + (to - from) * t; }
Vector2 Interpolate(Vector2 from, Vector2 to, float t) { return Vector2::Lerp(from, to, t); }
Vector3 Interpolate(Vector3 from, Vector3 to, float t) { return Vector3::Lerp(from, to, t); }
Color Interpolate(Color from, Color to, float t) { return Color::Lerp(from, to, t); }

// Uses the same rounding as delays and sequence times, so all of them add up in whole
// microseconds.
Micros Duration(double seconds) { return WaitSeconds::RoundedMicros(seconds); }

// A property of a live object, read and written through plain functions on
// a subject pointer (a transform, a colour target) that the target keeps alive.
template <typename V>
class PropertyTween final : public Tween {
 public:
  using Getter = V (*)(void* subject);
  using Setter = void (*)(void* subject, const V& value);
  // The subject has lost its type, so get and set must cast it back to exactly the type it was
  // passed as. The tween itself does not check that the subject is alive; that rests on SetTarget.
  PropertyTween(void* subject, Getter get, Setter set, V to, Micros duration)
      : Tween(duration), _subject(subject), _get(get), _set(set), _to(to) {}

 private:
  // _from holds a default value until this runs. The base class captures before it first calls
  // Apply, so that default is not shown.
  void Capture() override { _from = _get(_subject); }
  void Apply(float eased) override { _set(_subject, Interpolate(_from, _to, eased)); }

  void* _subject;
  Getter _get;
  Setter _set;
  V _from{};
  V _to;
};

// There is no Capture here: the start is fixed at creation, even if a delay passes before the
// first step.
template <typename V>
class ValueTween final : public Tween {
 public:
  ValueTween(V from, V to, Micros duration, std::function<void(V)> setter)
      : Tween(duration), _from(from), _to(to), _setter(std::move(setter)) {}

 private:
  void Apply(float eased) override {
    // Calling an empty std::function throws, so a tween made without a setter simply runs as a
    // timer.
    if (_setter) _setter(Interpolate(_from, _to, eased));
  }

  V _from;
  V _to;
  std::function<void(V)> _setter;
};

// Callers must name V explicitly, because a lambda passed for a function pointer parameter would
// make deduction fail.
template <typename V>
Tween& TransformTween(SceneObject& target, V (*get)(void*), void (*set)(void*, const V&), V to, double seconds) {
  Tween& tween = Engine::Current().tweens().Add<PropertyTween<V>>(&target.transform(), get, set, to, Duration(seconds));
  // The life is tied to the scene object, whose transform is the subject.
  return tween.SetTarget(target);
}

RectTransform& T(void* subject) { return *static_cast<RectTransform*>(subject); }
// The factories pass a ColorTarget pointer, not a pointer to the concrete widget. With several
// base classes the two addresses can differ, and a cast from void* cannot correct that.
ColorTarget& C(void* subject) { return *static_cast<ColorTarget*>(subject); }

}  // namespace

Tween& MoveTo(SceneObject& target, Vector3 world, double seconds) {
  return TransformTween<Vector3>(
      target, [](void* s) { return T(s).position(); }, [](void* s, const Vector3& v) { T(s).SetPosition(v); }, world,
      seconds);
}

Tween& LocalMoveTo(SceneObject& target, Vector3 local, double seconds) {
  return TransformTween<Vector3>(
      target, [](void* s) { return T(s).localPosition(); }, [](void* s, const Vector3& v) { T(s).SetLocalPosition(v); },
      local, seconds);
}

Tween& AnchorMoveTo(SceneObject& target, Vector2 anchored, double seconds) {
  return TransformTween<Vector2>(
      target, [](void* s) { return T(s).anchoredPosition(); },
      [](void* s, const Vector2& v) { T(s).SetAnchoredPosition(v); }, anchored, seconds);
}

Tween& SizeTo(SceneObject& target, Vector2 sizeDelta, double seconds) {
  return TransformTween<Vector2>(
      target, [](void* s) { return T(s).sizeDelta(); }, [](void* s, const Vector2& v) { T(s).SetSizeDelta(v); },
      sizeDelta, seconds);
}

Tween& ScaleTo(SceneObject& target, Vector3 scale, double seconds) {
  return TransformTween<Vector3>(
      target, [](void* s) { return T(s).localScale(); }, [](void* s, const Vector3& v) { T(s).SetLocalScale(v); },
      scale, seconds);
}

Tween& ScaleTo(SceneObject& target, float uniform, double seconds) {
  // The start is still read per axis, so an uneven scale such as {1, 2, 1} eases into the uniform
  // one.
  return ScaleTo(target, Vector3{uniform, uniform, uniform}, seconds);
}

// Going from 350 to 10 turns back through 180 rather than forwards by 20 degrees.
Tween& RotateTo(SceneObject& target, Vector3 degrees, double seconds) {
  return TransformTween<Vector3>(
      target, [](void* s) { return T(s).localEulerAngles(); },
      [](void* s, const Vector3& v) { T(s).SetLocalEulerAngles(v); }, degrees, seconds);
}

// No target is set, so KillTweensOf cannot find this tween until the caller uses SetTarget. The
// same holds for the other ValueTo forms.
Tween& ValueTo(float from, float to, double seconds, std::function<void(float)> setter) {
  return Engine::Current().tweens().Add<ValueTween<float>>(from, to, Duration(seconds), std::move(setter));
}

Tween& ValueTo(Vector2 from, Vector2 to, double seconds, std::function<void(Vector2)> setter) {
  return Engine::Current().tweens().Add<ValueTween<Vector2>>(from, to, Duration(seconds), std::move(setter));
}

Tween& ValueTo(Vector3 from, Vector3 to, double seconds, std::function<void(Vector3)> setter) {
  return Engine::Current().tweens().Add<ValueTween<Vector3>>(from, to, Duration(seconds), std::move(setter));
}

Tween& ValueTo(Color from, Color to, double seconds, std::function<void(Color)> setter) {
  return Engine::Current().tweens().Add<ValueTween<Color>>(from, to, Duration(seconds), std::move(setter));
}

Sequence& NewSequence() { return Engine::Current().tweens().NewSequence(); }

// Tweens inside a sequence are not found, since the sequence took them off the manager's list.
// With complete set, completion callbacks run during this call.
int KillTweensOf(const Object& target, bool complete) { return Engine::Current().tweens().KillTweensOf(target, complete); }

// A ColorTarget has no object id, so the owner supplies one. The owner must keep the target alive
// for as long as it lives itself.
Tween& ColorTo(Object& owner, ColorTarget& target, Color to, double seconds) {
  Tween& tween = Engine::Current().tweens().Add<PropertyTween<Color>>(
      &target, [](void* s) { return C(s).color(); }, [](void* s, const Color& c) { C(s).SetColor(c); }, to,
      Duration(seconds));
  return tween.SetTarget(owner);
}

// Goes through alpha and SetAlpha, so it also works on a target that has an alpha but no colour.
Tween& FadeTo(Object& owner, ColorTarget& target, float alpha, double seconds) {
  Tween& tween = Engine::Current().tweens().Add<PropertyTween<float>>(
      &target, [](void* s) { return C(s).alpha(); }, [](void* s, const float& a) { C(s).SetAlpha(a); }, alpha,
      Duration(seconds));
  return tween.SetTarget(owner);
}

}  // namespace Platform
