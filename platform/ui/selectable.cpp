/*
 * Combines three conditions, reaching the canvas groups only once the object's own state passes.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace Platform {

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(sceneObject());
}

}  // namespace Platform
