#pragma once
// A canvas group fades and gates a whole subtree: its alpha multiplies the
// alpha of every graphic below it, `interactable` off disables the
// selectables below it, and `blocksRaycasts` off lets touches pass through
// the subtree to whatever lies behind.

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace Platform {

// Fade tweens drive its alpha (it has no colour of its own: white at that alpha).
class CanvasGroup final : public Behaviour, public ColorTarget {
 public:
  float alpha() const override { return _alpha; }
  void SetAlpha(float alpha) override { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  Color color() const override { return Color(1, 1, 1, _alpha); }
  void SetColor(const Color& color) override { SetAlpha(color.a); }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
  // The groups above this one no longer apply to this subtree.
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

  bool BlocksRaycastsBelow() const override { return isActiveAndEnabled() && !_blocksRaycasts; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

  // Product of the enabled groups' alphas from `object` up, stopping after
  // one that ignores its parents.
  static float AlphaAt(const SceneObject& object);
  // False when an enabled group from `object` up is not interactable.
  static bool InteractableAt(const SceneObject& object);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Platform
