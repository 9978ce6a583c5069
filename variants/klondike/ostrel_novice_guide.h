#pragma once
// The first-game tutorial's overlay: a mask over the table, one step panel
// at a time with pulsing pointing fingers, and the finish button. Each step
// lifts the cards and piles it is about above the mask (the rules object
// does that); the steps advance on the end of the deal, each accepted drop
// and each three-card stock tap.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class KlondikeCardLogic;

class OstrelNoviceGuide : public Platform::Behaviour {
 public:
  Platform::Ref<KlondikeCardLogic> klondikeCardLogicComponent;

  // Shows or hides the whole overlay.
  void ToggleMaskVisibility(bool visible);
  // Hides every step panel; while steps remain, shows the next one and
  // lifts its cards above the mask.
  void ShowNextGuideStep();
  void ShowFinishButton();
  int CurrentGuideStepIndex() const { return _currentGuideStepIndex; }

  void SetSteps(std::vector<Platform::Ref<Platform::SceneObject>> steps) { _guideSteps = std::move(steps); }
  void SetFingers(std::vector<Platform::Ref<Platform::SceneObject>> fingers) { _fingers = std::move(fingers); }
  void SetFinishButton(Platform::SceneObject* button) { _finishButton = button; }
  // "cardLogic", "steps" and "fingers" (lists of objects), "finishButton".
  void ReadLayoutFields(const Platform::LayoutFields& fields);

  // Each finger pulses while the overlay shows.
  void OnEnable() override;

 private:
  std::vector<Platform::Ref<Platform::SceneObject>> _guideSteps;
  std::vector<Platform::Ref<Platform::SceneObject>> _fingers;
  Platform::Ref<Platform::SceneObject> _finishButton;
  int _currentGuideStepIndex = 0;
};

}  // namespace Tessary::Controller
