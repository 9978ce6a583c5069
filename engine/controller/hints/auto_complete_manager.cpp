/*
 * Plays the remaining completion moves one after another by driving the hint manager. Search
 * results arrive through ActivateAutoCompleteAvailability and DeactivateAutoCompleteAvailability,
 * which set _isCanComplete and then show the button or call CompleteGame. CompleteGame uses up
 * that flag and starts CompleteRoutine, which glides one move at a time across frames;
 * FinishCompletion plays the same loop to its end within one call. Both finish in EndCompletion,
 * which returns the table to normal searching.
 */
#include "engine/controller/hints/auto_complete_manager.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/cards/table_hall.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

using Platform::Ref;

namespace {
constexpr std::string_view kTag = "AutoCompleteManager";
}  // namespace

void AutoCompleteManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  static constexpr Platform::NameTable<AutoCompleteMode, 2> kModes{
      {"FullGameSession", AutoCompleteMode::FullGameSession},
      {"OnlyWhenAllDecksClear", AutoCompleteMode::OnlyWhenAllDecksClear}};
  fields.raw().OptionalName("mode", Mode, kModes);
  HintComponent = fields.ComponentAt<HintManager>("hintManager");
  CardLogicComponent = fields.ComponentAt<CardLogic>("cardLogic");
  AutoCompleteHintButtonObj = fields.Object("button");
  // The current value is passed as the fallback, so a layout without the field keeps 0.2 seconds.
  HintSetTransitionTime = fields.Float("transitionTime", HintSetTransitionTime);
}

void AutoCompleteManager::SetEnableAutoCompleteFeature(bool state) {
  _autoCompleteFeatureEnable = state;
  // Uses the last search's answer, so switching the feature back on can show the button without a
  // new search.
  ShowButton(_isCanComplete && state && CheckAvailabilityByMode());
}

void AutoCompleteManager::ActivateAutoCompleteAvailability() {
  _isCanComplete = true;
  if (!_autoCompleteFeatureEnable) return;
  const bool available = CheckAvailabilityByMode();
  if (TableHall::Config().AutoCompleteGame()) {
    if (available && !_hasCompletedTheGame) {
      // Set before completion starts, so later searches in the same game, including those its own
      // moves cause, do not start it again.
      _hasCompletedTheGame = true;
      CompleteGame();
    }
    return;
  }
  ShowButton(available);
  // Here the flag records that completion was offered, not that it was played.
  if (available) _hasCompletedTheGame = true;
}

void AutoCompleteManager::DeactivateAutoCompleteAvailability() {
  _isCanComplete = false;
  if (_autoCompleteFeatureEnable) ShowButton(false);
}

bool AutoCompleteManager::CheckAvailabilityByMode() const {
  if (Mode == AutoCompleteMode::FullGameSession) return true;
  const CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return false;
  for (const Ref<Deck>& column : logic->BottomDeckArray) {
    if (!column) continue;
    // One closed card anywhere in a column is enough to refuse; an empty column passes.
    for (const Ref<Card>& card : column->CardsArray)
      if (!card || !card->IsDraggable) return false;
  }
  const Deck* stock = logic->PackDeck.Get();
  if (stock == nullptr || stock->HasCards()) return false;
  const Deck* waste = logic->WasteDeck.Get();
  // A single waste card has nothing buried under it, so it does not block completion; two cards
  // do.
  return waste == nullptr || waste->CardsCount() <= 1;
}

void AutoCompleteManager::CompleteGame() {
  if (!_isCanComplete) return;
  // Spent at once, so a second press does nothing until another search finds completion moves or a
  // new game resets the flag.
  _isCanComplete = false;
  _completeRoutine.Stop();
  _completeRoutine = StartRoutine(CompleteRoutine());
}

void AutoCompleteManager::ResetForNewGame() {
  StopAutoComplete();
  // Assumed possible until a search says otherwise; CompleteRoutine searches for itself before it
  // moves anything.
  _isCanComplete = true;
  _hasCompletedTheGame = false;
  ShowButton(false);
}

void AutoCompleteManager::StopAutoComplete() {
  _completeRoutine.Stop();
  _isAutoCompleteActive = false;
}

void AutoCompleteManager::FinishCompletion() {
  if (!_isAutoCompleteActive) return;
  _completeRoutine.Stop();
  HintManager* hints = HintComponent.Get();
  if (hints == nullptr) {
    _isAutoCompleteActive = false;
    return;
  }
  // Lands a glide already in flight, so the search below sees the table after that move.
  hints->CompleteGlide();
  // The routine may not have searched yet: it waits a frame first.
  hints->UpdateAvailableForAutoCompleteCards();
  while (hints->IsHasHint()) {
    // A drop that takes place searches again and raises the count, say from 7 to 8. If it still
    // reads 7 after the landing, the table has not changed and the loop would repeat the same
    // move.
    const std::uint64_t searches = hints->SearchCount();
    hints->HintAndSet(HintSetTransitionTime);
    hints->CompleteGlide();
    if (hints->SearchCount() == searches) {
      Platform::Log::Warning(kTag, "a completion move did not take place; completion stops");
      break;
    }
  }
  // A step's search may have started completion again; it is over.
  _completeRoutine.Stop();
  EndCompletion(hints);
}

void AutoCompleteManager::Update() {
  if (Platform::Engine::Current().input().GetKeyDown(Platform::KeyFromChar('a'))) CompleteGame();
}

Platform::Routine AutoCompleteManager::CompleteRoutine() {
  // Raised before the wait, so the table already counts as completing during the settling frame
  // and FinishCompletion can take over from there.
  _isAutoCompleteActive = true;
  // Completion starts from inside a search, in the middle of the step that
  // made it possible; that step's score, sound and win test come first.
  Platform::NextFrame settle;
  co_await settle;
  HintManager* hints = HintComponent.Get();
  if (hints == nullptr) {
    _isAutoCompleteActive = false;
    co_return;
  }
  hints->UpdateAvailableForAutoCompleteCards();
  while (true) {
    // Fetched again on each pass, because the hint manager may have been destroyed while the
    // routine was suspended.
    hints = HintComponent.Get();
    if (hints == nullptr || !hints->IsHasHint()) break;
    const std::uint64_t searches = hints->SearchCount();
    hints->HintAndSet(HintSetTransitionTime);
    while ((hints = HintComponent.Get()) != nullptr && hints->IsHintProcess()) {
      Platform::NextFrame frame;
      co_await frame;
    }
    // Every move that takes place searches again; one that did not would be
    // tried for ever.
    if (hints != nullptr && hints->SearchCount() == searches) {
      Platform::Log::Warning(kTag, "a completion move did not take place; completion stops");
      break;
    }
  }
  EndCompletion(hints);
}

void AutoCompleteManager::EndCompletion(HintManager* hints) {
  // Cleared before the search, so code that asks IsAutoCompleteActive during it already sees
  // normal play.
  _isAutoCompleteActive = false;
  if (hints != nullptr) hints->UpdateAvailableForDragCards(false);
}

void AutoCompleteManager::ShowButton(bool shown) {
  if (Platform::SceneObject* button = AutoCompleteHintButtonObj.Get()) button->SetActive(shown);
}

}  // namespace Tessary::Controller
