#pragma once
// The end-now confirmation in front of a table: Continue plays on, End ends
// the match. The table is paused while it shows (GamePause true), and both
// answers close it: Continue with GamePause false, End with EndGameNow.
// The table's End button and Escape open it through the hall's ShowUI
// (UIGameEndNow); the hall's in-game settings open the same panel.

#include "platform/core/component.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class UIGameEndNowPanel : public Platform::Behaviour {
 public:
  // "continueButton" and "endButton": objects with a Button.
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Awake() override;

  // In front of everything, the table paused.
  void Show();
  bool IsShown() const;
  // Closes and plays on.
  void Continue();
  // Closes and ends the match.
  void End();

  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UIGameEndNowPanel>(*this); }

 private:
  void Wire(const Platform::Ref<Platform::SceneObject>& button, void (UIGameEndNowPanel::*answer)());
  Platform::Ref<Platform::SceneObject> _continueButton;
  Platform::Ref<Platform::SceneObject> _endButton;
  bool _wired = false;
};

}  // namespace Tessary::Controller
