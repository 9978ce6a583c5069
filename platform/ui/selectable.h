#pragma once
// The base of what the player operates (buttons, toggles, input fields): it
// answers only while interactable, enabled, on an active object, and not
// under a canvas group that turns interaction off.

#include "platform/core/component.h"

namespace Platform {

class Selectable : public Behaviour {
 public:
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool IsInteractable() const;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

 private:
  bool _interactable = true;
};

}  // namespace Platform
