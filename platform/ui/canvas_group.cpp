/*
 * Works out the effective alpha and interactability of an object by walking from it up to the root
 * through every enabled group.
 */
#include "platform/ui/canvas_group.h"

namespace Platform {

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1.0f;
  for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // Nested groups at 0.5 and 0.5 give 0.25.
      alpha *= group->_alpha;
      if (group->_ignoreParentGroups) return alpha;
    }
  }
  return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // Checked before the parent cut-off, so a group's own setting still counts when it ignores
      // its parents.
      if (!group->_interactable) return false;
      if (group->_ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace Platform
