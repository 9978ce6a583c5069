#pragma once
// The TriPeaks table controller: the match controller of every table, plus
// the layout switching list. Every layout starts active when the table is
// created; the player switches layouts on and off (never the last active
// one), and the choice holds from the next deal that is not a replay.

#include <memory>
#include <utility>
#include <vector>

#include "engine/controller/match/game_manager.h"
#include "variants/layouts/tripeaks_layout_container.h"
#include "variants/tripeaks/visualise_element.h"

namespace Tessary::Controller {

class TripeaksGameManager final : public GameManager {
 public:
  // The base set-up, then the rules' layouts all active and their tiles.
  void InitializeGame() override;
  void InitCardLogic() override {}
  // A new match as on a new table: the rules' per-table state reset and
  // every layout active again, then the shared new game.
  void StartNewGame() override;

  // One tile per layout, cloned from the template, in layout order: the
  // first where the template lies, each next one a tile and a gap to the right.
  void GenerateLayoutsPreviews();
  // Switches a layout on or off; the last active layout stays on.
  void OnLayoutClicked(VisualiseElement& layoutVisual, const TripeaksLayoutData& layoutInfo);
  // Leaves only this layout active (the runner's --layout), tiles included;
  // nothing changes when the container has no such layout.
  void KeepOnlyLayoutActive(int layoutId);

  // Where the tiles go and the tile they are cloned from.
  void SetLayoutsPreviews(Platform::SceneObject* content, VisualiseElement* tileTemplate) {
    _layoutsContent = content;
    _layout = tileTemplate;
  }
  Platform::SceneObject* LayoutsContent() const { return _layoutsContent.Get(); }
  // The base fields (GameManager::ReadTableFields) and "layoutsContent"
  // (where the tiles go), "layoutTile" (the VisualiseElement they are cloned
  // from), "layoutTileSpacing" (the gap between tiles).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  Platform::Ref<Platform::SceneObject> _layoutsContent;
  // The rules' own container.
  std::shared_ptr<TripeaksLayoutContainer> _layoutsContainer;
  Platform::Ref<VisualiseElement> _layout;
  float _layoutTileSpacing = 20.0f;
  // Each tile made and the layout it switches.
  std::vector<std::pair<Platform::Ref<VisualiseElement>, int>> _tiles;
};

}  // namespace Tessary::Controller
