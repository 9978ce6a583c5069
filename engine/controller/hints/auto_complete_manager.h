#pragma once
// Auto-complete: when the table is solved in all but mechanics, the
// remaining cards are played to the foundations one glided move after
// another, without input. Every search of the hint manager says whether
// completion moves exist; then, by the table's mode and the player's
// switch, completion is offered on its button or, when the hall asks for
// it (OstrelConfig.AutoCompleteGame), started by itself, once per game.
// The button, and the A key, start it.

#include <cstdint>

#include "engine/controller/cards/table_hints.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Platform {
class LayoutFields;
}

namespace Tessary::Controller {

class CardLogic;
class HintManager;

enum class AutoCompleteMode : std::int32_t {
  FullGameSession = 0,        // completion may be offered at any time
  OnlyWhenAllDecksClear = 1,  // only when the table is fully open
};

class AutoCompleteManager : public Platform::Behaviour, public IAutoCompleteManager {
 public:
  // Authored per table.
  AutoCompleteMode Mode = AutoCompleteMode::FullGameSession;
  // Seconds each completion move glides.
  float HintSetTransitionTime = 0.2f;
  Platform::Ref<HintManager> HintComponent;
  Platform::Ref<CardLogic> CardLogicComponent;
  Platform::Ref<Platform::SceneObject> AutoCompleteHintButtonObj;

  // Completion is running: cards cannot be dragged, and each step searches
  // for completion moves only.
  bool IsAutoCompleteActive() const override { return _isAutoCompleteActive; }
  // The player's switch: off hides the button and keeps completion from
  // starting by itself.
  void SetEnableAutoCompleteFeature(bool state) override;
  // Completion was started by itself or offered in this game.
  bool HasCompletedTheGame() const override { return _hasCompletedTheGame; }
  void ResetForNewGame() override;

  // After a search that found completion moves: offer or start completion.
  void ActivateAutoCompleteAvailability();
  // After a search that found none.
  void DeactivateAutoCompleteAvailability();
  // FullGameSession: always. OnlyWhenAllDecksClear: every card on every
  // column is draggable, the stock exists and is empty, and the waste, if
  // any, holds at most one card.
  bool CheckAvailabilityByMode() const;
  // Starts completion when it is possible now (the button, the A key).
  void CompleteGame();
  // Stops completion; cards can be dragged again.
  void StopAutoComplete();
  void FinishCompletion() override;

  // "mode" ("FullGameSession" or "OnlyWhenAllDecksClear"), "hintManager",
  // "cardLogic", "button" (paths), "transitionTime" (seconds).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

  void Update() override;
  void OnDisable() override { StopAutoComplete(); }

 private:
  Platform::Routine CompleteRoutine();
  // Ends completion: the table goes back to searching for normal play.
  void EndCompletion(HintManager* hints);
  void ShowButton(bool shown);

  bool _isAutoCompleteActive = false;
  Platform::RoutineHandle _completeRoutine;
  bool _isCanComplete = true;
  bool _autoCompleteFeatureEnable = true;
  bool _hasCompletedTheGame = false;
};

}  // namespace Tessary::Controller
