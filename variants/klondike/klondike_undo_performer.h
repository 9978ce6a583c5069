#pragma once
// The Klondike undo stack and saved game: the shared performer over the
// Klondike record, which also keeps the draw rule in force. The game is
// stored as JSON under "KlondikeLastGame" when the app goes to the
// background; a match table always starts with the server's deal, so the
// table itself never resumes it (LoadGame is the resume hook).

#include <string_view>

#include "engine/controller/undo/undo_performer.h"
#include "platform/ui/layout_fields.h"
#include "variants/klondike/klondike_undo_data.h"

namespace Tessary::Controller {

class KlondikeCardLogic;

class KlondikeUndoPerformer : public UndoPerformerOf<KlondikeUndoData> {
 public:
  static constexpr std::string_view Key = "KlondikeLastGame";

  std::string_view LastGameKey() const override { return Key; }
  // The rule goes with every snapshot and with the saved game.
  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override;
  void SaveGame(int time, int steps, int score) override;
  // The stored game and its rule.
  Platform::Status LoadGame() override;
  // The table's rules object as a KlondikeCardLogic, or null.
  KlondikeCardLogic* KlondikeLogic() const;

  // "cardLogic", "gameManager", "hintManager" (paths), "isCountable",
  // "defaultUndoCounts", and the button: "button" (an object with a Button
  // and an Image), "countText" (a Text), "text", "textDisable" (objects),
  // "enableSprite", "disableSprite".
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

}  // namespace Tessary::Controller
