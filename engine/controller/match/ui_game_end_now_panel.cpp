/*
 * Shows and hides the end-now panel and reports each step through UniEvent, so it needs no pointer
 * to the table. Awake wires the two buttons to Continue and End, which can also be called
 * directly. Show pauses the table, and either answer hides the panel before it sends its event.
 */
#include "engine/controller/match/ui_game_end_now_panel.h"

#include "framework/uni_event.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace Tessary::Controller {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

void UIGameEndNowPanel::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (Platform::SceneObject* button = fields.Object("continueButton")) _continueButton = button;
  if (Platform::SceneObject* button = fields.Object("endButton")) _endButton = button;
}

void UIGameEndNowPanel::Awake() {
  // Without this flag, a second Awake would add another listener to each button.
  if (_wired) return;
  _wired = true;
  Wire(_continueButton, &UIGameEndNowPanel::Continue);
  Wire(_endButton, &UIGameEndNowPanel::End);
}

void UIGameEndNowPanel::Wire(const Platform::Ref<Platform::SceneObject>& object, void (UIGameEndNowPanel::*answer)()) {
  Platform::Button* button = object ? object->GetComponent<Platform::Button>() : nullptr;
  // Each button is wired separately, so a missing one is logged and the other still works.
  if (button == nullptr) {
    Platform::Log::Error("UIGameEndNowPanel", "\"", sceneObject().Path(), "\" lacks one of its two buttons");
    return;
  }
  Platform::Ref<UIGameEndNowPanel> self(this);
  (void)button->onClick().AddListener([self, answer] {
    if (UIGameEndNowPanel* panel = self.Get()) (panel->*answer)();
  });
}

void UIGameEndNowPanel::Show() {
  UniEvent::Run<bool>(GameEventType::GamePause, true);
  sceneObject().SetActive(true);
  sceneObject().SetAsLastSibling();
}

// Asks for activity in the hierarchy, so a panel under an inactive parent counts as not shown and
// both answers ignore it.
bool UIGameEndNowPanel::IsShown() const { return sceneObject().activeInHierarchy(); }

void UIGameEndNowPanel::Continue() {
  // A call while the panel is hidden must not send GamePause false, as that would lift a pause
  // this panel did not set.
  if (!IsShown()) return;
  sceneObject().SetActive(false);
  UniEvent::Run<bool>(GameEventType::GamePause, false);
}

void UIGameEndNowPanel::End() {
  // Hiding the panel makes this test fail from then on, so a second press sends no second
  // EndGameNow.
  if (!IsShown()) return;
  sceneObject().SetActive(false);
  UniEvent::Run<>(GameEventType::EndGameNow);
}

}  // namespace Tessary::Controller
