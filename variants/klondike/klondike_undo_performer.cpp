#include "variants/klondike/klondike_undo_performer.h"

#include "engine/controller/game_manager.h"
#include "engine/controller/table_layout_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "variants/klondike/klondike_card_logic.h"

namespace Tessary::Controller {

KlondikeCardLogic* KlondikeUndoPerformer::KlondikeLogic() const { return dynamic_cast<KlondikeCardLogic*>(Logic()); }

void KlondikeUndoPerformer::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  if (const KlondikeCardLogic* logic = KlondikeLogic()) _statesData.Rule = logic->CurrentRule;
  UndoPerformerOf<KlondikeUndoData>::AddUndoState(allDeckArray, isTemp);
}

void KlondikeUndoPerformer::SaveGame(int time, int steps, int score) {
  if (const KlondikeCardLogic* logic = KlondikeLogic()) _statesData.Rule = logic->CurrentRule;
  UndoPerformerOf<KlondikeUndoData>::SaveGame(time, steps, score);
}

Platform::Status KlondikeUndoPerformer::LoadGame() {
  Platform::Status loaded = UndoPerformerOf<KlondikeUndoData>::LoadGame();
  if (loaded)
    if (KlondikeCardLogic* logic = KlondikeLogic()) logic->SetRuleImmediately(_statesData.Rule);
  return loaded;
}

void KlondikeUndoPerformer::ReadLayoutFields(const Platform::LayoutFields& fields) {
  CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic");
  GameManager* manager = fields.ComponentAt<GameManager>("gameManager");
  if (logic != nullptr && manager != nullptr)
    SetTable(*logic, *manager, ReadServiceLink<IHintManager>(fields, "hintManager"));
  IsCountable = fields.Bool("isCountable", IsCountable);
  DefaultUndoCounts = fields.Int("defaultUndoCounts", DefaultUndoCounts);
  UndoButtonView view;
  view.button = fields.ComponentAt<Platform::Button>("button");
  if (Platform::SceneObject* button = fields.Object("button")) view.image = button->GetComponent<Platform::Image>();
  view.countText = fields.ComponentAt<Platform::Text>("countText");
  view.text = fields.Object("text");
  view.textDisable = fields.Object("textDisable");
  view.enableSprite = fields.Sprite("enableSprite");
  view.disableSprite = fields.Sprite("disableSprite");
  SetUndoButton(view);
}

}  // namespace Tessary::Controller
