/*
 * Polls the keyboard once per Update and turns key presses into calls on the table's controllers.
 * Attach must come first: until the manager and the logic both resolve, Update returns at once. At
 * most one command runs per Update, with Escape tested before the others.
 */
#include "engine/controller/match/table_keys.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/match/ui_game_end_now_panel.h"
#include "platform/core/engine.h"
#include "platform/core/event_system.h"

namespace Tessary::Controller {

using Platform::KeyCode;

void TableKeys::Attach(GameManager& manager, CardLogic& logic, HintManager* hints, UIGameEndNowPanel* panel) {
  _manager = &manager;
  _logic = &logic;
  _hints = hints;
  _panel = panel;
}

void TableKeys::Update() {
  const Platform::Input& input = Platform::Engine::Current().input();
  GameManager* manager = _manager.Get();
  CardLogic* logic = _logic.Get();
  if (manager == nullptr || logic == nullptr) return;
  // Escape is handled before the pause test because the end-now panel pauses the table while it
  // shows, and Escape must still be able to close it.
  if (input.GetKeyDown(KeyCode::Escape)) {
    Escape();
    return;
  }
  // A deal count of 0 means nothing has been dealt yet, so there is nothing to undo, hint at or
  // tap.
  if (manager->IsGamePaused() || manager->HasMatchEnded() || logic->DealCount() == 0) return;
  const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  // Ctrl separates the two letter keys: Z needs it and H refuses it, so Ctrl+H does nothing.
  if (control && input.GetKeyDown(Platform::KeyFromChar('z'))) {
    logic->UndoPerformerComponent->Undo(false);
  } else if (!control && input.GetKeyDown(Platform::KeyFromChar('h'))) {
    if (HintManager* hints = _hints.Get()) hints->HintButtonAction();
  } else if (input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return)) {
    TapStock();
  }
}

void TableKeys::Escape() {
  // The order decides who gets the press: an overlay that reports true, then a panel that is
  // showing, then the escape action, and last the manager's exit.
  if (_escapeOverlay && _escapeOverlay()) return;
  UIGameEndNowPanel* panel = _panel.Get();
  if (panel != nullptr && panel->IsShown()) {
    panel->Continue();
    return;
  }
  if (_escapeAction) {
    _escapeAction();
    return;
  }
  GameManager* manager = _manager.Get();
  if (manager->HasMatchEnded() || manager->IsGamePaused()) return;
  manager->ClickExit();
}

void TableKeys::TapStock() {
  Deck* stock = _logic->PackDeck.Get();
  if (stock == nullptr) return;
  Platform::PointerEventData event;
  // An empty stock takes the tap itself: that is how it recycles.
  if (Card* top = stock->GetTopCard())
    top->OnPointerClick(event);
  else
    stock->OnPointerClick(event);
}

}  // namespace Tessary::Controller
