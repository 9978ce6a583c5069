/*
 * Ties the layout switching list to the table: set-up hands it the rules' layout container and
 * then makes the tiles, so a table without a container gets none, and each new game switches every
 * layout back on before the shared start.
 */
#include "variants/tripeaks/tripeaks_game_manager.h"

#include "variants/tripeaks/tripeaks_card_logic.h"

namespace Tessary::Controller {

void TripeaksGameManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  _layouts.ReadFields(fields);
}

void TripeaksGameManager::InitializeGame() {
  GameManager::InitializeGame();
  if (const auto* logic = dynamic_cast<const TripeaksCardLogic*>(_cardLogic.Get())) _layouts.SetContainer(logic->LayoutContainer);
  if (!_layouts.LayoutContainer()) return;
  _layouts.LayoutContainer()->GetLayoutsSettings();
  GenerateLayoutsPreviews();
}

void TripeaksGameManager::StartNewGame() {
  if (auto* logic = dynamic_cast<TripeaksCardLogic*>(_cardLogic.Get())) logic->ResetForNewGame();
  _layouts.ActivateAll();
  GameManager::StartNewGame();
}

void TripeaksGameManager::GenerateLayoutsPreviews() {
  _layouts.Generate([self = Platform::Ref<TripeaksGameManager>(this)](VisualiseElement& tile, const TripeaksLayoutData& layout) {
    // The tile's callback keeps a reference, not a bare pointer, so a click after the manager is
    // gone does nothing.
    if (TripeaksGameManager* manager = self.Get()) manager->OnLayoutClicked(tile, layout);
  });
}

}  // namespace Tessary::Controller
