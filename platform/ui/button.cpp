/*
 * Passes a click on to the listeners only while IsInteractable holds.
 */
#include "platform/ui/button.h"

namespace Platform {

void Button::Click() {
  if (IsInteractable()) _onClick.Invoke();
}

}  // namespace Platform
