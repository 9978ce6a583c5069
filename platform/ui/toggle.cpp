/*
 * The setters here store their value and then call ShowState; only SetIsOn, which Click goes
 * through, also fires the event, after the graphic is updated.
 */
#include "platform/ui/toggle.h"

namespace Platform {

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  _isOn = on;
  ShowState();
  _onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowState();
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
  _graphic = graphic;
  ShowState();
}

void Toggle::Click() {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowState() {
  if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

}  // namespace Platform
