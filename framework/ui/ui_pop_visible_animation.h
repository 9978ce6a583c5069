#pragma once
// The pop-in of a dialog: the dimming picture behind it fades from clear
// black to 0.8 alpha while the dialog's body grows from nothing to full size
// with an out-back overshoot, both over 0.2 s. Closing has no animation.
// A dialog keeps one in a field `visibleAnimation`, binds it in OnCreate
// (UIInit) and plays it in OnShow.

#include <functional>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/graphic.h"

namespace ClientFramework {

class UIPopVisibleAnimation {
 public:
  // Fully transparent black, where the mask starts.
  static constexpr Platform::Color Transparent_Black{0.0f, 0.0f, 0.0f, 0.0f};
  // The mask's alpha once shown.
  static constexpr float PopMaskFade = 0.8f;
  static constexpr double Seconds = 0.2;

  void UIInit(Platform::Graphic* mask, Platform::SceneObject* content);
  // Restarts the pop-in from the beginning (a pop-in still running is dropped).
  void ShowAnimation();
  // Runs `call` at once; the dialog closes itself in it.
  void CloseAnimation(const std::function<void()>& call);

  Platform::Ref<Platform::Graphic> maskImg;
  Platform::Ref<Platform::SceneObject> contentTrans;
};

}  // namespace ClientFramework
