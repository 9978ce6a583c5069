#pragma once
// A button: its click fires when a press is released over it (the event
// system decides that), only while it is interactable.

#include "platform/core/event_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { Click(); }

  UiEvent<>& onClick() { return _onClick; }

  // A click reached the button: fires onClick when interactable.
  void Click();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

 private:
  UiEvent<> _onClick;
};

}  // namespace Platform
