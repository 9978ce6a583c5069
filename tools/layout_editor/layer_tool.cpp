/*
 * Changes a slot's layer and, as a separate step, brings slots and cards into layer order.
 * SetLayer does not sort, so Reorganize must run before a new layer affects the drawing.
 */
#include "tools/layout_editor/layer_tool.h"

#include <algorithm>

#include "platform/core/log.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {

void LayerTool::SetLayer(LayoutCard* card, int layer) const {
  if (card == nullptr || !card->CardInfo) {
    Platform::Log::Error(kLayoutEditorTag, "Has no card for change layer. Select first.");
    return;
  }
  card->CardInfo->Layer = layer;
  card->UpdateInfo();
}

void LayerTool::Reorganize(LayoutData& layout, std::vector<Platform::Ref<LayoutCard>>& cards) const {
  std::stable_sort(layout.Infos.begin(), layout.Infos.end(),
                   [](const auto& a, const auto& b) { return a->Layer > b->Layer; });
  // Each card needs its slot record here, as it is read unchecked.
  std::stable_sort(cards.begin(), cards.end(), [](const Platform::Ref<LayoutCard>& a, const Platform::Ref<LayoutCard>& b) {
    return a->CardInfo->Layer > b->CardInfo->Layer;
  });
  // Layers 0, 2, 1 become 2, 1, 0; index 0 is drawn first, at the back.
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->sceneObject().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Tessary::Controller
