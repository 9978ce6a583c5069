/*
 * Connects the Pyramid rules' layouts to the layout previews and restores the layout choice for a
 * new match.
 */
#include "variants/pyramid/pyramid_game_manager.h"

#include "variants/pyramid/pyramid_card_logic.h"

namespace Tessary::Controller {

void PyramidGameManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  _layouts.ReadFields(fields);
}

void PyramidGameManager::InitializeGame() {
  GameManager::InitializeGame();
  if (const auto* logic = dynamic_cast<const PyramidCardLogic*>(_cardLogic.Get())) _layouts.SetContainer(logic->LayoutContainer);
  // The previews are built from the container, so without one there is nothing to load or show.
  if (!_layouts.LayoutContainer()) return;
  _layouts.LayoutContainer()->GetLayoutsSettings();
  GenerateLayoutsPreviews();
}

void PyramidGameManager::StartNewGame() {
  if (auto* logic = dynamic_cast<PyramidCardLogic*>(_cardLogic.Get())) logic->ResetForNewGame();
  // Both resets precede the base start, so a deal made there sees them.
  _layouts.ActivateAll();
  GameManager::StartNewGame();
}

void PyramidGameManager::GenerateLayoutsPreviews() {
  _layouts.Generate([self = Platform::Ref<PyramidGameManager>(this)](VisualiseElement& tile, const PyramidLayoutData& layout) {
    if (PyramidGameManager* manager = self.Get()) manager->OnLayoutClicked(tile, layout);
  });
}

}  // namespace Tessary::Controller
