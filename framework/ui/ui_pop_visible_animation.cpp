/*
 * Plays a dialog's pop-in on the two objects bound by UIInit; ShowAnimation skips one that is
 * missing, and the other still animates.
 */
#include "framework/ui/ui_pop_visible_animation.h"

#include "platform/core/tweens.h"

namespace ClientFramework {

void UIPopVisibleAnimation::UIInit(Platform::Graphic* mask, Platform::SceneObject* content) {
  maskImg = mask;
  contentTrans = content;
}

void UIPopVisibleAnimation::ShowAnimation() {
  if (Platform::Graphic* mask = maskImg.Get()) {
    // Running tweens are stopped before the start value is set, or they would go on writing over
    // it.
    Platform::KillTweensOf(*mask);
    mask->SetColor(Transparent_Black);
    Platform::FadeTo(*mask, PopMaskFade, Seconds);
  }
  if (Platform::SceneObject* content = contentTrans.Get()) {
    Platform::KillTweensOf(*content);
    content->transform().SetLocalScale(Platform::Vector3{});
    Platform::ScaleTo(*content, 1.0f, Seconds).SetEase(Platform::Ease::OutBack);
  }
}

void UIPopVisibleAnimation::CloseAnimation(const std::function<void()>& call) {
  if (call) call();
}

}  // namespace ClientFramework
