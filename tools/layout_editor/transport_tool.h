#pragma once
// Moves a slot card with the pointer. An invisible rectangle beside the
// cards (same parent geometry as the cards' container) follows the pointer
// in whole pixels, clamped to the borders; the card takes its anchored
// position, and the slot record stores it as whole numbers.

#include <limits>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "tools/layout_editor/layout_card.h"

namespace Tessary::Controller {

class TransportTool final : public Platform::Behaviour {
 public:
  using Range = std::pair<float, float>;  // min, max

  // Follows the pointer; its parent lays children out as the cards' container does.
  Platform::Ref<Platform::SceneObject> Rect;
  // The card being moved, or none.
  Platform::Ref<LayoutCard> Card;
  // When set, the borders are this object's screen rectangle, taken as each
  // move starts (so they follow a resized window).
  Platform::Ref<Platform::SceneObject> BordersArea;

  // The range of the rectangle's screen position on each axis (world pixels).
  void SetBorders(Range x, Range y) {
    _bordersX = x;
    _bordersY = y;
  }

  // Starts moving `card`, keeping it under the point where the pointer pressed it.
  void SetCard(LayoutCard& card);
  // The card takes the pointer's last position (a release can come in the
  // same frame as the last move), then is let go.
  void ResetCard() {
    Follow();
    Card.Reset();
  }
  // Puts the card at `position` (anchored, whole numbers) and stores it in its slot.
  void SetPosition(LayoutCard* card, Platform::Vector2 position);
  static void SetCardAnchoredPos(LayoutCard& card, Platform::Vector2 position);

  void Update() override;

 private:
  void Follow();
  Platform::Vector3 PointerWorld() const;

  Range _bordersX{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
  Range _bordersY{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
  Platform::Vector3 _offsetBetweenCardCenterAndMouse;
};

}  // namespace Tessary::Controller
