#pragma once
// The TriPeaks table controller: the match controller of every table, plus
// the layout switching list (LayoutSwitchList).

#include "engine/controller/match/game_manager.h"
#include "variants/layouts/tripeaks_layout_container.h"
#include "variants/layouts/layout_switch_list.h"

namespace Tessary::Controller {

class TripeaksGameManager final : public GameManager {
 public:
  // The base set-up, then the rules' layouts all active and their tiles.
  void InitializeGame() override;
  void InitCardLogic() override {}
  // A new match as on a new table: the rules' per-table state reset and
  // every layout active again, then the shared new game.
  void StartNewGame() override;

  // One tile per layout, cloned from the template, in layout order.
  void GenerateLayoutsPreviews();
  // Switches a layout on or off; the last active layout stays on.
  void OnLayoutClicked(VisualiseElement& layoutVisual, const TripeaksLayoutData& layoutInfo) {
    _layouts.Switch(layoutVisual, layoutInfo);
  }
  // Leaves only this layout active (the runner's --layout), tiles included;
  // nothing changes when the container has no such layout.
  void KeepOnlyLayoutActive(int layoutId) { _layouts.KeepOnly(layoutId); }

  // Where the tiles go and the tile they are cloned from.
  void SetLayoutsPreviews(Platform::SceneObject* content, VisualiseElement* tileTemplate) {
    _layouts.SetPlaces(content, tileTemplate);
  }
  Platform::SceneObject* LayoutsContent() const { return _layouts.Content(); }
  // The base fields (GameManager::ReadTableFields) and the list's
  // (LayoutSwitchList::ReadFields).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // Over the rules' own container.
  LayoutSwitchList<TripeaksLayoutData> _layouts;
};

}  // namespace Tessary::Controller
