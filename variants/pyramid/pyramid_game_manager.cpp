#include "variants/pyramid/pyramid_game_manager.h"

#include "platform/core/scene_object.h"
#include "platform/ui/clone.h"
#include "variants/pyramid/pyramid_card_logic.h"

namespace Tessary::Controller {

void PyramidGameManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  _layoutsContent = fields.Object("layoutsContent");
  _layout = fields.ComponentAt<VisualiseElement>("layoutTile");
  _layoutTileSpacing = fields.Float("layoutTileSpacing", _layoutTileSpacing);
}

void PyramidGameManager::InitializeGame() {
  GameManager::InitializeGame();
  if (const auto* logic = dynamic_cast<const PyramidCardLogic*>(_cardLogic.Get()))
    _layoutsContainer = logic->LayoutContainer;
  if (!_layoutsContainer) return;
  _layoutsContainer->GetLayoutsSettings();
  GenerateLayoutsPreviews();
}

void PyramidGameManager::StartNewGame() {
  if (auto* logic = dynamic_cast<PyramidCardLogic*>(_cardLogic.Get())) logic->ResetForNewGame();
  if (_layoutsContainer) {
    _layoutsContainer->GetLayoutsSettings();
    for (const auto& tile : _tiles)
      if (VisualiseElement* shown = tile.first.Get()) shown->ActivateCheckmark();
  }
  GameManager::StartNewGame();
}

void PyramidGameManager::GenerateLayoutsPreviews() {
  Platform::SceneObject* content = _layoutsContent.Get();
  const VisualiseElement* tileTemplate = _layout.Get();
  if (content == nullptr || tileTemplate == nullptr || !_layoutsContainer) return;
  // Placed here rather than by a layout group, which would lay the list out every frame.
  const Platform::Vector2 first = tileTemplate->transform().anchoredPosition();
  const float step = tileTemplate->transform().sizeDelta().x + _layoutTileSpacing;
  float x = first.x;
  for (const std::shared_ptr<PyramidLayoutData>& layout : _layoutsContainer->Layouts()) {
    Platform::SceneObject& copy = Platform::CloneTree(tileTemplate->sceneObject(), content);
    copy.transform().SetAnchoredPosition({x, first.y});
    x += step;
    VisualiseElement* tile = copy.GetComponent<VisualiseElement>();
    if (tile == nullptr) continue;
    if (_layoutsContainer->IsActiveLayout(layout->LayoutId))
      tile->ActivateCheckmark();
    else
      tile->DeactivateCheckmark();
    if (Platform::Image* image = tile->VisualImage.Get()) image->SetSprite(layout->Preview);
    if (Platform::Button* button = tile->Btn.Get()) {
      button->onClick().AddListener([self = Platform::Ref<PyramidGameManager>(this),
                                     element = Platform::Ref<VisualiseElement>(tile), layout] {
        PyramidGameManager* manager = self.Get();
        VisualiseElement* pressed = element.Get();
        if (manager != nullptr && pressed != nullptr) manager->OnLayoutClicked(*pressed, *layout);
      });
    }
    copy.SetActive(true);
    _tiles.emplace_back(Platform::Ref<VisualiseElement>(tile), layout->LayoutId);
  }
}

void PyramidGameManager::KeepOnlyLayoutActive(int layoutId) {
  if (!_layoutsContainer || !_layoutsContainer->LoadLayout(layoutId)) return;
  _layoutsContainer->ActiveLayouts = {layoutId};
  for (const auto& [tile, id] : _tiles) {
    if (VisualiseElement* shown = tile.Get()) {
      if (id == layoutId)
        shown->ActivateCheckmark();
      else
        shown->DeactivateCheckmark();
    }
  }
  _layoutsContainer->SaveLayouts();
}

void PyramidGameManager::OnLayoutClicked(VisualiseElement& layoutVisual, const PyramidLayoutData& layoutInfo) {
  if (!_layoutsContainer) return;
  if (_layoutsContainer->IsActiveLayout(layoutInfo.LayoutId)) {
    if (_layoutsContainer->HasOneOrLessLayout()) return;
    layoutVisual.DeactivateCheckmark();
    _layoutsContainer->RemoveLayout(layoutInfo.LayoutId);
  } else {
    layoutVisual.ActivateCheckmark();
    _layoutsContainer->AddLayout(layoutInfo.LayoutId);
  }
  _layoutsContainer->SaveLayouts();
}

}  // namespace Tessary::Controller
