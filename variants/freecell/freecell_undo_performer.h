#pragma once
// The FreeCell undo stack and saved game: the shared performer over the
// FreeCell record, which also keeps the number of free cells and the
// difficulty. The game is stored as JSON under "FreecellLastGame"; loading
// it puts its settings in force before its cards.

#include <string_view>

#include "engine/controller/undo/undo_performer.h"
#include "platform/ui/layout_fields.h"
#include "variants/freecell/freecell_undo_data.h"

namespace Tessary::Controller {

class FreecellCardLogic;

class FreecellUndoPerformer final : public UndoPerformerOf<FreecellUndoData> {
 public:
  static constexpr std::string_view Key = "FreecellLastGame";

  std::string_view LastGameKey() const override { return Key; }
  // The settings go with every snapshot and with the saved game.
  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override;
  // The base undo; then every pile re-tints its cards.
  void Undo(bool removeOnlyState) override;
  void SaveGame(int time, int steps, int score) override;
  Platform::Status LoadGame() override;
  // The table's rules object as a FreecellCardLogic, or null.
  FreecellCardLogic* FreecellLogic() const;

  // "cardLogic", "gameManager", "hintManager" (paths), "isCountable",
  // "defaultUndoCounts", and the button fields of every undo performer.
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

 private:
  void NoteSettings();
};

}  // namespace Tessary::Controller
