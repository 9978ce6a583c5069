#pragma once
// Binds a table button to a table action by name, as authored in the layout:
//   { "kind": "Behaviour", "type": "TableButton",
//     "fields": { "target": "/", "action": "ClickExit" } }
// A click on the object's Button runs the action on the target object. The
// engine registers the table controller's actions; the services that own
// other buttons (undo, hints, auto-complete) register theirs. A layout
// naming an unknown action is refused.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class TableButton : public Platform::Behaviour {
 public:
  // Runs the action on the target object; false when the target lacks the
  // component the action needs.
  using Action = std::function<bool(Platform::SceneObject& target)>;

  // A later registration of a name replaces the earlier one.
  static void RegisterAction(std::string name, Action action);
  static bool HasAction(std::string_view name);
  // The table controller's buttons: "BackToHall", "ClickExit",
  // "ClickSettings", "OnClickSoundSwitch", "OnClickAutoCompleteEnablingSwitch",
  // "OnClickHighlightDraggableSwitch", "OnClickOrientationSwitch",
  // "OnClickOrientationStateSwitch".
  static void RegisterGameManagerActions();
  // "HintButtonAction" (the hint manager's) and "CompleteGame" (auto-complete's).
  static void RegisterHintActions();

  void Press();
  const std::string& ActionName() const { return _action; }

  // "target" (default the button's own object) and "action".
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::Ref<Platform::SceneObject> _target;
  std::string _action;
  std::uint64_t _listener = 0;
};

}  // namespace Tessary::Controller
