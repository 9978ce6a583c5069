/*
 * Shifts slot cards by a vector through the same TransportTool call that places a single card, so
 * the shown position and the slot record change together.
 */
#include "tools/layout_editor/move_all_tool.h"

#include "tools/layout_editor/transport_tool.h"

namespace Tessary::Controller {

Platform::Vector2 MoveAllTool::UnitVector(MoveAllDirection direction) {
  switch (direction) {
    case MoveAllDirection::Left: return {-1.0f, 0.0f};
    case MoveAllDirection::Right: return {1.0f, 0.0f};
    case MoveAllDirection::Up: return {0.0f, 1.0f};
    case MoveAllDirection::Down: return {0.0f, -1.0f};
  }
  return {};
}

void MoveAllTool::MoveAll(const std::vector<Platform::Ref<LayoutCard>>& cards, Platform::Vector2 vector) const {
  for (const Platform::Ref<LayoutCard>& card : cards) {
    if (!card || !card->CardInfo) continue;
    // Starts from the stored position: a slot at (10, 20) moved by (-5, 0) lands on (5, 20).
    const Vector3Int whole = card->CardInfo->AnchoredPos.VectorPosInt();
    TransportTool::SetCardAnchoredPos(
        *card, {static_cast<float>(whole.x) + vector.x, static_cast<float>(whole.y) + vector.y});
  }
}

}  // namespace Tessary::Controller
