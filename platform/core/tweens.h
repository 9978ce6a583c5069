#pragma once
// The tween factories, on the current engine. Each reads its start value
// when it starts, ties its life to its target, and returns the tween for
// chaining (SetEase, SetDelay, SetLoops, OnComplete, ...).

#include <concepts>
#include <functional>

#include "platform/core/scene_object.h"
#include "platform/core/tween.h"

namespace Platform {

// World position of the pivot.
Tween& MoveTo(SceneObject& target, Vector3 world, double seconds);
Tween& LocalMoveTo(SceneObject& target, Vector3 local, double seconds);
Tween& AnchorMoveTo(SceneObject& target, Vector2 anchored, double seconds);
Tween& SizeTo(SceneObject& target, Vector2 sizeDelta, double seconds);
Tween& ScaleTo(SceneObject& target, Vector3 scale, double seconds);
Tween& ScaleTo(SceneObject& target, float uniform, double seconds);
// Local Euler angles, moved component by component from the start angles
// (-3600 to 0 spins ten times; no shortest-path wrapping).
Tween& RotateTo(SceneObject& target, Vector3 degrees, double seconds);

// From `from` to `to`; the setter receives each value. SetTarget(object)
// makes the tween die with that object.
Tween& ValueTo(float from, float to, double seconds, std::function<void(float)> setter);
Tween& ValueTo(Vector2 from, Vector2 to, double seconds, std::function<void(Vector2)> setter);
Tween& ValueTo(Vector3 from, Vector3 to, double seconds, std::function<void(Vector3)> setter);
Tween& ValueTo(Color from, Color to, double seconds, std::function<void(Color)> setter);

Sequence& NewSequence();

// Top-level tweens targeting `target` (e.g. a button's running scale).
int KillTweensOf(const Object& target, bool complete = false);

// Colour and fade of a component that is a ColorTarget (an image, a text, a
// canvas group).
Tween& ColorTo(Object& owner, ColorTarget& target, Color to, double seconds);
Tween& FadeTo(Object& owner, ColorTarget& target, float alpha, double seconds);

template <typename T>
  requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget>
Tween& ColorTo(T& target, Color to, double seconds) {
  return ColorTo(static_cast<Object&>(target), static_cast<ColorTarget&>(target), to, seconds);
}

template <typename T>
  requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget>
Tween& FadeTo(T& target, float alpha, double seconds) {
  return FadeTo(static_cast<Object&>(target), static_cast<ColorTarget&>(target), alpha, seconds);
}

}  // namespace Platform
