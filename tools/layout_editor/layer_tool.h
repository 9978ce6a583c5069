#pragma once
// Depth layers of the slot cards: a card's layer, and the order that keeps
// the layout's slots and the canvas's cards back layers first.

#include <vector>

#include "platform/core/object.h"
#include "tools/layout_editor/layout_card.h"
#include "variants/layouts/layout_data.h"

namespace Tessary::Controller {

class LayerTool {
 public:
  // Stores the layer in the card's slot and refreshes its text.
  void SetLayer(LayoutCard* card, int layer) const;
  // Sorts the slots and the cards by layer, highest first (equal layers keep
  // their order), and draws the cards in that order.
  void Reorganize(LayoutData& layout, std::vector<Platform::Ref<LayoutCard>>& cards) const;
};

}  // namespace Tessary::Controller
