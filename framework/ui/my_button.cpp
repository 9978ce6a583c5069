/*
 * Gives a button its press feedback, with isPointerDown as the state: a press sets it and changes
 * the position or scale, and release, pointer exit and disabling all undo that through Restore.
 * The click sound is one function shared by all instances.
 */
#include "framework/ui/my_button.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"

namespace ClientFramework {

namespace {
std::function<void()>& ClickSound() {
  static std::function<void()> play;
  return play;
}
}  // namespace

void MyButton::SetClickSound(std::function<void()> play) { ClickSound() = std::move(play); }

void MyButton::ReadLayoutFields(const Platform::LayoutFields& fields) {
  const std::string type = fields.String("animationType", "AnchoredPosition");
  if (type == "Scale") {
    SetScaleAnimation();
  } else if (type == "AnchoredPosition") {
    SetAnchoredPosAnimation();
  } else {
    fields.Fail("animationType", "is \"AnchoredPosition\" or \"Scale\"");
  }
}

// Taken here and not at the press, so a scale that is already shrunk cannot become the base.
void MyButton::Awake() { baseLocalScale = transform().localScale(); }

void MyButton::OnDisable() {
  // Hidden mid-press (its panel closed): it comes back as it was.
  if (isPointerDown) Restore();
}

void MyButton::OnPointerDown(Platform::PointerEventData&) {
  // Only the press is refused: a button that stops being interactable while held is still
  // restored.
  if (!IsInteractable()) return;
  if (const auto& play = ClickSound()) play();
  isPointerDown = true;
  Platform::RectTransform& rect = transform();
  if (animationType == MyAnimationType::AnchoredPosition) {
    m_ptInit = rect.anchoredPosition();
    // From (10, 20) the button moves to (12, 18).
    rect.SetAnchoredPosition(m_ptInit + Vec2Offest);
  } else {
    Platform::KillTweensOf(sceneObject());
    Platform::ScaleTo(sceneObject(), baseLocalScale * PressedScale, PressSeconds).SetEase(Platform::Ease::OutExpo);
  }
}

void MyButton::OnPointerUp(Platform::PointerEventData&) {
  if (isPointerDown) Restore();
}

void MyButton::OnPointerExit(Platform::PointerEventData&) {
  if (isPointerDown) Restore();
}

void MyButton::Restore() {
  isPointerDown = false;
  Platform::RectTransform& rect = transform();
  if (animationType == MyAnimationType::AnchoredPosition) {
    rect.SetAnchoredPosition(m_ptInit);
  } else {
    // The shrink may still be running and would overwrite the scale set below.
    Platform::KillTweensOf(sceneObject());
    rect.SetLocalScale(baseLocalScale);
  }
}

}  // namespace ClientFramework
