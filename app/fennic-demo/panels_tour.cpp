/*
 * Plays a fixed script of taps against the panels, one object driving it frame by frame. Each step
 * names a frame and a way to find its target, and the tap is pushed into the engine's input at the
 * target's centre. A step whose target can't be found is logged and passed over, so the rest of
 * the tour still runs.
 */
#include "panels_tour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "demo_panels.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace Demo {
namespace {

using ClientFramework::UIManager;
using ClientFramework::UIType;
using Platform::SceneObject;

// The frame counts from the tour's own start. The target is a function because the panel it looks
// in may not be open until the step is due.
struct TourStep {
  std::int64_t frame;
  const char* what;
  std::function<SceneObject*()> target;
};

// Null when the manager has no such panel, which Update reports as nothing to tap.
SceneObject* PanelChild(UIType id, const char* path) {
  UIManager* manager = UIManager::Instance();
  ClientFramework::BasePanel* panel = manager->GetUI<ClientFramework::BasePanel>(id);
  return panel != nullptr ? panel->GetChildGo(path) : nullptr;
}

// The OK button of the message box the patching panel shows.
SceneObject* MessageOK() {
  auto* panel = UIManager::Instance()->GetUI<ClientFramework::BasePanel>(UIType::UIPatching);
  SceneObject* go = panel != nullptr ? panel->panelGo.Get() : nullptr;
  if (go == nullptr) return nullptr;
  // Boxes are searched from the last child back, and the inactive template of the same name is
  // passed over.
  for (int i = go->childCount() - 1; i >= 0; --i) {
    SceneObject& child = go->GetChild(i);
    if (child.name() == "MessgeBox" && child.activeSelf()) return child.Find("Content/Btn_OK");
  }
  return nullptr;
}

std::function<SceneObject*()> At(UIType id, const char* path) {
  return [id, path] { return PanelChild(id, path); };
}

std::vector<TourStep> Steps() {
  // Keep the frames in ascending order, because Update stops at the first step that isn't due. The
  // last, 360, lies within PanelsScene::TourFrames, 380, and leaves 20 frames for its effect.
  return {
      {75, "answer the message box", MessageOK},
      {90, "show a tip (tip layer)", At(UIType::UIHall, "Buttons/Tip")},
      {105, "open the page (UI layer)", At(UIType::UIHall, "Buttons/Page")},
      {120, "open a dialog (pop layer)", At(UIType::UIProfile, "Dialog")},
      {140, "stack a second dialog", At(UIType::UISettings, "Body/Stack")},
      {160, "bring the first dialog back to the front", At(UIType::UIGameEndNow, "Body/Stack")},
      {180, "close the front dialog", At(UIType::UISettings, "Body/Close")},
      {195, "close the other dialog", At(UIType::UIGameEndNow, "Body/Close")},
      {210, "close the page", At(UIType::UIProfile, "Close")},
      {225, "reopen the patching panel", At(UIType::UIHall, "Buttons/Updates")},
      {300, "answer the reused message box", MessageOK},
      {315, "reopen the tip", At(UIType::UIHall, "Buttons/Tip")},
      {330, "reopen the page", At(UIType::UIHall, "Buttons/Page")},
      {345, "reopen the dialog", At(UIType::UIProfile, "Dialog")},
      {360, "stack the second dialog again", At(UIType::UISettings, "Body/Stack")},
  };
}

class PanelsTour final : public Platform::Behaviour {
 public:
  void Start() override { _start = Platform::Time::frameCount(); }
  void Update() override {
    const std::int64_t frame = Platform::Time::frameCount() - _start;
    // A loop and not a single test, so steps that fall due together all run in one update. _next
    // moves on before the target is looked up, so a failed step is not tried again.
    while (_next < _steps.size() && _steps[_next].frame <= frame) {
      const TourStep& step = _steps[_next++];
      SceneObject* target = step.target();
      if (target == nullptr || !target->activeInHierarchy()) {
        Platform::Log::Error("Demo", "tour frame ", frame, ": nothing to tap to ", step.what);
        continue;
      }
      Platform::Log::Info("Demo", "tour frame ", frame, ": ", step.what);
      // Going through the input and not calling the button's listener directly puts the tap on the
      // same path as a player's.
      Platform::Engine::Current().input().PushTap(target->transform().ScreenRect().center());
    }
  }

 private:
  std::vector<TourStep> _steps = Steps();
  std::size_t _next = 0;
  std::int64_t _start = 0;
};

}  // namespace

void StartPanelsTour() { SceneObject::Create("PanelsTour").AddComponent<PanelsTour>(); }

}  // namespace Demo
