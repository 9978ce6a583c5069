#pragma once
// The TriPeaks table controller: the match controller of every table, plus
// the layout switching list. Every layout starts active when the table is
// created; the player switches layouts on and off (never the last active
// one), and the choice holds from the next deal that is not a replay.

#include <memory>

#include "engine/controller/game_manager.h"
#include "variants/layouts/tripeaks_layout_container.h"
#include "variants/tripeaks/visualise_element.h"

namespace Tessary::Controller {

class TripeaksGameManager final : public GameManager {
 public:
  // The base set-up, every layout active, then the preview tiles.
  void InitializeGame() override;
  void InitCardLogic() override {}

  // One tile per layout, cloned from the template, in layout order.
  void GenerateLayoutsPreviews();
  // Switches a layout on or off; the last active layout stays on.
  void OnLayoutClicked(VisualiseElement& layoutVisual, const TripeaksLayoutData& layoutInfo);

  // The container the rules deal from; set before the controller wakes.
  void SetLayoutsContainer(std::shared_ptr<TripeaksLayoutContainer> container) {
    _layoutsContainer = std::move(container);
  }
  // Where the tiles go and the tile they are cloned from.
  void SetLayoutsPreviews(Platform::SceneObject* content, VisualiseElement* tileTemplate) {
    _layoutsContent = content;
    _layout = tileTemplate;
  }

 private:
  Platform::Ref<Platform::SceneObject> _layoutsContent;
  std::shared_ptr<TripeaksLayoutContainer> _layoutsContainer;
  Platform::Ref<VisualiseElement> _layout;
};

}  // namespace Tessary::Controller
