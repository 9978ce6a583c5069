/*
 * Keeps the suit setting with the saved game and its undo states, and restores it when a saved
 * game is loaded. Both ways of recording stamp the current suits into the record first, then leave
 * the rest to the base performer. Loading reads the suits on their own, applies them, and only
 * then has the base load the record, because FaceOfNumber picks card faces by the current suits.
 */
#include "variants/spider/spider_undo_performer.h"

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "variants/spider/spider_card.h"
#include "variants/spider/spider_card_logic.h"

namespace Tessary::Controller {

SpiderCardLogic* SpiderUndoPerformer::SpiderLogic() const { return dynamic_cast<SpiderCardLogic*>(Logic()); }

CardFace SpiderUndoPerformer::FaceOfNumber(int cardNumber) const {
  const SpiderCardLogic* logic = SpiderLogic();
  return logic != nullptr ? SpiderCardFace(cardNumber, logic->CurrentSpiderSuitsType)
                          : UndoPerformerOf<SpiderUndoData>::FaceOfNumber(cardNumber);
}

void SpiderUndoPerformer::NoteSettings() {
  if (const SpiderCardLogic* logic = SpiderLogic()) _statesData.SuitsType = logic->CurrentSpiderSuitsType;
}

void SpiderUndoPerformer::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  NoteSettings();
  UndoPerformerOf<SpiderUndoData>::AddUndoState(allDeckArray, isTemp);
}

void SpiderUndoPerformer::Undo(bool removeOnlyState) {
  UndoPerformerOf<SpiderUndoData>::Undo(removeOnlyState);
  if (removeOnlyState) return;
  // The tint follows CardStatus and IsDraggable, so it is repainted after the base step.
  if (const CardLogic* logic = Logic())
    for (const Platform::Ref<Deck>& pile : logic->AllDeckArray) pile->UpdateBackgroundColor();
}

void SpiderUndoPerformer::SaveGame(int time, int steps, int score) {
  NoteSettings();
  UndoPerformerOf<SpiderUndoData>::SaveGame(time, steps, score);
}

Platform::Status SpiderUndoPerformer::LoadGame() {
  // The cards' faces follow the record's suits, so they are set first; a
  // refused record puts the table's own setting back.
  SpiderCardLogic* logic = SpiderLogic();
  if (logic == nullptr || !Platform::PlayerPrefs::HasKey(Key)) return UndoPerformerOf<SpiderUndoData>::LoadGame();
  const Platform::Result<SpiderSavedSettings> stored = ReadSpiderSavedSettings(Platform::PlayerPrefs::GetString(Key));
  if (!stored) {
    Platform::Log::Error("SpiderUndoPerformer", "the saved game under \"", Key,
                         "\" is refused: ", stored.status().message());
    // No suit setting has changed yet, so there is nothing to put back.
    return stored.status();
  }
  const SpiderCardLogic::SuitsType current = logic->CurrentSpiderSuitsType;
  // Both settings are read first because SetSuitsImmediately overwrites the two of them.
  const SpiderCardLogic::SuitsType chosen = logic->TempSuitsType();
  logic->SetSuitsImmediately(stored.value().SuitsType);
  Platform::Status loaded = UndoPerformerOf<SpiderUndoData>::LoadGame();
  if (!loaded) {
    logic->SetSuitsImmediately(current);
    // Must come second: the call above also sets the chosen suits, so a pending choice of
    // FourSuits during a OneSuit game would be lost in the other order.
    logic->ChangeSuitsTypeByToggle(chosen);
  }
  return loaded;
}

}  // namespace Tessary::Controller
