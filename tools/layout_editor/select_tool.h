#pragma once
// Which slot card carries the selection marker.

#include "platform/core/object.h"
#include "tools/layout_editor/layout_card.h"

namespace Tessary::Controller {

class SelectTool {
 public:
  Platform::Ref<LayoutCard> Card;

  void Select(LayoutCard& card) {
    Card = &card;
    card.Select();
  }
  void Deselect() {
    if (Card) Card->Deselect();
    Card.Reset();
  }
};

}  // namespace Tessary::Controller
