#pragma once
// The Spider undo stack and saved game: the shared performer over the
// Spider record, which also keeps the suit setting. The game is stored as
// JSON under "SpiderLastGame"; loading it puts its suits in force before
// its cards, whose faces follow them.

#include <string_view>

#include "engine/controller/undo/undo_performer.h"
#include "platform/ui/layout_fields.h"
#include "variants/spider/spider_undo_data.h"

namespace Tessary::Controller {

class SpiderCardLogic;

class SpiderUndoPerformer final : public UndoPerformerOf<SpiderUndoData> {
 public:
  static constexpr std::string_view Key = "SpiderLastGame";

  std::string_view LastGameKey() const override { return Key; }
  // The suit setting goes with every snapshot and with the saved game.
  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override;
  // The base undo; then every pile re-tints its cards.
  void Undo(bool removeOnlyState) override;
  void SaveGame(int time, int steps, int score) override;
  Platform::Status LoadGame() override;
  // The table's rules object as a SpiderCardLogic, or null.
  SpiderCardLogic* SpiderLogic() const;

  // "cardLogic", "gameManager", "hintManager" (paths), "isCountable",
  // "defaultUndoCounts", and the button fields of every undo performer.
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

 protected:
  // The faces of the suit setting in force.
  CardFace FaceOfNumber(int cardNumber) const override;

 private:
  void NoteSettings();
};

}  // namespace Tessary::Controller
