/*
 * Keeps one process-wide map from action names to functions and lets a button in a layout run an
 * entry of it. Registration fills the map first; reading the layout then checks the name, Awake
 * hooks Press to the object's Button, and a click looks the name up again and runs the action on
 * the target. The built-in actions share one template, which finds a component on the target and
 * calls a fixed method on it.
 */
#include "engine/controller/match/table_button.h"

#include <map>

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/hints/hint_manager.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace Tessary::Controller {

namespace {

// A function-local static is built on first use, so registration works however early it is called.
// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, TableButton::Action, std::less<>>& Actions() {
  static std::map<std::string, TableButton::Action, std::less<>> actions;
  return actions;
}

// An action that calls `Method` on the target's component of type T.
template <typename T, auto Method>
void RegisterComponentAction(std::string name) {
  // The lambda captures nothing: T and Method are fixed at compile time, so each registered method
  // gets its own instantiation. The component is looked up on every press, not stored.
  TableButton::RegisterAction(std::move(name), [](Platform::SceneObject& target) {
    T* component = target.GetComponent<T>();
    if (component == nullptr) return false;
    (component->*Method)();
    // True means that the method was called, not that it had an effect.
    return true;
  });
}

template <auto Method>
void RegisterManagerAction(std::string name) {
  RegisterComponentAction<GameManager, Method>(std::move(name));
}

}  // namespace

void TableButton::RegisterAction(std::string name, Action action) { Actions()[std::move(name)] = std::move(action); }

bool TableButton::HasAction(std::string_view name) { return Actions().find(name) != Actions().end(); }

void TableButton::RegisterGameManagerActions() {
  RegisterManagerAction<&GameManager::BackToHall>("BackToHall");
  RegisterManagerAction<&GameManager::ClickExit>("ClickExit");
  RegisterManagerAction<&GameManager::ClickSettings>("ClickSettings");
  RegisterManagerAction<&GameManager::OnClickSoundSwitch>("OnClickSoundSwitch");
  RegisterManagerAction<&GameManager::OnClickAutoCompleteEnablingSwitch>("OnClickAutoCompleteEnablingSwitch");
  RegisterManagerAction<&GameManager::OnClickHighlightDraggableSwitch>("OnClickHighlightDraggableSwitch");
  RegisterManagerAction<&GameManager::OnClickOrientationSwitch>("OnClickOrientationSwitch");
  RegisterManagerAction<&GameManager::OnClickOrientationStateSwitch>("OnClickOrientationStateSwitch");
}

void TableButton::RegisterHintActions() {
  RegisterComponentAction<HintManager, &HintManager::HintButtonAction>("HintButtonAction");
  RegisterComponentAction<AutoCompleteManager, &AutoCompleteManager::CompleteGame>("CompleteGame");
}

void TableButton::ReadLayoutFields(const Platform::LayoutFields& fields) {
  // Without a "target" the reference stays unset here, and Awake points it at the button's own
  // object.
  if (Platform::SceneObject* target = fields.Object("target")) _target = target;
  _action = fields.String("action");
  // The name is checked while the layout is read, so a misspelt action shows up at load and not at
  // the first click.
  if (!HasAction(_action)) fields.Fail("action", "\"" + _action + "\" is not a table action");
}

void TableButton::Awake() {
  if (!_target) _target = &sceneObject();
  Platform::Button* button = GetComponent<Platform::Button>();
  if (button == nullptr) {
    Platform::Log::Error("TableButton", "\"", sceneObject().Path(), "\" has no Button; its action never runs");
    return;
  }
  // The listener holds a Ref and not a bare this, because the Button keeps the listener and may
  // call it when this behaviour no longer resolves.
  Platform::Ref<TableButton> self(this);
  _listener = button->onClick().AddListener([self] {
    if (TableButton* pressed = self.Get()) pressed->Press();
  });
}

void TableButton::OnDestroy() {
  // A _listener of 0 means that Awake found no Button and added nothing, so there is nothing to
  // remove.
  if (Platform::Button* button = GetComponent<Platform::Button>(); button != nullptr && _listener != 0)
    button->onClick().RemoveListener(_listener);
}

void TableButton::Press() {
  const auto found = Actions().find(_action);
  Platform::SceneObject* target = _target.Get();
  // An unknown name or a target that is gone makes the press do nothing, without a log entry; only
  // a target lacking the needed component is logged.
  if (found == Actions().end() || target == nullptr) return;
  if (!found->second(*target))
    Platform::Log::Error("TableButton", "\"", target->Path(), "\" cannot run \"", _action, "\"");
}

}  // namespace Tessary::Controller
