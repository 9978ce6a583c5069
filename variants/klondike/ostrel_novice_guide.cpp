/*
 * Runs the tutorial overlay from one counter, which picks the step panel and also tells the rules
 * object which cards to lift. Showing a step advances the counter and nothing here sets it back,
 * so the order of the "steps" list is the order of the tutorial.
 */
#include "variants/klondike/ostrel_novice_guide.h"

#include "platform/core/tweens.h"
#include "variants/klondike/klondike_card_logic.h"

namespace Tessary::Controller {

namespace {

std::vector<Platform::Ref<Platform::SceneObject>> ObjectList(const Platform::LayoutFields& fields,
                                                             std::string_view name) {
  std::vector<Platform::Ref<Platform::SceneObject>> out;
  for (Platform::SceneObject* object : fields.Objects(name)) out.emplace_back(object);
  return out;
}

}  // namespace

void OstrelNoviceGuide::ReadLayoutFields(const Platform::LayoutFields& fields) {
  klondikeCardLogicComponent = fields.ComponentAt<KlondikeCardLogic>("cardLogic");
  SetSteps(ObjectList(fields, "steps"));
  SetFingers(ObjectList(fields, "fingers"));
  SetFinishButton(fields.Object("finishButton"));
}

void OstrelNoviceGuide::ToggleMaskVisibility(bool visible) { sceneObject().SetActive(visible); }

void OstrelNoviceGuide::OnEnable() {
  for (const Platform::Ref<Platform::SceneObject>& each : _fingers) {
    Platform::SceneObject* finger = each.Get();
    if (finger == nullptr) continue;
    // A finger enabled again may still carry its endless tween and a half-shrunk scale; both are
    // cleared so that pulses neither stack nor start from the wrong size.
    Platform::KillTweensOf(*finger);
    finger->transform().SetLocalScale(Platform::Vector3::One());
    Platform::ScaleTo(*finger, 0.8f, 0.8).SetEase(Platform::Ease::Linear).SetLoops(-1, Platform::LoopType::Yoyo);
  }
}

void OstrelNoviceGuide::ShowNextGuideStep() {
  for (const Platform::Ref<Platform::SceneObject>& step : _guideSteps)
    if (Platform::SceneObject* panel = step.Get()) panel->SetActive(false);
  // Past the last step a call only hides the panels, and the counter stays put.
  if (_currentGuideStepIndex >= static_cast<int>(_guideSteps.size())) return;
  if (Platform::SceneObject* panel = _guideSteps[static_cast<std::size_t>(_currentGuideStepIndex)].Get())
    panel->SetActive(true);
  // The index goes out before it is advanced, so cards and panel belong to the same step.
  if (KlondikeCardLogic* logic = klondikeCardLogicComponent.Get())
    logic->MoveCardsToNoviceGuideLayer(_currentGuideStepIndex);
  ++_currentGuideStepIndex;
}

void OstrelNoviceGuide::ShowFinishButton() {
  if (Platform::SceneObject* button = _finishButton.Get()) button->SetActive(true);
}

}  // namespace Tessary::Controller
