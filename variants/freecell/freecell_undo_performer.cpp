/*
 * Adds the cell count and difficulty to the shared undo and save handling. Snapshots and saves
 * copy the settings from the rules object into the record first, and loading goes the other way:
 * settings, then pile list, then cards. A load that fails leaves the table with the settings it
 * had before.
 */
#include "variants/freecell/freecell_undo_performer.h"

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "variants/freecell/freecell_card_logic.h"

namespace Tessary::Controller {

FreecellCardLogic* FreecellUndoPerformer::FreecellLogic() const { return dynamic_cast<FreecellCardLogic*>(Logic()); }

// Must run before the base class stores the record. Without FreeCell rules the record keeps its
// earlier values.
void FreecellUndoPerformer::NoteSettings() {
  if (const FreecellCardLogic* logic = FreecellLogic()) {
    _statesData.AmountType = logic->CurrentFreecellAmountType;
    _statesData.Difficulty = logic->CurrentDifficultyType;
  }
}

void FreecellUndoPerformer::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  NoteSettings();
  UndoPerformerOf<FreecellUndoData>::AddUndoState(allDeckArray, isTemp);
}

void FreecellUndoPerformer::Undo(bool removeOnlyState) {
  UndoPerformerOf<FreecellUndoData>::Undo(removeOnlyState);
  // Dropping a state without replaying it moves no card, so no pile needs a new tint.
  if (removeOnlyState) return;
  if (const CardLogic* logic = Logic())
    for (const Platform::Ref<Deck>& pile : logic->AllDeckArray) pile->UpdateBackgroundColor();
}

void FreecellUndoPerformer::SaveGame(int time, int steps, int score) {
  NoteSettings();
  UndoPerformerOf<FreecellUndoData>::SaveGame(time, steps, score);
}

Platform::Status FreecellUndoPerformer::LoadGame() {
  // The piles in play follow the record's settings, so they are set first;
  // a refused record puts the table's own settings back.
  FreecellCardLogic* logic = FreecellLogic();
  if (logic == nullptr) return UndoPerformerOf<FreecellUndoData>::LoadGame();
  const auto amount = logic->CurrentFreecellAmountType;
  const auto difficulty = logic->CurrentDifficultyType;
  if (Platform::PlayerPrefs::HasKey(Key)) {
    const Platform::Result<FreecellSavedSettings> stored =
        ReadFreecellSavedSettings(Platform::PlayerPrefs::GetString(Key));
    if (!stored) {
      Platform::Log::Error("FreecellUndoPerformer", "the saved game under \"", Key,
                           "\" is refused: ", stored.status().message());
      // Nothing has been changed yet at this point, so there is nothing to put back.
      return stored.status();
    }
    logic->SetFreecellAmountImmediately(stored.value().AmountType);
    logic->SetFreecellDifficultyImmediately(stored.value().Difficulty);
    logic->InitAllDeckArray();
  }
  Platform::Status loaded = UndoPerformerOf<FreecellUndoData>::LoadGame();
  // If a 4-cell table meets a 2-cell record whose cards fail to load, the count returns to 4 and
  // the pile list is rebuilt to match.
  if (!loaded) {
    logic->SetFreecellAmountImmediately(amount);
    logic->SetFreecellDifficultyImmediately(difficulty);
    logic->InitAllDeckArray();
  }
  return loaded;
}

}  // namespace Tessary::Controller
