/*
 * Keeps a layout tile's active flag, check mark and animation together. Activating or deactivating
 * sets the flag and the mark at once, but the animator is touched in OnEnable alone, so a change
 * made while the tile is shown reaches the animation the next time it is enabled.
 */
#include "variants/layouts/visualise_element.h"

namespace Tessary::Controller {

void VisualiseElement::ActivateCheckmark() {
  // Set whether or not a mark exists, since OnEnable relies on it.
  _isActive = true;
  if (Platform::Image* mark = CheckMark.Get()) mark->SetEnabled(true);
}

void VisualiseElement::DeactivateCheckmark() {
  _isActive = false;
  if (Platform::Image* mark = CheckMark.Get()) mark->SetEnabled(false);
}

void VisualiseElement::OnEnable() {
  Platform::Animator* animator = Anim.Get();
  if (animator == nullptr) return;
  animator->SetEnabled(_isActive);
  if (_isActive)
    animator->SetTrigger(_animationActionTrigger);
  else
    animator->ResetTrigger(_animationActionTrigger);
}

void VisualiseElement::ReadLayoutFields(const Platform::LayoutFields& fields) {
  VisualImage = fields.ComponentAt<Platform::Image>("visualImage");
  CheckMark = fields.ComponentAt<Platform::Image>("checkMark");
  Anim = fields.ComponentAt<Platform::Animator>("anim");
  Btn = fields.ComponentAt<Platform::Button>("button");
}

void VisualiseElement::RemapReferences(const Platform::CloneMap& map) {
  VisualImage = map.Remap(VisualImage);
  CheckMark = map.Remap(CheckMark);
  Anim = map.Remap(Anim);
  Btn = map.Remap(Btn);
}

}  // namespace Tessary::Controller
