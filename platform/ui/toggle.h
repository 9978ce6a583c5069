#pragma once
// A toggle: on or off, switched by a click or by code. Code may set it with
// the change event (SetIsOn) or quietly (SetIsOnWithoutNotify), as a screen
// does when it redraws from stored settings. Its graphic (a check mark) is
// enabled exactly while it is on.

#include "platform/core/event_system.h"
#include "platform/core/object.h"
#include "platform/ui/clone.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class Toggle final : public Selectable, public IPointerClickHandler, public CloneAware {
 public:
  void RemapReferences(const CloneMap& map) override { _graphic = map.Remap(_graphic); }
  void OnPointerClick(PointerEventData&) override { Click(); }

  bool isOn() const { return _isOn; }
  // Fires onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return _onValueChanged; }

  const Ref<Graphic>& graphic() const { return _graphic; }
  void SetGraphic(Ref<Graphic> graphic);

  // A click flips it when interactable.
  void Click();

  void OnEnable() override { ShowState(); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }

 private:
  void ShowState();

  bool _isOn = false;
  Ref<Graphic> _graphic;
  UiEvent<bool> _onValueChanged;
};

}  // namespace Platform
